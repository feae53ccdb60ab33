// The accounts service's host and the paths of the login API.
#pragma once

#include <string>
#include <string_view>

namespace vorara {

struct AuthUrls {
  /// The accounts service: one host for every environment.
  static constexpr std::string_view accountsHost = "accounts.duduv.test";

  static constexpr std::string_view authorize = "/oauth2/authorize";
  static constexpr std::string_view token = "/oauth2/token";
  static constexpr std::string_view validateOTP = "/login/validate/otp";
  static constexpr std::string_view resendOTP = "/login/resend/otp";
  /// The access token fills the one placeholder, as a single percent-encoded path segment (`logoutPath`).
  static constexpr std::string_view logoutUrl = "/oauth2/accessToken/%@/";
  static constexpr std::string_view signUp = "/v3/api/register";
  static constexpr std::string_view signUpResendOTP = "/v3/api/register/resendOtp";
  static constexpr std::string_view signUpValidateOTP = "/v3/api/register/validate";
  static constexpr std::string_view forgotPasswordReportAbuseUrl = "/api/abuse/report";
  static constexpr std::string_view changePasswordUrl = "/api/changePassword";
  static constexpr std::string_view otherIssuesWebviewUrl = "https://www.duduv.test/care/ticket";
  static constexpr std::string_view privacyPolicyWebviewUrl = "https://static.duduv.test/privacy.html";
  static constexpr std::string_view termsAndConditionsWebviewUrl = "https://static.duduv.test/terms.html";

  /// `logoutUrl` with the token in its place.
  static std::string logoutPath(std::string_view accessToken);
};

/// `text` as exactly one path segment: every byte but an ASCII letter, digit, "-", "_" or "~" is percent-encoded,
/// so no "/", "." or ".." in it can add, remove or climb a segment.
std::string percentEncodedPathSegment(std::string_view text);

} // namespace vorara
