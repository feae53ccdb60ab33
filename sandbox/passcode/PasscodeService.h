// The platform host's passcode service: whether a user has a passcode, setting it, checking it, and resetting a
// forgotten one after a one-time password. Every endpoint needs the user's own session (another user's id: 403).
// Replies use the envelope; a refusal carries its error code in "meta.code" with a non-2xx status, a success no
// message of its own (the app shows its own text).
#pragma once

#include "sandbox/Server.h"

#include <cstdint>

namespace sandbox {

class Sandbox;
namespace store {
class Database;
} // namespace store

class PasscodeService {
public:
  static constexpr int passcodeAttempts = 5;
  static constexpr int otpAttempts = 3;
  /// A passcode older than this has expired and must be reset.
  static constexpr std::int64_t passcodeLifetimeDays = 90;

  explicit PasscodeService(Sandbox& sandbox);

  /// Routes the six endpoints on the sandbox's server, under "/passcode/v2/user/{id}".
  void install();

  /// GET …/passcode → {"exists"}
  Response exists(std::int64_t userID);
  /// POST …/passcode {"passcode", "confirmPasscode"}
  Response create(const Request& request, std::int64_t userID);
  /// POST …/passcode/validate {"passcode"}
  Response validate(const Request& request, std::int64_t userID);
  /// POST …/passcode/reset {"passcode", "confirmPasscode"}, after a validated OTP
  Response reset(const Request& request, std::int64_t userID);
  /// GET …/sendOTP → {"uuid"}
  Response sendOTP(std::int64_t userID);
  /// GET …/otp/{otp}/validate
  Response validateOTP(const Request& request, std::int64_t userID);

private:
  std::int64_t nowMs() const;

  Sandbox& sandbox_;
  store::Database& database_;
};

} // namespace sandbox
