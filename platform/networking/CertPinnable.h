// Certificate pinning policy: which public keys a host's TLS connection must present.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace networking {

class CertPinnable {
public:
  virtual ~CertPinnable() = default;
  /// The pins ("sha256//<base64 of the key's SHA-256>") for `host`; empty means no pinning for that host.
  virtual std::vector<std::string> pinnedPublicKeys(std::string_view host) const = 0;
};

/// Pins per domain: a domain's pins apply to that host and every host under it (the longest match wins).
/// The pin set is a setting: the user default `EQCertPinner.pins` (an object from domain to an array of pins)
/// replaces the built-in set, which is empty (the system's trusted certificates alone decide).
class EQCertPinner : public CertPinnable {
public:
  using PinSet = std::map<std::string, std::vector<std::string>>;
  static constexpr std::string_view settingKey = "EQCertPinner.pins";

  /// Reads the setting, falling back to the built-in set.
  EQCertPinner();
  explicit EQCertPinner(PinSet pins) : pins_(std::move(pins)) {}

  static PinSet builtInPins() { return {}; }

  std::vector<std::string> pinnedPublicKeys(std::string_view host) const override;
  const PinSet& pins() const { return pins_; }

private:
  PinSet pins_;
};

} // namespace networking
