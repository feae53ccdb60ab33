// The accounts host: sign-in with user name and password, the one-time password step, the OAuth token exchange
// and logout. Replies are the bare records the login flow decodes; a refused sign-in or OTP is a record with the
// server's text (status 200), so the app shows that text.
#pragma once

#include "sandbox/Server.h"
#include "sandbox/Settings.h"

#include <cstdint>
#include <string>

namespace sandbox {

class Sandbox;
class SessionRegistry;
namespace store {
class Database;
} // namespace store

class AccountsService {
public:
  static constexpr const char* clientId = "duduv-money";
  static constexpr int passwordAttempts = 5;
  static constexpr int otpAttempts = 3;
  static constexpr int otpResends = 3;

  explicit AccountsService(Sandbox& sandbox);

  /// Routes the five endpoints on the sandbox's server.
  void install();

  /// POST /oauth2/authorize (form: scope, client_id, do_not_redirect, response_type, username, password)
  Response authorize(const Request& request);
  /// POST /login/validate/otp {"otp", "state"}
  Response validateOTP(const Request& request);
  /// POST /login/resend/otp {"state", "otpDeliveryMethod": "" | "OBD"}
  Response resendOTP(const Request& request);
  /// POST /oauth2/token (form: code, client_id, grant_type=authorization_code, client_secret)
  Response token(const Request& request);
  /// DELETE /oauth2/accessToken/{token}/
  Response revoke(const Request& request);

private:
  std::int64_t nowMs() const;
  std::string issueCode(std::int64_t userID);
  std::string openOTPState(std::int64_t userID);

  Sandbox& sandbox_;
  store::Database& database_;
  SessionRegistry& sessions_;
  const SandboxSettings& settings_;
};

} // namespace sandbox
