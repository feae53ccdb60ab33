#include "Vorara/Login/AuthResponseModels.h"

#include "Vorara/Login/AuthDisplayMessages.h"

namespace vorara {

namespace {
std::string orText(const std::optional<std::string>& text, std::string_view fallback) {
  return text ? *text : std::string(fallback);
}
} // namespace

AuthorizeResponseModel AuthorizeResponseModel::decode(foundation::KeyedDecodingContainer& c) {
  AuthorizeResponseModel m;
  m.code = c.decodeIfPresent<std::string>("code");
  m.state = c.decodeIfPresent<std::string>("state");
  m.statusCode = c.decodeIfPresent<std::string>("statusCode");
  m.statusMessage = c.decodeIfPresent<std::string>("statusMessage");
  m.displayMessage = c.decodeIfPresent<std::string>("displayMessage");
  return m;
}

void AuthorizeResponseModel::encode(foundation::KeyedEncodingContainer& c) const {
  c.encodeIfPresent("code", code);
  c.encodeIfPresent("state", state);
  c.encodeIfPresent("statusCode", statusCode);
  c.encodeIfPresent("statusMessage", statusMessage);
  c.encodeIfPresent("displayMessage", displayMessage);
}

std::optional<std::string> AuthorizeResponseModel::errorDescription() const {
  return orText(displayMessage, AuthServiceDisplayMessages::Login::otpVerifyMessageSentGenericText);
}

VerifyOtpResponseModel VerifyOtpResponseModel::decode(foundation::KeyedDecodingContainer& c) {
  VerifyOtpResponseModel m;
  m.code = c.decodeIfPresent<std::string>("code");
  m.status = c.decodeIfPresent<std::string>("status");
  m.responseCode = c.decodeIfPresent<std::string>("responseCode");
  m.message = c.decodeIfPresent<std::string>("message");
  return m;
}

void VerifyOtpResponseModel::encode(foundation::KeyedEncodingContainer& c) const {
  c.encodeIfPresent("code", code);
  c.encodeIfPresent("status", status);
  c.encodeIfPresent("responseCode", responseCode);
  c.encodeIfPresent("message", message);
}

std::optional<std::string> VerifyOtpResponseModel::errorDescription() const {
  return orText(message, AuthServiceDisplayMessages::Login::genericErrorDisplayMessage);
}

ResendOtpResponseModel ResendOtpResponseModel::decode(foundation::KeyedDecodingContainer& c) {
  ResendOtpResponseModel m;
  m.status = c.decodeIfPresent<std::string>("status");
  m.message = c.decodeIfPresent<std::string>("message");
  m.responseCode = c.decodeIfPresent<std::string>("responseCode");
  m.state = c.decodeIfPresent<std::string>("state");
  return m;
}

void ResendOtpResponseModel::encode(foundation::KeyedEncodingContainer& c) const {
  c.encodeIfPresent("status", status);
  c.encodeIfPresent("message", message);
  c.encodeIfPresent("responseCode", responseCode);
  c.encodeIfPresent("state", state);
}

std::optional<std::string> ResendOtpResponseModel::errorDescription() const {
  return orText(message, AuthServiceDisplayMessages::Login::genericErrorDisplayMessage);
}

TokenModel TokenModel::decode(foundation::KeyedDecodingContainer& c) {
  TokenModel m;
  m.resourceOwnerId = c.decodeIfPresent<std::string>("resourceOwnerId");
  m.accessToken = c.decodeIfPresent<std::string>("access_token");
  m.expires = c.decodeIfPresent<double>("expires");
  m.scope = c.decodeIfPresent<std::string>("scope");
  return m;
}

void TokenModel::encode(foundation::KeyedEncodingContainer& c) const {
  c.encodeIfPresent("resourceOwnerId", resourceOwnerId);
  c.encodeIfPresent("access_token", accessToken);
  c.encodeIfPresent("expires", expires);
  c.encodeIfPresent("scope", scope);
}

std::optional<std::string> TokenModel::errorDescription() const {
  return std::string(AuthServiceDisplayMessages::Login::genericErrorDisplayMessage);
}

TokenResponseModel TokenResponseModel::decode(foundation::KeyedDecodingContainer& c) {
  TokenResponseModel m;
  m.scope = c.decodeIfPresent<std::string>("scope");
  m.resourceOwnerId = c.decodeIfPresent<std::string>("resourceOwnerId");
  m.access_token = c.decodeIfPresent<std::string>("access_token");
  m.expires = c.decodeIfPresent<std::int64_t>("expires");
  m.error = c.decodeIfPresent<std::string>("error");
  m.error_description = c.decodeIfPresent<std::string>("error_description");
  return m;
}

void TokenResponseModel::encode(foundation::KeyedEncodingContainer& c) const {
  c.encodeIfPresent("scope", scope);
  c.encodeIfPresent("resourceOwnerId", resourceOwnerId);
  c.encodeIfPresent("access_token", access_token);
  c.encodeIfPresent("expires", expires);
  c.encodeIfPresent("error", error);
  c.encodeIfPresent("error_description", error_description);
}

std::optional<std::string> TokenResponseModel::errorDescription() const {
  return orText(error_description, AuthServiceDisplayMessages::Logout::failure);
}

} // namespace vorara
