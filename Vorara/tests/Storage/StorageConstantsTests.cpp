#include "Vorara/Storage/StorageConstants.h"
#include "Vorara/Storage/UserIdentifierText.h"

#include <gtest/gtest.h>

#include <limits>

namespace vorara {
namespace {

TEST(StorageConstants, NamesAreStoredExactly) {
  EXPECT_EQ(EQStorageConstants::serviceName, "DoravOrova");
  EXPECT_EQ(EQStorageConstants::userID, "userId");
  EXPECT_EQ(EQStorageConstants::authToken, "AccessTokenResponseModel");
  EXPECT_EQ(EQStorageConstants::userPasscodeState, "UserPasscodeState");
  EXPECT_EQ(ZMStorageConstants::serviceName, EQStorageConstants::serviceName);
  EXPECT_EQ(ZMStorageConstants::userId, EQStorageConstants::userID);
  EXPECT_EQ(ZMStorageConstants::authToken, EQStorageConstants::authToken);
  EXPECT_EQ(ZMStorageConstants::readinessStatus, "readinessStatus");
  EXPECT_EQ(ZMStorageConstants::isLoggedIn, "isLoggedIn");
  EXPECT_EQ(ZMStorageConstants::launchedBefore, "launchedBefore");
  EXPECT_EQ(ZMStorageConstants::isMasked, "isMasked");
  EXPECT_EQ(ZMStorageConstants::isNpsOptedIn, "isNpsOptedIn");
  EXPECT_EQ(ZMStorageConstants::dashboardMessageCancelled, "dashboardMessageCancelledDate");
}

TEST(StorageConstants, AccessGroupsStartEmptyAndAreConfiguredSeparately) {
  EXPECT_EQ(EQStorageConstants::accessGroup(), "");
  EXPECT_EQ(ZMStorageConstants::accessGroup(), "");
  EQStorageConstants::configure("group.session");
  EXPECT_EQ(EQStorageConstants::accessGroup(), "group.session");
  EXPECT_EQ(ZMStorageConstants::accessGroup(), "");
  ZMStorageConstants::configure("group.profile");
  EXPECT_EQ(ZMStorageConstants::accessGroup(), "group.profile");
  EQStorageConstants::setAccessGroup("");
  ZMStorageConstants::setAccessGroup("");
}

TEST(UserIdentifierText, ParsesOnlyASignAndDigitsWithinRange) {
  struct Case {
    std::string text;
    std::optional<std::int64_t> expected;
  };
  const std::vector<Case> cases{
      {"12345", 12345},
      {"-42", -42},
      {"+7", 7},
      {"0", 0},
      {"007", 7},
      {"9223372036854775807", std::numeric_limits<std::int64_t>::max()},
      {"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
      {"9223372036854775808", std::nullopt},
      {"-9223372036854775809", std::nullopt},
      {"", std::nullopt},
      {"-", std::nullopt},
      {"+-1", std::nullopt},
      {" 1", std::nullopt},
      {"1 ", std::nullopt},
      {"1.0", std::nullopt},
      {"1e3", std::nullopt},
      {"0x10", std::nullopt},
      {"abc", std::nullopt},
      {"\xd9\xa3", std::nullopt}, // an Arabic-Indic digit
  };
  for (const Case& c : cases) {
    EXPECT_EQ(parseUserIdentifier(c.text), c.expected) << '"' << c.text << '"';
  }
  EXPECT_EQ(userIdentifierText(-42), "-42");
  EXPECT_EQ(userIdentifierText(7), "7");
}

} // namespace
} // namespace vorara
