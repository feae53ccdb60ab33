// How a sandbox runs: where its state lives, its own secrets, its clock and the cost of its password hashes.
#pragma once

#include <chrono>
#include <cstddef>
#include <expected>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace sandbox {

struct Fixtures;

/// The cost of libsodium's password hashing (`crypto_pwhash_str`).
struct PasswordHashLimits {
  unsigned long long operations = 0;
  std::size_t memoryBytes = 0;

  /// libsodium's interactive limits: the program's choice.
  static PasswordHashLimits interactive();
  /// libsodium's lowest limits, so in-process back-ends start and sign in quickly.
  static PasswordHashLimits fast();
};

struct SandboxSettings {
  /// Where the state lives (`sandbox.sqlite3`, `settings.json`); without one the state is in memory and fresh at
  /// each start. Seeded from the fixtures when the database is new.
  std::optional<std::filesystem::path> dataFolder;
  /// The HMAC key of the analytics batches and the OAuth client secret. Unset: the data folder's `settings.json`
  /// (generated at its first start), else the fixtures' settings.
  std::optional<std::string> signalSecret;
  std::optional<std::string> oauthClientSecret;
  /// The one-time password of this run (login and passcode reset); unset: six random digits.
  std::optional<std::string> otp;
  PasswordHashLimits hashing = PasswordHashLimits::fast();
  /// How long an issued access token lasts.
  std::chrono::seconds sessionLifetime = std::chrono::hours(24);
  /// The time sessions, codes and OTPs expire by; the system clock when empty.
  std::function<std::chrono::system_clock::time_point()> now;
};

/// The secrets a sandbox uses, resolved as `SandboxSettings` says.
struct ResolvedSecrets {
  std::string signalSecret;
  std::string oauthClientSecret;
  std::string otp;
};

/// Resolves the secrets; with a data folder whose `settings.json` is missing it writes one with newly generated
/// secrets (readable by its owner only). An unreadable or malformed file is an error naming it.
std::expected<ResolvedSecrets, std::string> resolveSecrets(const SandboxSettings& settings, const Fixtures& fixtures);

/// `bytes` random bytes as lower-case hex.
std::string randomHex(std::size_t bytes);

} // namespace sandbox
