#include "sandbox/accounts/AccountsService.h"

#include "sandbox/Form.h"
#include "sandbox/Sandbox.h"
#include "sandbox/accounts/Secrets.h"
#include "sandbox/accounts/SessionRegistry.h"
#include "sandbox/store/Database.h"

#include <nlohmann/json.hpp>

namespace sandbox {

namespace {

using nlohmann::json;

constexpr std::int64_t minute = 60'000;
constexpr std::int64_t otpLifetime = 10 * minute;
constexpr std::int64_t codeLifetime = 5 * minute;
constexpr std::int64_t lockTime = 15 * minute;

Response record(int status, const json& body) {
  return Response::json(status, body.dump());
}

Response authorizeRefused(std::string message) {
  return record(200, json{{"statusCode", "ERROR"}, {"statusMessage", std::move(message)}});
}

Response otpRefused(const char* responseCode, std::string message) {
  return record(200, json{{"status", "FAILURE"}, {"responseCode", responseCode}, {"message", std::move(message)}});
}

Response oauthError(const char* error, std::string description) {
  return record(400, json{{"error", error}, {"error_description", std::move(description)}});
}

/// The last four digits of a mobile number, for messages.
std::string lastDigits(const std::string& mobile) {
  return mobile.size() > 4 ? mobile.substr(mobile.size() - 4) : mobile;
}

/// A JSON body's text member, or nothing.
std::optional<std::string> textOf(const json& body, const char* key) {
  if (!body.is_object() || !body.contains(key) || !body[key].is_string()) {
    return std::nullopt;
  }
  return body[key].get<std::string>();
}

} // namespace

AccountsService::AccountsService(Sandbox& sandbox)
    : sandbox_(sandbox), database_(sandbox.database()), sessions_(sandbox.sessions()), settings_(sandbox.settings()) {}

void AccountsService::install() {
  auto& server = sandbox_.server();
  server.route("POST", "/oauth2/authorize", [this](const Request& request) { return authorize(request); });
  server.route("POST", "/login/validate/otp", [this](const Request& request) { return validateOTP(request); });
  server.route("POST", "/login/resend/otp", [this](const Request& request) { return resendOTP(request); });
  server.route("POST", "/oauth2/token", [this](const Request& request) { return token(request); });
  server.route("DELETE", "/oauth2/accessToken/{token}/", [this](const Request& request) { return revoke(request); });
}

std::int64_t AccountsService::nowMs() const {
  return millisecondsNow(settings_.now);
}

std::string AccountsService::issueCode(std::int64_t userID) {
  const std::string code = newToken();
  database_.run("INSERT INTO auth_codes (code_hash, user_id, expires_ms) VALUES (?1, ?2, ?3)",
                {tokenHash(code), userID, nowMs() + codeLifetime});
  return code;
}

std::string AccountsService::openOTPState(std::int64_t userID) {
  const std::string state = newToken();
  database_.run("INSERT INTO otp_states (state, user_id, attempts_left, resends_left, expires_ms) "
                "VALUES (?1, ?2, ?3, ?4, ?5)",
                {state, userID, std::int64_t{otpAttempts}, std::int64_t{otpResends}, nowMs() + otpLifetime});
  return state;
}

Response AccountsService::authorize(const Request& request) {
  const auto form = parseForm(request.body);
  const auto field = [&](const char* key) {
    const auto found = form.find(key);
    return found == form.end() ? std::string() : found->second;
  };
  if (field("client_id") != clientId || field("response_type") != "code") {
    return record(400, json{{"statusCode", "ERROR"}, {"statusMessage", "Unknown client or response type"}});
  }
  const auto user =
      database_.queryOne("SELECT id, password_hash, otp_required, mobile, failed_logins, locked_until_ms FROM users "
                         "WHERE username = ?1 OR mobile = ?1",
                         {field("username")});
  if (!user) {
    return authorizeRefused("Invalid username or password");
  }
  const std::int64_t userID = user->integer(0);
  if (user->integer(5) > nowMs()) {
    return authorizeRefused("Too many wrong passwords. Please try again after 15 minutes");
  }
  if (!verifySecret(field("password"), user->text(1))) {
    const std::int64_t failures = user->integer(4) + 1;
    const bool lock = failures >= passwordAttempts;
    database_.run("UPDATE users SET failed_logins = ?1, locked_until_ms = ?2 WHERE id = ?3",
                  {lock ? std::int64_t{0} : failures, lock ? nowMs() + lockTime : std::int64_t{0}, userID});
    return authorizeRefused(lock ? "Too many wrong passwords. Please try again after 15 minutes"
                                 : "Invalid username or password");
  }
  database_.run("UPDATE users SET failed_logins = 0, locked_until_ms = 0 WHERE id = ?1", {userID});
  if (user->integer(2) == 0) {
    return record(200, json{{"code", issueCode(userID)}});
  }
  return record(200, json{{"statusCode", "01"},
                          {"state", openOTPState(userID)},
                          {"displayMessage",
                           "We have sent an OTP to your mobile number ending with " + lastDigits(user->text(3))}});
}

Response AccountsService::validateOTP(const Request& request) {
  const json body = json::parse(request.body, nullptr, false);
  const auto otp = textOf(body, "otp");
  const auto state = textOf(body, "state");
  if (!otp || !state) {
    return record(400, json{{"status", "FAILURE"}, {"message", "otp and state are required"}});
  }
  const auto pending = database_.queryOne(
      "SELECT user_id, attempts_left FROM otp_states WHERE state = ?1 AND expires_ms > ?2", {*state, nowMs()});
  if (!pending) {
    return otpRefused("707", "Your OTP has expired. Please login again");
  }
  if (!matchesSecret(*otp, sandbox_.secrets().otp)) {
    const std::int64_t left = pending->integer(1) - 1;
    if (left <= 0) {
      database_.run("DELETE FROM otp_states WHERE state = ?1", {*state});
      return otpRefused("708", "You have reached the maximum OTP attempts. Please login again");
    }
    database_.run("UPDATE otp_states SET attempts_left = ?1 WHERE state = ?2", {left, *state});
    return otpRefused("701",
                      "Incorrect OTP. " + std::to_string(left) + (left == 1 ? " attempt" : " attempts") + " left");
  }
  database_.run("DELETE FROM otp_states WHERE state = ?1", {*state});
  return record(200, json{{"status", "SUCCESS"}, {"code", issueCode(pending->integer(0))}});
}

Response AccountsService::resendOTP(const Request& request) {
  const json body = json::parse(request.body, nullptr, false);
  const auto state = textOf(body, "state");
  const auto method = textOf(body, "otpDeliveryMethod");
  if (!state || !method || (!method->empty() && *method != "OBD")) {
    return record(
        400, json{{"status", "FAILURE"}, {"message", "state and otpDeliveryMethod (\"\" or \"OBD\") are required"}});
  }
  const auto pending =
      database_.queryOne("SELECT resends_left FROM otp_states WHERE state = ?1 AND expires_ms > ?2", {*state, nowMs()});
  if (!pending) {
    return otpRefused("707", "Your OTP has expired. Please login again");
  }
  if (pending->integer(0) <= 0) {
    return otpRefused("709", "You have reached the maximum resend attempts. Please login again");
  }
  database_.run("UPDATE otp_states SET resends_left = resends_left - 1, expires_ms = ?1 WHERE state = ?2",
                {nowMs() + otpLifetime, *state});
  return record(200, json{{"status", "SUCCESS"},
                          {"responseCode", "200"},
                          {"state", *state},
                          {"message", method->empty() ? "OTP has been resent to your mobile number"
                                                      : "You will shortly receive a call with your OTP"}});
}

Response AccountsService::token(const Request& request) {
  const auto form = parseForm(request.body);
  const auto field = [&](const char* key) {
    const auto found = form.find(key);
    return found == form.end() ? std::string() : found->second;
  };
  const std::string& secret = sandbox_.secrets().oauthClientSecret;
  const std::string given = field("client_secret");
  if (field("client_id") != clientId || !matchesSecret(given, secret)) {
    return oauthError("invalid_client", "The client is not known");
  }
  if (field("grant_type") != "authorization_code") {
    return oauthError("unsupported_grant_type", "Only authorization_code is supported");
  }
  const auto code = database_.queryOne("DELETE FROM auth_codes WHERE code_hash = ?1 RETURNING user_id, expires_ms",
                                       {tokenHash(field("code"))});
  if (!code || code->integer(1) <= nowMs()) {
    return oauthError("invalid_grant", "The authorization code is not valid");
  }
  const auto issued = sessions_.issue(code->integer(0), settings_.sessionLifetime);
  const auto expires = std::chrono::duration<double>(issued.expires.time_since_epoch()).count();
  return record(200, json{{"access_token", issued.accessToken},
                          {"resourceOwnerId", std::to_string(code->integer(0))},
                          {"expires", expires},
                          {"scope", "duduv"}});
}

Response AccountsService::revoke(const Request& request) {
  const auto user = sessions_.revoke(request.pathParameter("token"));
  if (!user) {
    return oauthError("invalid_token", "The access token is not known");
  }
  return record(200, json{{"resourceOwnerId", std::to_string(*user)}, {"scope", "duduv"}});
}

} // namespace sandbox
