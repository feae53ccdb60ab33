// The OTP validation and resend routes of the login API, their bodies and the delivery method of a resend.
#pragma once

#include "Vorara/Login/AuthAPIRequestable.h"

#include <optional>
#include <string>
#include <string_view>

namespace vorara {

/// {"otp", "state"}, both always written.
struct OTPRequestBody {
  std::string otp;
  std::string state;

  void encode(foundation::KeyedEncodingContainer& c) const;
};

/// How the OTP is sent again: the usual way ("") or by a phone call ("OBD").
enum class ResendOTPType { normal, call };
std::string_view rawValue(ResendOTPType type);
/// Exact, case-sensitive match of a raw value.
std::optional<ResendOTPType> resendOTPTypeFromRawValue(std::string_view text);

/// {"state", "otpDeliveryMethod"}, both always written; keeps the type's raw text.
struct ResendOTPRequestBody {
  ResendOTPRequestBody(std::string state, ResendOTPType otpDeliveryMethodType);

  std::string state;
  std::string otpDeliveryMethod;

  void encode(foundation::KeyedEncodingContainer& c) const;
};

/// POST the OTP typed by the user with the OTP transaction's state.
class OTPRoute final : public AccountsPostRoute {
public:
  OTPRoute(BaseAuthParams baseAuthParams, OTPRequestBody body);

  const OTPRequestBody& body() const { return body_; }

  std::string endpoint() const override;
  networking::APIRequestType requestType() const override;

private:
  OTPRequestBody body_;
};

/// POST a request to send the OTP again.
class ResendOTPRoute final : public AccountsPostRoute {
public:
  ResendOTPRoute(BaseAuthParams baseAuthParams, ResendOTPRequestBody body);

  const ResendOTPRequestBody& body() const { return body_; }

  std::string endpoint() const override;
  networking::APIRequestType requestType() const override;

private:
  ResendOTPRequestBody body_;
};

} // namespace vorara
