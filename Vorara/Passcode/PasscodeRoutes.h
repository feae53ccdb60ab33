// The passcode service's routes, their bodies and reply payloads. The service answers on the platform API's
// production host, and on its staging host for every other environment.
#pragma once

#include "platform/foundation/JSONDecoder.h"
#include "platform/foundation/JSONEncoder.h"
#include "platform/networking/APIRequestable.h"

#include <string>
#include <string_view>

namespace vorara {

struct PasscodeAPIProductionConstants {
  static constexpr std::string_view platformProductionBaseURL = "platform.duduv.test";
};
struct PasscodeAPIStagingConstants {
  static constexpr std::string_view platformStagingBaseURL = "platform-staging.duduv.test";
};

/// {"passcode", "confirmPasscode"}. The secret handed in is not kept: no request carries it.
struct CreatePasscodeBody {
  CreatePasscodeBody(std::string passcode, std::string confirmPasscode, const std::string& secret);
  std::string passcode;
  std::string confirmPasscode;
  void encode(foundation::KeyedEncodingContainer& c) const;
};

/// {"passcode", "confirmPasscode"}, for a reset. The secret is not kept.
struct ForgotPasscodeBody {
  ForgotPasscodeBody(std::string passcode, std::string confirmPasscode, const std::string& secret);
  std::string passcode;
  std::string confirmPasscode;
  void encode(foundation::KeyedEncodingContainer& c) const;
};

/// {"passcode"}. The secret is not kept.
struct VerifyPasscodeBody {
  VerifyPasscodeBody(std::string passcode, const std::string& secret);
  std::string passcode;
  void encode(foundation::KeyedEncodingContainer& c) const;
};

/// {"exists": Boolean}, required.
struct CheckIfPasscodeExistsResponse {
  bool exists = false;
  static CheckIfPasscodeExistsResponse decode(foundation::KeyedDecodingContainer& c);
};

/// {"uuid": text}, required; nobody reads it.
struct SendPasscodeOTPRouteResponseModel {
  std::string uuid;
  static SendPasscodeOTPRouteResponseModel decode(foundation::KeyedDecodingContainer& c);
};

/// What every passcode route shares: its user and the host by environment.
class PasscodeRoute : public networking::APIRequestable {
public:
  explicit PasscodeRoute(std::string userID) : userID_(std::move(userID)) {}
  const std::string& userID() const { return userID_; }
  /// Production's host in production, staging's in the other environments, empty (the client's) without one.
  std::string customHost() const override;

protected:
  /// "/passcode/v2/user/" and the user id, unchanged.
  std::string userPath() const;

private:
  std::string userID_;
};

/// GET whether the user has set a passcode.
class CheckIfPasscodeExistsRoute final : public PasscodeRoute {
public:
  using PasscodeRoute::PasscodeRoute;
  std::string endpoint() const override;
  networking::APIRequestType requestType() const override;
  networking::HTTPMethod method() const override { return networking::HTTPMethod::get; }
};

/// POST the first passcode.
class CreatePasscodeRoute final : public PasscodeRoute {
public:
  CreatePasscodeRoute(std::string userID, CreatePasscodeBody body);
  const CreatePasscodeBody& body() const { return body_; }
  std::string endpoint() const override;
  networking::APIRequestType requestType() const override;
  networking::HTTPMethod method() const override { return networking::HTTPMethod::post; }

private:
  CreatePasscodeBody body_;
};

/// POST a typed passcode for checking.
class VerifyPasscodeRoute final : public PasscodeRoute {
public:
  VerifyPasscodeRoute(std::string userID, VerifyPasscodeBody body);
  const VerifyPasscodeBody& body() const { return body_; }
  std::string endpoint() const override;
  networking::APIRequestType requestType() const override;
  networking::HTTPMethod method() const override { return networking::HTTPMethod::post; }

private:
  VerifyPasscodeBody body_;
};

/// POST a new passcode after a reset.
class ForgotPasscodeRoute final : public PasscodeRoute {
public:
  ForgotPasscodeRoute(std::string userID, ForgotPasscodeBody body);
  const ForgotPasscodeBody& body() const { return body_; }
  std::string endpoint() const override;
  networking::APIRequestType requestType() const override;
  networking::HTTPMethod method() const override { return networking::HTTPMethod::post; }

private:
  ForgotPasscodeBody body_;
};

/// Ask for a one-time password for a reset (the client's default method and request type).
class SendPasscodeOTPRoute final : public PasscodeRoute {
public:
  using PasscodeRoute::PasscodeRoute;
  std::string endpoint() const override;
};

/// Check the one-time password of a reset. It travels in the path, as one percent-encoded segment, and log lines
/// show it masked.
class VerifyPasscodeOTPRoute final : public PasscodeRoute {
public:
  VerifyPasscodeOTPRoute(std::string userID, std::string otp);
  const std::string& otp() const { return otp_; }
  std::string endpoint() const override;
  std::string loggableEndpoint() const override;

private:
  std::string otp_;
};

} // namespace vorara
