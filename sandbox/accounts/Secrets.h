// How the sandbox keeps secrets: passwords and passcodes as salted hashes, tokens and codes as digests.
#pragma once

#include <string>
#include <string_view>

namespace sandbox {

struct PasswordHashLimits;

/// A salted, self-describing hash of `secret` (libsodium's `crypto_pwhash_str`). Throws when out of memory.
std::string hashSecret(std::string_view secret, const PasswordHashLimits& limits);
/// Whether `secret` is the one `hash` was made from.
bool verifySecret(std::string_view secret, const std::string& hash);
/// Whether `given` is `expected` (compared in constant time); an empty `expected` matches nothing.
bool matchesSecret(std::string_view given, std::string_view expected);
/// The SHA-256 of a token or code, in hex: what the store keeps instead of the token itself.
std::string tokenHash(std::string_view token);
/// A new random token: 40 hex characters (the feeds' authentication packet holds up to 50).
std::string newToken();

} // namespace sandbox
