#include "Vorara/Login/OTPRoutes.h"

#include "Vorara/Login/AuthUrls.h"

namespace vorara {

using networking::APIRequestType;
using networking::HTTPRequestBodyContentType;

void OTPRequestBody::encode(foundation::KeyedEncodingContainer& c) const {
  c.encode("otp", otp);
  c.encode("state", state);
}

std::string_view rawValue(ResendOTPType type) {
  return type == ResendOTPType::call ? "OBD" : "";
}

std::optional<ResendOTPType> resendOTPTypeFromRawValue(std::string_view text) {
  for (ResendOTPType type : {ResendOTPType::normal, ResendOTPType::call}) {
    if (rawValue(type) == text) {
      return type;
    }
  }
  return std::nullopt;
}

ResendOTPRequestBody::ResendOTPRequestBody(std::string state, ResendOTPType otpDeliveryMethodType)
    : state(std::move(state)), otpDeliveryMethod(rawValue(otpDeliveryMethodType)) {}

void ResendOTPRequestBody::encode(foundation::KeyedEncodingContainer& c) const {
  c.encode("state", state);
  c.encode("otpDeliveryMethod", otpDeliveryMethod);
}

OTPRoute::OTPRoute(BaseAuthParams baseAuthParams, OTPRequestBody body)
    : AccountsPostRoute(std::move(baseAuthParams)), body_(std::move(body)) {}

std::string OTPRoute::endpoint() const {
  return std::string(AuthUrls::validateOTP);
}

APIRequestType OTPRoute::requestType() const {
  return APIRequestType::queryParametersAndBody(baseAuthParams().authQueryParams.asQueryParams(), body_,
                                                HTTPRequestBodyContentType::json);
}

ResendOTPRoute::ResendOTPRoute(BaseAuthParams baseAuthParams, ResendOTPRequestBody body)
    : AccountsPostRoute(std::move(baseAuthParams)), body_(std::move(body)) {}

std::string ResendOTPRoute::endpoint() const {
  return std::string(AuthUrls::resendOTP);
}

APIRequestType ResendOTPRoute::requestType() const {
  return APIRequestType::queryParametersAndBody(baseAuthParams().authQueryParams.asQueryParams(), body_,
                                                HTTPRequestBodyContentType::json);
}

} // namespace vorara
