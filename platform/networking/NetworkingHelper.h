// Device facts the requests and the feed carry.
#pragma once

#include <optional>
#include <string>

namespace networking {

class NetworkingHelper {
public:
  /// The system the app reports, as the phone stand-in does ("iOS", "16.0").
  explicit NetworkingHelper(std::string systemName = "iOS", std::string systemVersion = "16.0");
  virtual ~NetworkingHelper() = default;

  /// A device identifier: `identifier` followed by `randomNumber`; without an identifier, a random one made
  /// once per process.
  virtual std::string getUUID(const std::optional<std::string>& identifier, const std::string& randomNumber) const;
  /// The machine's model name (the hardware name of this machine).
  virtual std::string getDeviceName() const;
  /// "<system name> <version>", e.g. "iOS 16.0".
  virtual std::string getOperatingSystem() const;
  /// The major system version; nothing when it is not a number.
  virtual std::optional<int> osVersion() const;
  /// The first non-loopback IPv4 address of this machine, if any.
  virtual std::optional<std::string> ipAddress() const;

private:
  std::string systemName_;
  std::string systemVersion_;
};

} // namespace networking
