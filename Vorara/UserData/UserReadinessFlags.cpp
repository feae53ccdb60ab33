#include "Vorara/UserData/UserReadinessFlags.h"

#include "platform/foundation/JSONDecoder.h"
#include "platform/foundation/JSONEncoder.h"
#include "platform/foundation/StringUtils.h"

namespace vorara {

namespace {

using namespace ServiceKit;

template <class E, class Lookup>
std::optional<E> fromAnyCase(const std::optional<std::string>& word, Lookup lookup) {
  return lookup(foundation::string_format::uppercased(word.value_or("")));
}

template <class E>
void encodeStatus(foundation::KeyedEncodingContainer& c, std::string_view key, const std::optional<E>& status) {
  if (status) {
    c.encode(key, rawValue(*status));
  }
}

} // namespace

UserDisplayInfo UserDisplayInfo::decode(foundation::KeyedDecodingContainer& c) {
  UserDisplayInfo info;
  info.investmentReadinessTitle = c.decodeIfPresent<std::string>("investmentReadinessTitle");
  info.imageUrl = c.decodeIfPresent<std::string>("imageUrl");
  info.investmentReadinessDescription = c.decodeIfPresent<std::string>("investmentReadinessDescription");
  info.colorCode = c.decodeIfPresent<std::string>("colorCode");
  return info;
}

void UserDisplayInfo::encode(foundation::KeyedEncodingContainer& c) const {
  c.encodeIfPresent("investmentReadinessTitle", investmentReadinessTitle);
  c.encodeIfPresent("imageUrl", imageUrl);
  c.encodeIfPresent("investmentReadinessDescription", investmentReadinessDescription);
  c.encodeIfPresent("colorCode", colorCode);
}

UserReadinessFlags::UserReadinessFlags(const std::optional<std::string>& isBankAdded,
                                       const std::optional<std::string>& isOtmAdded,
                                       const std::optional<std::string>& hasInvested,
                                       const std::optional<std::string>& kycStatus,
                                       const std::optional<std::string>& isInvestmentReady,
                                       std::optional<std::int64_t> version, std::optional<UserDisplayInfo> displayInfo,
                                       std::optional<std::string> revokeMsg)
    : isBankAdded(fromAnyCase<UserKYCStatus>(isBankAdded, userKYCStatusFromRawValue)),
      kycStatus(fromAnyCase<UserKYCStatus>(kycStatus, userKYCStatusFromRawValue)),
      isInvestmentReady(fromAnyCase<UserKYCStatus>(isInvestmentReady, userKYCStatusFromRawValue)),
      isOtmAdded(fromAnyCase<UserKYCStatus>(isOtmAdded, userKYCStatusFromRawValue)), version(version),
      displayInfo(std::move(displayInfo)),
      hasInvested(fromAnyCase<HasInvestedStatus>(hasInvested, hasInvestedStatusFromRawValue)),
      revokeMsg(std::move(revokeMsg)) {}

UserReadinessFlags UserReadinessFlags::decode(foundation::KeyedDecodingContainer& c) {
  UserReadinessFlags flags;
  flags.isBankAdded = c.decodeIfPresent<std::string>("isBankAdded", userKYCStatusFromRawValue);
  flags.kycStatus = c.decodeIfPresent<std::string>("kycStatus", userKYCStatusFromRawValue);
  flags.isInvestmentReady = c.decodeIfPresent<std::string>("isInvestmentReady", userKYCStatusFromRawValue);
  flags.isOtmAdded = c.decodeIfPresent<std::string>("isOtmAdded", userKYCStatusFromRawValue);
  flags.version = c.decodeIfPresent<std::int64_t>("version");
  flags.displayInfo = c.decodeIfPresent<UserDisplayInfo>("displayInfo");
  flags.hasInvested = c.decodeIfPresent<std::string>("hasInvested", hasInvestedStatusFromRawValue);
  flags.revokeMsg = c.decodeIfPresent<std::string>("revokeMsg");
  return flags;
}

void UserReadinessFlags::encode(foundation::KeyedEncodingContainer& c) const {
  encodeStatus(c, "isBankAdded", isBankAdded);
  encodeStatus(c, "kycStatus", kycStatus);
  encodeStatus(c, "isInvestmentReady", isInvestmentReady);
  encodeStatus(c, "isOtmAdded", isOtmAdded);
  c.encodeIfPresent("version", version);
  c.encodeIfPresent("displayInfo", displayInfo);
  encodeStatus(c, "hasInvested", hasInvested);
  c.encodeIfPresent("revokeMsg", revokeMsg);
}

bool UserReadinessFlags::operator==(const UserReadinessFlags& other) const {
  return hasInvested == other.hasInvested && isBankAdded == other.isBankAdded && isOtmAdded == other.isOtmAdded &&
         isInvestmentReady == other.isInvestmentReady && kycStatus == other.kycStatus &&
         displayInfo == other.displayInfo;
}

} // namespace vorara
