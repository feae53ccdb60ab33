#include "sandbox/Settings.h"

#include "sandbox/Fixtures.h"

#include <nlohmann/json.hpp>
#include <sodium.h>

#include <fstream>

namespace sandbox {

PasswordHashLimits PasswordHashLimits::interactive() {
  return {crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE};
}

PasswordHashLimits PasswordHashLimits::fast() {
  return {crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN};
}

std::string randomHex(std::size_t bytes) {
  std::string raw(bytes, '\0');
  randombytes_buf(raw.data(), raw.size());
  std::string hex(bytes * 2 + 1, '\0');
  sodium_bin2hex(hex.data(), hex.size(), reinterpret_cast<const unsigned char*>(raw.data()), raw.size());
  hex.pop_back();
  return hex;
}

namespace {

std::string randomOTP() {
  return std::to_string(100000 + randombytes_uniform(900000));
}

/// The data folder's own secrets, made at its first start.
std::expected<FixtureSettings, std::string> folderSecrets(const std::filesystem::path& folder) {
  const auto path = folder / "settings.json";
  if (!std::filesystem::exists(path)) {
    const FixtureSettings generated{randomHex(32), randomHex(24)};
    {
      std::ofstream out(path);
      out << nlohmann::json{{"signalSecret", generated.signalSecret},
                            {"oauthClientSecret", generated.oauthClientSecret}}
                 .dump(2)
          << "\n";
      if (!out) {
        return std::unexpected(path.string() + ": cannot be written");
      }
    }
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    return generated;
  }
  std::ifstream in(path);
  const auto json = nlohmann::json::parse(in, nullptr, false);
  if (!in || json.is_discarded() || !json.is_object() || !json.value("signalSecret", nlohmann::json()).is_string() ||
      !json.value("oauthClientSecret", nlohmann::json()).is_string()) {
    return std::unexpected(path.string() + ": not a settings file");
  }
  return FixtureSettings{json["signalSecret"].get<std::string>(), json["oauthClientSecret"].get<std::string>()};
}

} // namespace

std::expected<ResolvedSecrets, std::string> resolveSecrets(const SandboxSettings& settings, const Fixtures& fixtures) {
  FixtureSettings base = fixtures.settings;
  if (settings.dataFolder) {
    auto own = folderSecrets(*settings.dataFolder);
    if (!own) {
      return std::unexpected(own.error());
    }
    base = *own;
  }
  return ResolvedSecrets{settings.signalSecret.value_or(base.signalSecret),
                         settings.oauthClientSecret.value_or(base.oauthClientSecret),
                         settings.otp.value_or(randomOTP())};
}

} // namespace sandbox
