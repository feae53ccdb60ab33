// TLS for the sandbox: certificates for its HTTPS/wss listener and the pins that match them.
#pragma once

#include <expected>
#include <filesystem>
#include <string>
#include <vector>

namespace sandbox {

/// A certificate chain (server certificate first) and its private key, both PEM. Tests make one at run time and
/// keep it in memory; the key is never written anywhere.
struct TLSIdentity {
  std::string certificateChainPEM;
  std::string privateKeyPEM;
};

/// A new P-256 key and a self-signed certificate for it, valid from an hour ago for a day, naming every entry of
/// `names` (host names, or IPv4/IPv6 addresses) as a subject alternative name. Clients trust it by taking the
/// certificate as their only trusted certificate. Throws `std::runtime_error` when OpenSSL fails.
TLSIdentity generateSelfSignedIdentity(const std::vector<std::string>& names);

/// Reads a PEM certificate chain and a PEM private key; an explanation when either cannot be read.
std::expected<TLSIdentity, std::string> loadTLSIdentity(const std::filesystem::path& certificateChainFile,
                                                        const std::filesystem::path& privateKeyFile);

/// The pin of the first certificate's public key, "sha256//<base64 of the SHA-256 of its SubjectPublicKeyInfo>"
/// (the form the networking layer's pins take); empty when the text holds no certificate.
std::string publicKeyPin(const std::string& certificatePEM);

} // namespace sandbox
