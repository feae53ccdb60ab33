#include "sandbox/passcode/PasscodeService.h"

#include "sandbox/Envelope.h"
#include "sandbox/Sandbox.h"
#include "sandbox/Settings.h"
#include "sandbox/accounts/Secrets.h"
#include "sandbox/accounts/SessionRegistry.h"
#include "sandbox/store/Database.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace sandbox {

namespace {

using nlohmann::json;

constexpr std::int64_t minute = 60'000;
constexpr std::int64_t day = 24 * 60 * minute;
constexpr std::int64_t otpLifetime = 10 * minute;
/// How long a validated OTP allows a reset.
constexpr std::int64_t resetWindow = 10 * minute;

/// A success without a message of its own.
Response done(std::optional<std::string> dataJSON = {}) {
  return envelope(200, "200", std::nullopt, std::move(dataJSON));
}

/// Four characters that read as a whole number (the app's rule: digits, optionally after a sign).
bool isPasscode(const std::string& text) {
  if (text.size() != 4) {
    return false;
  }
  const std::size_t first = text[0] == '+' || text[0] == '-' ? 1 : 0;
  return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(first), text.end(),
                     [](char c) { return c >= '0' && c <= '9'; });
}

struct NewPasscode {
  std::string passcode;
  std::string confirmation;
};

/// The body of create and reset, or the refusal it gets.
std::expected<NewPasscode, Response> newPasscodeOf(const Request& request) {
  const json body = json::parse(request.body, nullptr, false);
  if (!body.is_object() || !body.contains("passcode") || !body["passcode"].is_string() ||
      !body.contains("confirmPasscode") || !body["confirmPasscode"].is_string()) {
    return std::unexpected(envelope(400, "ZM_PC_EC_100", "passcode and confirmPasscode are required"));
  }
  NewPasscode result{body["passcode"].get<std::string>(), body["confirmPasscode"].get<std::string>()};
  if (!isPasscode(result.passcode)) {
    return std::unexpected(envelope(400, "ZM_PC_EC_101", "The passcode must be 4 digits"));
  }
  if (result.passcode != result.confirmation) {
    return std::unexpected(envelope(400, "ZM_PC_EC_113", "Passcode and confirm passcode do not match"));
  }
  return result;
}

} // namespace

PasscodeService::PasscodeService(Sandbox& sandbox) : sandbox_(sandbox), database_(sandbox.database()) {}

void PasscodeService::install() {
  const std::string base = "/passcode/v2/user/{id}";
  sandbox_.routeForUser("GET", base + "/passcode", [this](const Request&, std::int64_t user) { return exists(user); });
  sandbox_.routeForUser("POST", base + "/passcode",
                        [this](const Request& request, std::int64_t user) { return create(request, user); });
  sandbox_.routeForUser("POST", base + "/passcode/validate",
                        [this](const Request& request, std::int64_t user) { return validate(request, user); });
  sandbox_.routeForUser("POST", base + "/passcode/reset",
                        [this](const Request& request, std::int64_t user) { return reset(request, user); });
  sandbox_.routeForUser("GET", base + "/sendOTP", [this](const Request&, std::int64_t user) { return sendOTP(user); });
  sandbox_.routeForUser("GET", base + "/otp/{otp}/validate",
                        [this](const Request& request, std::int64_t user) { return validateOTP(request, user); });
}

std::int64_t PasscodeService::nowMs() const {
  return millisecondsNow(sandbox_.settings().now);
}

Response PasscodeService::exists(std::int64_t userID) {
  const bool found = database_.queryOne("SELECT 1 FROM passcodes WHERE user_id = ?1", {userID}).has_value();
  return success(json{{"exists", found}}.dump());
}

Response PasscodeService::create(const Request& request, std::int64_t userID) {
  auto passcode = newPasscodeOf(request);
  if (!passcode) {
    return passcode.error();
  }
  const auto added =
      database_.run("INSERT OR IGNORE INTO passcodes (user_id, passcode_hash, set_ms) VALUES (?1, ?2, ?3)",
                    {userID, hashSecret(passcode->passcode, sandbox_.settings().hashing), nowMs()});
  if (added == 0) {
    return envelope(409, "ZM_PC_EC_109", "A passcode is already set. Use forgot passcode to change it");
  }
  return done();
}

Response PasscodeService::validate(const Request& request, std::int64_t userID) {
  const json body = json::parse(request.body, nullptr, false);
  if (!body.is_object() || !body.contains("passcode") || !body["passcode"].is_string()) {
    return envelope(400, "ZM_PC_EC_100", "passcode is required");
  }
  const auto stored =
      database_.queryOne("SELECT passcode_hash, failed_attempts, set_ms FROM passcodes WHERE user_id = ?1", {userID});
  if (!stored) {
    return envelope(404, "ZM_PC_EC_104", "No passcode is set. Please create a passcode");
  }
  if (stored->integer(2) + passcodeLifetimeDays * day <= nowMs()) {
    return envelope(403, "ZM_PC_EC_108", "Your passcode has expired. Please reset your passcode");
  }
  if (verifySecret(body["passcode"].get<std::string>(), stored->text(0))) {
    database_.run("UPDATE passcodes SET failed_attempts = 0 WHERE user_id = ?1", {userID});
    return done();
  }
  const std::int64_t failures = stored->integer(1) + 1;
  if (failures >= passcodeAttempts) {
    // Too many wrong passcodes: every session of the user ends, and only a new login opens the account again.
    database_.run("UPDATE passcodes SET failed_attempts = 0 WHERE user_id = ?1", {userID});
    sandbox_.sessions().revokeUser(userID);
    return envelope(403, "ZM_PC_EC_106", "You have entered a wrong passcode too many times. Please login again");
  }
  database_.run("UPDATE passcodes SET failed_attempts = ?1 WHERE user_id = ?2", {failures, userID});
  const std::int64_t left = passcodeAttempts - failures;
  return envelope(400, "ZM_PC_EC_105",
                  "Incorrect passcode. " + std::to_string(left) + (left == 1 ? " attempt" : " attempts") + " left");
}

Response PasscodeService::reset(const Request& request, std::int64_t userID) {
  const auto allowed = database_.queryOne("SELECT 1 FROM passcode_otps WHERE user_id = ?1 AND verified_until_ms > ?2",
                                          {userID, nowMs()});
  if (!allowed) {
    return envelope(403, "ZM_PC_EC_112", "Please verify the OTP before resetting your passcode");
  }
  auto passcode = newPasscodeOf(request);
  if (!passcode) {
    return passcode.error();
  }
  database_.transaction([&] {
    database_.run("INSERT OR REPLACE INTO passcodes (user_id, passcode_hash, failed_attempts, set_ms) "
                  "VALUES (?1, ?2, 0, ?3)",
                  {userID, hashSecret(passcode->passcode, sandbox_.settings().hashing), nowMs()});
    database_.run("DELETE FROM passcode_otps WHERE user_id = ?1", {userID});
  });
  return done();
}

Response PasscodeService::sendOTP(std::int64_t userID) {
  const std::string uuid = randomHex(16);
  database_.run("INSERT OR REPLACE INTO passcode_otps (user_id, uuid, attempts_left, expires_ms, verified_until_ms) "
                "VALUES (?1, ?2, ?3, ?4, 0)",
                {userID, uuid, std::int64_t{otpAttempts}, nowMs() + otpLifetime});
  return success(json{{"uuid", uuid}}.dump());
}

Response PasscodeService::validateOTP(const Request& request, std::int64_t userID) {
  const auto pending = database_.queryOne(
      "SELECT attempts_left FROM passcode_otps WHERE user_id = ?1 AND expires_ms > ?2 AND attempts_left > 0",
      {userID, nowMs()});
  if (!pending) {
    return envelope(400, "ZM_OTP_EC_400404", "Please request a new OTP");
  }
  if (!matchesSecret(request.pathParameter("otp"), sandbox_.secrets().otp)) {
    const std::int64_t left = pending->integer(0) - 1;
    database_.run("UPDATE passcode_otps SET attempts_left = ?1 WHERE user_id = ?2", {left, userID});
    if (left <= 0) {
      return envelope(403, "ZM_OTP_EC_400403", "You have reached the maximum OTP attempts. Please request a new OTP");
    }
    return envelope(400, "ZM_OTP_EC_400401", "Incorrect OTP. Please enter the correct OTP");
  }
  database_.run("UPDATE passcode_otps SET attempts_left = 0, verified_until_ms = ?1 WHERE user_id = ?2",
                {nowMs() + resetWindow, userID});
  return done();
}

} // namespace sandbox
