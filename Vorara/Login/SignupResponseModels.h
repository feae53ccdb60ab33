// The replies of the registration and password calls of the login API: data only, every member optional.
#pragma once

#include "Vorara/Login/AuthResponseModels.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vorara {

struct SignupInitiateResponseModel {
  std::optional<std::string> statusCode;
  std::optional<std::string> email;
  std::optional<std::int64_t> mobile;
  std::optional<std::string> signupToken;
  std::optional<std::string> responseCode;
  std::optional<std::string> countryCode;
  std::optional<std::string> csrfToken;
  std::optional<std::string> status;
  std::optional<std::string> message;

  static SignupInitiateResponseModel decode(foundation::KeyedDecodingContainer& c);
  void encode(foundation::KeyedEncodingContainer& c) const;
};

struct SignupResendOtpResponseModel {
  std::optional<std::string> status;
  std::optional<std::string> message;
  std::optional<std::string> responseCode;

  static SignupResendOtpResponseModel decode(foundation::KeyedDecodingContainer& c);
  void encode(foundation::KeyedEncodingContainer& c) const;
};

struct SignupOtpVerifyResponseModel {
  std::optional<std::string> status;
  std::optional<std::string> responseCode;
  std::optional<std::string> state;
  std::optional<std::string> code;
  std::optional<std::string> message;

  static SignupOtpVerifyResponseModel decode(foundation::KeyedDecodingContainer& c);
  void encode(foundation::KeyedEncodingContainer& c) const;
};

struct SignupCompleteResponseModel {
  std::optional<std::vector<TokenModel>> tokens;

  static SignupCompleteResponseModel decode(foundation::KeyedDecodingContainer& c);
  void encode(foundation::KeyedEncodingContainer& c) const;
};

struct ChangePasswordResponseModel {
  std::optional<std::string> status;
  std::optional<std::string> message;
  std::optional<std::string> error;
  std::optional<std::string> responseCode;

  static ChangePasswordResponseModel decode(foundation::KeyedDecodingContainer& c);
  void encode(foundation::KeyedEncodingContainer& c) const;
};

struct ForgotPasswordInfoResponseModel {
  std::optional<std::string> status;
  std::optional<std::string> message;
  std::optional<std::string> responseCode;

  static ForgotPasswordInfoResponseModel decode(foundation::KeyedDecodingContainer& c);
  void encode(foundation::KeyedEncodingContainer& c) const;
};

} // namespace vorara
