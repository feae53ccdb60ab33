#include "Vorara/Login/SignupResponseModels.h"

namespace vorara {

SignupInitiateResponseModel SignupInitiateResponseModel::decode(foundation::KeyedDecodingContainer& c) {
  SignupInitiateResponseModel m;
  m.statusCode = c.decodeIfPresent<std::string>("statusCode");
  m.email = c.decodeIfPresent<std::string>("email");
  m.mobile = c.decodeIfPresent<std::int64_t>("mobile");
  m.signupToken = c.decodeIfPresent<std::string>("signupToken");
  m.responseCode = c.decodeIfPresent<std::string>("responseCode");
  m.countryCode = c.decodeIfPresent<std::string>("countryCode");
  m.csrfToken = c.decodeIfPresent<std::string>("csrfToken");
  m.status = c.decodeIfPresent<std::string>("status");
  m.message = c.decodeIfPresent<std::string>("message");
  return m;
}

void SignupInitiateResponseModel::encode(foundation::KeyedEncodingContainer& c) const {
  c.encodeIfPresent("statusCode", statusCode);
  c.encodeIfPresent("email", email);
  c.encodeIfPresent("mobile", mobile);
  c.encodeIfPresent("signupToken", signupToken);
  c.encodeIfPresent("responseCode", responseCode);
  c.encodeIfPresent("countryCode", countryCode);
  c.encodeIfPresent("csrfToken", csrfToken);
  c.encodeIfPresent("status", status);
  c.encodeIfPresent("message", message);
}

SignupResendOtpResponseModel SignupResendOtpResponseModel::decode(foundation::KeyedDecodingContainer& c) {
  SignupResendOtpResponseModel m;
  m.status = c.decodeIfPresent<std::string>("status");
  m.message = c.decodeIfPresent<std::string>("message");
  m.responseCode = c.decodeIfPresent<std::string>("responseCode");
  return m;
}

void SignupResendOtpResponseModel::encode(foundation::KeyedEncodingContainer& c) const {
  c.encodeIfPresent("status", status);
  c.encodeIfPresent("message", message);
  c.encodeIfPresent("responseCode", responseCode);
}

SignupOtpVerifyResponseModel SignupOtpVerifyResponseModel::decode(foundation::KeyedDecodingContainer& c) {
  SignupOtpVerifyResponseModel m;
  m.status = c.decodeIfPresent<std::string>("status");
  m.responseCode = c.decodeIfPresent<std::string>("responseCode");
  m.state = c.decodeIfPresent<std::string>("state");
  m.code = c.decodeIfPresent<std::string>("code");
  m.message = c.decodeIfPresent<std::string>("message");
  return m;
}

void SignupOtpVerifyResponseModel::encode(foundation::KeyedEncodingContainer& c) const {
  c.encodeIfPresent("status", status);
  c.encodeIfPresent("responseCode", responseCode);
  c.encodeIfPresent("state", state);
  c.encodeIfPresent("code", code);
  c.encodeIfPresent("message", message);
}

SignupCompleteResponseModel SignupCompleteResponseModel::decode(foundation::KeyedDecodingContainer& c) {
  SignupCompleteResponseModel m;
  m.tokens = c.decodeIfPresent<std::vector<TokenModel>>("tokens");
  return m;
}

void SignupCompleteResponseModel::encode(foundation::KeyedEncodingContainer& c) const {
  c.encodeIfPresent("tokens", tokens);
}

ChangePasswordResponseModel ChangePasswordResponseModel::decode(foundation::KeyedDecodingContainer& c) {
  ChangePasswordResponseModel m;
  m.status = c.decodeIfPresent<std::string>("status");
  m.message = c.decodeIfPresent<std::string>("message");
  m.error = c.decodeIfPresent<std::string>("error");
  m.responseCode = c.decodeIfPresent<std::string>("responseCode");
  return m;
}

void ChangePasswordResponseModel::encode(foundation::KeyedEncodingContainer& c) const {
  c.encodeIfPresent("status", status);
  c.encodeIfPresent("message", message);
  c.encodeIfPresent("error", error);
  c.encodeIfPresent("responseCode", responseCode);
}

ForgotPasswordInfoResponseModel ForgotPasswordInfoResponseModel::decode(foundation::KeyedDecodingContainer& c) {
  ForgotPasswordInfoResponseModel m;
  m.status = c.decodeIfPresent<std::string>("status");
  m.message = c.decodeIfPresent<std::string>("message");
  m.responseCode = c.decodeIfPresent<std::string>("responseCode");
  return m;
}

void ForgotPasswordInfoResponseModel::encode(foundation::KeyedEncodingContainer& c) const {
  c.encodeIfPresent("status", status);
  c.encodeIfPresent("message", message);
  c.encodeIfPresent("responseCode", responseCode);
}

} // namespace vorara
