#include "Vorara/Storage/AnyKeychainStore.h"
#include "Vorara/Storage/StorageConstants.h"
#include "Vorara/Storage/ZMStorageService.h"
#include "Vorara/tests/Storage/StorageTestSupport.h"

#include <gtest/gtest.h>

namespace vorara {
namespace {

using AnyKeychainStoreTest = test::FreshAppHome;

const std::string verifiedKey(KeychainStorageConstants::Passcode::lastVerifiedPasscodeDateKey);
const std::string terminatedKey(KeychainStorageConstants::Passcode::lastTerminatedDateKey);

TEST_F(AnyKeychainStoreTest, PasscodeKeysAreTheStoredAccountNames) {
  EXPECT_EQ(verifiedKey, "lastVerifiedPasscodeDate");
  EXPECT_EQ(terminatedKey, "lastTerminatedDate");
}

TEST_F(AnyKeychainStoreTest, AKeyNeverSavedLoadsAsAbsent) {
  EXPECT_EQ(AnyKeychainStore().load(verifiedKey), std::nullopt);
}

// Seconds since 2001-01-01 UTC as a little-endian IEEE-754 double.
TEST_F(AnyKeychainStoreTest, DatesTakeTheirEightByteFormExactly) {
  struct Case {
    double secondsSince1970;
    std::string hex;
  };
  const std::vector<Case> cases{
      {978307200.0, "0000000000000000"},           // the reference date itself: 0.0
      {978307201.5, "000000000000f83f"},           // 1.5
      {978307200.0 - 1.0, "000000000000f0bf"},     // -1.0, before the reference date
      {978307200.0 + 86400.0, "000000000018f540"}, // 86400.0
  };
  for (const Case& c : cases) {
    const foundation::Date date(c.secondsSince1970);
    const foundation::Data bytes = data_extension::makeData(date);
    EXPECT_EQ(bytes.hexString(), c.hex) << c.secondsSince1970;
    EXPECT_EQ(data_extension::to<foundation::Date>(bytes), date) << c.secondsSince1970;
  }
}

TEST_F(AnyKeychainStoreTest, ASavedDateComesBackExactlyAfterARestart) {
  const foundation::Date verified(1734400000.123456);
  EXPECT_EQ(AnyKeychainStore().save(verifiedKey, data_extension::makeData(verified)), 0);
  restart();
  const auto loaded = AnyKeychainStore().load(verifiedKey);
  ASSERT_TRUE(loaded.has_value());
  EXPECT_EQ(loaded->size(), 8u);
  EXPECT_EQ(data_extension::to<foundation::Date>(*loaded), verified);
  // Stored with no service and the keychain's default group.
  EXPECT_EQ(storedSecret("", verifiedKey, "duduv")->size(), 8u);
}

TEST_F(AnyKeychainStoreTest, SavingReplacesThePreviousItem) {
  AnyKeychainStore store;
  EXPECT_EQ(store.save(terminatedKey, data_extension::makeData(foundation::Date(1.0))), 0);
  EXPECT_EQ(store.save(terminatedKey, data_extension::makeData(foundation::Date(2.0))), 0);
  EXPECT_EQ(data_extension::to<foundation::Date>(*store.load(terminatedKey)), foundation::Date(2.0));
  EXPECT_EQ(AnyKeychainStore().load(verifiedKey), std::nullopt);
}

TEST_F(AnyKeychainStoreTest, AShortBufferGivesNoValueInsteadOfAnOverRead) {
  for (std::size_t size = 0; size < 8; ++size) {
    const foundation::Data shortData(std::vector<std::uint8_t>(size, 0x3f));
    EXPECT_EQ(data_extension::to<foundation::Date>(shortData), std::nullopt) << size;
    EXPECT_EQ(data_extension::to<double>(shortData), std::nullopt) << size;
  }
  // Extra bytes are ignored: the value is read from the first ones.
  foundation::Data longer = data_extension::makeData(std::int32_t{-7});
  longer.append(0xAA);
  EXPECT_EQ(data_extension::to<std::int32_t>(longer), -7);
}

TEST_F(AnyKeychainStoreTest, FailuresReportTheStatusOrAbsent) {
  useFailingKeychain();
  AnyKeychainStore store;
  EXPECT_EQ(store.save(verifiedKey, data_extension::makeData(foundation::Date(5.0))), -25291);
  EXPECT_EQ(store.load(verifiedKey), std::nullopt);
}

using ZMStorageServiceTest = test::FreshAppHome;

TEST_F(ZMStorageServiceTest, TextsDirectlyAndInsideADomain) {
  ZMStorageService service;
  EXPECT_EQ(service.get("k"), std::nullopt);
  service.set("v", "k");
  EXPECT_EQ(service.get("k"), "v");

  service.set("one", "a", "npsDomain");
  service.set("two", "b", "npsDomain");
  service.set("uno", "a", "npsDomain");
  EXPECT_EQ(service.get("a", "npsDomain"), "uno");
  EXPECT_EQ(service.get("b", "npsDomain"), "two");
  EXPECT_EQ(service.get("c", "npsDomain"), std::nullopt);
  EXPECT_EQ(service.get("npsDomain"), std::nullopt); // a dictionary, not a text
  restart();
  EXPECT_EQ(ZMStorageService().get("b", "npsDomain"), "two");
}

TEST_F(ZMStorageServiceTest, ADomainHoldingSomethingElseIsReplacedByTheNextDomainWrite) {
  ZMStorageService service;
  const std::vector<foundation::JSONValue> others{
      foundation::JSONValue("text"), foundation::JSONValue(3),
      foundation::JSONValue(foundation::JSONValue::Object{{"a", foundation::JSONValue(1)}})};
  for (const auto& other : others) {
    foundation::UserDefaults::standard().setObject("domain", other);
    EXPECT_EQ(service.get("a", "domain"), std::nullopt);
    service.set("v", "k", "domain");
    EXPECT_EQ(foundation::UserDefaults::standard().objectForKey("domain"),
              foundation::JSONValue(foundation::JSONValue::Object{{"k", foundation::JSONValue("v")}}));
  }
  foundation::UserDefaults::standard().setInteger("number", 4);
  EXPECT_EQ(service.get("number"), std::nullopt);
}

} // namespace
} // namespace vorara
