// The identifiers the platform gives the app: the vendor identifier and the advertising identifier.
#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace device {

/// The advertising identifier the platform hands out when tracking is not allowed.
inline constexpr std::string_view zeroUUID = "00000000-0000-0000-0000-000000000000";

/// Both identifiers are random UUID texts (upper case, as the platform prints them), made on first use and kept
/// in the app home, so they stay the same for one app home across runs and differ between homes.
/// Tests can replace either for the rest of the process.
class DeviceIdentifiers {
public:
  static DeviceIdentifiers& shared();

  /// The vendor identifier, or none when the platform gives none (only when a test says so).
  std::optional<std::string> identifierForVendor();
  /// The advertising identifier.
  std::string advertisingIdentifier();

  void setIdentifierForVendor(std::optional<std::string> identifier);
  void setAdvertisingIdentifier(std::string identifier);
  /// Drops what tests set and what was read, so the next read goes back to the app home.
  void reset();

private:
  DeviceIdentifiers() = default;
  void loadIfNeeded();

  std::mutex mutex_;
  std::string loadedHome_;
  std::string vendor_;
  std::string advertising_;
  std::optional<std::optional<std::string>> vendorOverride_;
  std::optional<std::string> advertisingOverride_;
};

/// True for a UUID text of 8-4-4-4-12 hex digits.
bool isUUIDText(std::string_view text);

} // namespace device
