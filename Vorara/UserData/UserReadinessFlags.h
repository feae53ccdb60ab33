// How far the signed-in user is on the way to investing, as the back-end describes it. Its JSON form is also the
// keychain copy's storage format.
#pragma once

#include "Vorara/UserData/ServiceKit.h"

#include <cstdint>
#include <optional>
#include <string>

namespace foundation {
class KeyedDecodingContainer;
class KeyedEncodingContainer;
} // namespace foundation

namespace vorara {

/// Display texts carried exactly as received.
struct UserDisplayInfo {
  std::optional<std::string> investmentReadinessTitle;
  std::optional<std::string> imageUrl;
  std::optional<std::string> investmentReadinessDescription;
  std::optional<std::string> colorCode;

  static UserDisplayInfo decode(foundation::KeyedDecodingContainer& c);
  void encode(foundation::KeyedEncodingContainer& c) const;
  bool operator==(const UserDisplayInfo&) const = default;
};

struct UserReadinessFlags {
  std::optional<ServiceKit::UserKYCStatus> isBankAdded;
  std::optional<ServiceKit::UserKYCStatus> kycStatus;
  std::optional<ServiceKit::UserKYCStatus> isInvestmentReady;
  std::optional<ServiceKit::UserKYCStatus> isOtmAdded;
  std::optional<std::int64_t> version;
  std::optional<UserDisplayInfo> displayInfo;
  std::optional<ServiceKit::HasInvestedStatus> hasInvested;
  std::optional<std::string> revokeMsg;

  UserReadinessFlags() = default;
  /// From status words in any case: each is upper-cased and looked up; an absent, empty or unknown word leaves its
  /// field absent. Never fails.
  UserReadinessFlags(const std::optional<std::string>& isBankAdded, const std::optional<std::string>& isOtmAdded,
                     const std::optional<std::string>& hasInvested, const std::optional<std::string>& kycStatus,
                     const std::optional<std::string>& isInvestmentReady, std::optional<std::int64_t> version,
                     std::optional<UserDisplayInfo> displayInfo, std::optional<std::string> revokeMsg);

  /// Status words must equal a raw value exactly; any other word fails the whole record.
  static UserReadinessFlags decode(foundation::KeyedDecodingContainer& c);
  /// Present fields only.
  void encode(foundation::KeyedEncodingContainer& c) const;

  /// `version` and `revokeMsg` take no part.
  bool operator==(const UserReadinessFlags& other) const;
};

} // namespace vorara
