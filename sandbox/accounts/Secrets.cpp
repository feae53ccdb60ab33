#include "sandbox/accounts/Secrets.h"

#include "sandbox/Settings.h"

#include <sodium.h>

#include <stdexcept>

namespace sandbox {

std::string hashSecret(std::string_view secret, const PasswordHashLimits& limits) {
  char hash[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str(hash, secret.data(), secret.size(), limits.operations, limits.memoryBytes) != 0) {
    throw std::runtime_error("sandbox: cannot hash a secret (out of memory)");
  }
  return hash;
}

bool verifySecret(std::string_view secret, const std::string& hash) {
  return crypto_pwhash_str_verify(hash.c_str(), secret.data(), secret.size()) == 0;
}

bool matchesSecret(std::string_view given, std::string_view expected) {
  return !expected.empty() && given.size() == expected.size() &&
         sodium_memcmp(given.data(), expected.data(), expected.size()) == 0;
}

std::string tokenHash(std::string_view token) {
  unsigned char digest[crypto_hash_sha256_BYTES];
  crypto_hash_sha256(digest, reinterpret_cast<const unsigned char*>(token.data()), token.size());
  char hex[2 * sizeof digest + 1];
  sodium_bin2hex(hex, sizeof hex, digest, sizeof digest);
  return hex;
}

std::string newToken() {
  return randomHex(20);
}

} // namespace sandbox
