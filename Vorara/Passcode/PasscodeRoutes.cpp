#include "Vorara/Passcode/PasscodeRoutes.h"

#include "Vorara/Login/AuthUrls.h"
#include "platform/networking/APIClient.h"

namespace vorara {

using networking::APIRequestType;
using networking::HTTPRequestBodyContentType;

CreatePasscodeBody::CreatePasscodeBody(std::string passcode, std::string confirmPasscode, const std::string&)
    : passcode(std::move(passcode)), confirmPasscode(std::move(confirmPasscode)) {}

void CreatePasscodeBody::encode(foundation::KeyedEncodingContainer& c) const {
  c.encode("passcode", passcode);
  c.encode("confirmPasscode", confirmPasscode);
}

ForgotPasscodeBody::ForgotPasscodeBody(std::string passcode, std::string confirmPasscode, const std::string&)
    : passcode(std::move(passcode)), confirmPasscode(std::move(confirmPasscode)) {}

void ForgotPasscodeBody::encode(foundation::KeyedEncodingContainer& c) const {
  c.encode("passcode", passcode);
  c.encode("confirmPasscode", confirmPasscode);
}

VerifyPasscodeBody::VerifyPasscodeBody(std::string passcode, const std::string&) : passcode(std::move(passcode)) {}

void VerifyPasscodeBody::encode(foundation::KeyedEncodingContainer& c) const {
  c.encode("passcode", passcode);
}

CheckIfPasscodeExistsResponse CheckIfPasscodeExistsResponse::decode(foundation::KeyedDecodingContainer& c) {
  return CheckIfPasscodeExistsResponse{c.decode<bool>("exists")};
}

SendPasscodeOTPRouteResponseModel SendPasscodeOTPRouteResponseModel::decode(foundation::KeyedDecodingContainer& c) {
  return SendPasscodeOTPRouteResponseModel{c.decode<std::string>("uuid")};
}

std::string PasscodeRoute::customHost() const {
  const auto environment = networking::APIClient::getEnvironment();
  if (!environment) {
    return {};
  }
  return *environment == networking::APIClientEnvironment::production
             ? std::string(PasscodeAPIProductionConstants::platformProductionBaseURL)
             : std::string(PasscodeAPIStagingConstants::platformStagingBaseURL);
}

std::string PasscodeRoute::userPath() const {
  return "/passcode/v2/user/" + userID_;
}

std::string CheckIfPasscodeExistsRoute::endpoint() const {
  return userPath() + "/passcode";
}

APIRequestType CheckIfPasscodeExistsRoute::requestType() const {
  return APIRequestType::queryParameters({}, HTTPRequestBodyContentType::json);
}

CreatePasscodeRoute::CreatePasscodeRoute(std::string userID, CreatePasscodeBody body)
    : PasscodeRoute(std::move(userID)), body_(std::move(body)) {}

std::string CreatePasscodeRoute::endpoint() const {
  return userPath() + "/passcode";
}

APIRequestType CreatePasscodeRoute::requestType() const {
  return APIRequestType::body(body_, HTTPRequestBodyContentType::json);
}

VerifyPasscodeRoute::VerifyPasscodeRoute(std::string userID, VerifyPasscodeBody body)
    : PasscodeRoute(std::move(userID)), body_(std::move(body)) {}

std::string VerifyPasscodeRoute::endpoint() const {
  return userPath() + "/passcode/validate";
}

APIRequestType VerifyPasscodeRoute::requestType() const {
  return APIRequestType::body(body_, HTTPRequestBodyContentType::json);
}

ForgotPasscodeRoute::ForgotPasscodeRoute(std::string userID, ForgotPasscodeBody body)
    : PasscodeRoute(std::move(userID)), body_(std::move(body)) {}

std::string ForgotPasscodeRoute::endpoint() const {
  return userPath() + "/passcode/reset";
}

APIRequestType ForgotPasscodeRoute::requestType() const {
  return APIRequestType::body(body_, HTTPRequestBodyContentType::json);
}

std::string SendPasscodeOTPRoute::endpoint() const {
  return userPath() + "/sendOTP";
}

VerifyPasscodeOTPRoute::VerifyPasscodeOTPRoute(std::string userID, std::string otp)
    : PasscodeRoute(std::move(userID)), otp_(std::move(otp)) {}

std::string VerifyPasscodeOTPRoute::endpoint() const {
  return userPath() + "/otp/" + percentEncodedPathSegment(otp_) + "/validate";
}

std::string VerifyPasscodeOTPRoute::loggableEndpoint() const {
  return userPath() + "/otp/<otp>/validate";
}

} // namespace vorara
