#include "Vorara/Storage/CodableKeychainStorage.h"
#include "Vorara/Storage/KeychainPasswordItem.h"
#include "Vorara/Storage/KeychainStorage.h"
#include "Vorara/tests/Storage/StorageTestSupport.h"

#include <gtest/gtest.h>

namespace vorara {
namespace {

struct Pin {
  std::string symbol;
  std::optional<std::int64_t> securityId;

  static Pin decode(foundation::KeyedDecodingContainer& c) {
    return Pin{c.decode<std::string>("symbol"), c.decodeIfPresent<std::int64_t>("securityId")};
  }
  void encode(foundation::KeyedEncodingContainer& c) const {
    c.encode("symbol", symbol);
    c.encodeIfPresent("securityId", securityId);
  }
  bool operator==(const Pin&) const = default;
};

class KeychainStorageTest : public test::FreshAppHome {
protected:
  void storeBehindTheBack(const std::string& service, const std::string& account, const std::string& group,
                          const std::string& text) {
    KeychainPasswordItem(service, account, group).savePassword(text);
  }
};

TEST_F(KeychainStorageTest, AnAbsentValueIsNotCachedSoEveryReadAsksTheKeychain) {
  KeychainStorage storage("token", "svc", "grp");
  EXPECT_EQ(storage.get(), std::nullopt);
  storeBehindTheBack("svc", "token", "grp", "arrived later");
  EXPECT_EQ(storage.get(), "arrived later");
}

TEST_F(KeychainStorageTest, AWrittenValueIsServedFromTheCacheEvenAfterTheItemChanges) {
  KeychainStorage storage("token", "svc", "grp");
  storage.set("mine");
  storeBehindTheBack("svc", "token", "grp", "changed elsewhere");
  EXPECT_EQ(storage.get(), "mine");
  // A new wrapper (a relaunch) sees the keychain's value.
  restart();
  EXPECT_EQ(KeychainStorage("token", "svc", "grp").get(), "changed elsewhere");
}

TEST_F(KeychainStorageTest, WritingAbsentDeletesTheItemAndDeletingNothingIsFine) {
  KeychainStorage storage("token", "svc", "grp");
  storage.set(std::nullopt);
  storage.set("value");
  storage.set(std::nullopt);
  EXPECT_EQ(storage.get(), std::nullopt);
  EXPECT_EQ(storedSecret("svc", "token", "grp"), std::nullopt);
}

TEST_F(KeychainStorageTest, TheEmptyAccessGroupIsSentAsIs) {
  KeychainStorage storage("token", "svc", "");
  storage.set("value");
  EXPECT_EQ(storedSecret("svc", "token", ""), "value");
  EXPECT_EQ(storedSecret("svc", "token", "duduv"), std::nullopt);
}

TEST_F(KeychainStorageTest, ValuesSurviveARestart) {
  KeychainStorage("token", "svc", "grp").set("persisted");
  CodableKeychainStorage<Pin>("pin").set(Pin{"ALPHA", 42});
  restart();
  EXPECT_EQ(KeychainStorage("token", "svc", "grp").get(), "persisted");
  EXPECT_EQ(CodableKeychainStorage<Pin>("pin").get(), (Pin{"ALPHA", 42}));
  EXPECT_EQ(storedSecret("DoravOrova", "pin", ""), R"({"symbol":"ALPHA","securityId":42})");
}

TEST_F(KeychainStorageTest, WhenTheKeychainFailsTheCacheStillHoldsTheLastValueWritten) {
  KeychainStorage("token", "svc", "grp").set("before");
  useFailingKeychain();
  KeychainStorage text("token", "svc", "grp");
  CodableKeychainStorage<Pin> record("pin");
  EXPECT_EQ(text.get(), std::nullopt); // the failed read is simply absent
  text.set("during");
  record.set(Pin{"BETA", std::nullopt});
  EXPECT_EQ(text.get(), "during");
  EXPECT_EQ(record.get(), (Pin{"BETA", std::nullopt}));
  text.set(std::nullopt);
  EXPECT_EQ(text.get(), std::nullopt);
  // After a relaunch with a working keychain, what was there before the failure is back.
  restart();
  EXPECT_EQ(KeychainStorage("token", "svc", "grp").get(), "before");
  EXPECT_EQ(CodableKeychainStorage<Pin>("pin").get(), std::nullopt);
}

TEST_F(KeychainStorageTest, CodableTextThatDoesNotDecodeReadsAsAbsentUntilAWriteReplacesIt) {
  const std::vector<std::string> undecodable{"not json", "{}", R"({"symbol":5})", "null", "[]"};
  for (const std::string& text : undecodable) {
    storeBehindTheBack("DoravOrova", "pin", "", text);
    CodableKeychainStorage<Pin> storage("pin");
    EXPECT_EQ(storage.get(), std::nullopt) << text;
    // Not cached as absent: a repaired item is read on the next access.
    storeBehindTheBack("DoravOrova", "pin", "", R"({"symbol":"GAMMA"})");
    EXPECT_EQ(storage.get(), (Pin{"GAMMA", std::nullopt})) << text;
  }
}

TEST_F(KeychainStorageTest, ACodableValueThatFailsToEncodeLeavesThePreviousItem) {
  CodableKeychainStorage<Pin>("pin").set(Pin{"OLD", 1});
  CodableKeychainStorage<Pin> storage("pin");
  const Pin unencodable{std::string("\xff\xfe", 2), 2}; // not UTF-8
  storage.set(unencodable);
  EXPECT_EQ(storage.get(), unencodable);
  restart();
  EXPECT_EQ(CodableKeychainStorage<Pin>("pin").get(), (Pin{"OLD", 1}));
}

TEST_F(KeychainStorageTest, CodableStorageFollowsTheAccessGroupWhileTextStorageKeepsItsOwn) {
  storeBehindTheBack("DoravOrova", "pin", "", R"({"symbol":"EMPTY"})");
  storeBehindTheBack("DoravOrova", "pin", "team", R"({"symbol":"TEAM"})");
  CodableKeychainStorage<Pin> codable("pin");
  KeychainStorage text("token", "DoravOrova", ZMStorageConstants::accessGroup());

  ZMStorageConstants::configure("team");
  EXPECT_EQ(codable.get(), (Pin{"TEAM", std::nullopt}));
  codable.set(Pin{"WRITTEN", std::nullopt});
  text.set("text");
  EXPECT_EQ(storedSecret("DoravOrova", "pin", "team"), R"({"symbol":"WRITTEN"})");
  EXPECT_EQ(storedSecret("DoravOrova", "pin", ""), R"({"symbol":"EMPTY"})");
  EXPECT_EQ(storedSecret("DoravOrova", "token", ""), "text");
  EXPECT_EQ(storedSecret("DoravOrova", "token", "team"), std::nullopt);
}

TEST_F(KeychainStorageTest, CodableAbsentDeletesTheItem) {
  CodableKeychainStorage<Pin> storage("pin");
  storage.set(Pin{"X", 1});
  storage.set(std::nullopt);
  EXPECT_EQ(storage.get(), std::nullopt);
  EXPECT_EQ(storedSecret("DoravOrova", "pin", ""), std::nullopt);
}

} // namespace
} // namespace vorara
