#include "Vorara/Storage/KeychainPasswordItem.h"
#include "Vorara/tests/Storage/StorageTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace vorara {
namespace {

using KeychainError = KeychainPasswordItem::KeychainError;

class KeychainPasswordItemTest : public test::FreshAppHome {
protected:
  std::optional<KeychainError> errorOf(const std::function<void()>& operation) {
    try {
      operation();
    } catch (const KeychainError& error) {
      return error;
    }
    return std::nullopt;
  }

  security::KeychainItem onlyItem(const std::string& service, const std::string& account) {
    security::KeychainQuery query;
    query.service = service;
    query.account = account;
    query.returnAttributes = true;
    query.matchLimit = security::MatchLimit::all;
    auto found = keychain().copyMatching(query);
    EXPECT_TRUE(found.has_value());
    EXPECT_EQ(found.value_or(std::vector<security::KeychainItem>{}).size(), 1u);
    return found ? found->front() : security::KeychainItem{};
  }

  void addRaw(const std::string& service, const std::string& account, security::Bytes data,
              std::optional<std::string> group = std::nullopt,
              security::Accessibility accessible = security::Accessibility::whenUnlocked) {
    security::KeychainAttributes item;
    item.service = service;
    item.account = account;
    item.accessGroup = std::move(group);
    item.accessible = accessible;
    item.valueData = std::move(data);
    ASSERT_EQ(keychain().add(item), security::SecStatus::success);
  }
};

TEST_F(KeychainPasswordItemTest, AnItemNeverSavedIsMissingForReadsAndFineToDeleteOrRename) {
  KeychainPasswordItem item("svc", "alice");
  EXPECT_EQ(errorOf([&] { (void)item.readPassword(); }), KeychainError::noPassword());
  EXPECT_EQ(errorOf([&] { item.deleteItem(); }), std::nullopt);
  EXPECT_EQ(errorOf([&] { item.renameAccount("bob"); }), std::nullopt);
  EXPECT_EQ(item.account(), "bob");
}

TEST_F(KeychainPasswordItemTest, SavingTwiceAddsThenReplacesTheOneItem) {
  KeychainPasswordItem item("svc", "alice", "group");
  item.savePassword("first");
  item.savePassword("second — ünïcode");
  EXPECT_EQ(item.readPassword(), "second — ünïcode");
  EXPECT_EQ(storedSecret("svc", "alice", "group"), "second — ünïcode");
  // A fresh value naming the same item reads it too, also after a restart.
  restart();
  EXPECT_EQ(KeychainPasswordItem("svc", "alice", "group").readPassword(), "second — ünïcode");
}

TEST_F(KeychainPasswordItemTest, DataThatIsNotTextIsNeitherReadNorOverwritten) {
  addRaw("svc", "alice", security::Bytes{0xff, 0xfe, 0x00, 0x41});
  KeychainPasswordItem item("svc", "alice");
  EXPECT_EQ(errorOf([&] { (void)item.readPassword(); }), KeychainError::unexpectedPasswordData());
  EXPECT_EQ(errorOf([&] { item.savePassword("new"); }), KeychainError::unexpectedPasswordData());
  security::KeychainQuery query;
  query.service = "svc";
  query.account = "alice";
  query.returnData = true;
  EXPECT_EQ(keychain().copyMatching(query)->front().valueData, (security::Bytes{0xff, 0xfe, 0x00, 0x41}));
}

TEST_F(KeychainPasswordItemTest, SavingAlwaysMakesTheItemReadableAfterFirstUnlock) {
  addRaw("svc", "alice", security::Bytes{'o', 'l', 'd'}, std::nullopt, security::Accessibility::whenUnlocked);
  KeychainPasswordItem("svc", "alice").savePassword("new");
  EXPECT_EQ(onlyItem("svc", "alice").accessible, security::Accessibility::afterFirstUnlock);
  KeychainPasswordItem("svc", "carol").savePassword("added");
  EXPECT_EQ(onlyItem("svc", "carol").accessible, security::Accessibility::afterFirstUnlock);
}

TEST_F(KeychainPasswordItemTest, RenameMovesTheSecretToTheNewAccount) {
  KeychainPasswordItem item("svc", "alice");
  item.savePassword("secret");
  item.renameAccount("bob");
  EXPECT_EQ(item.account(), "bob");
  EXPECT_EQ(item.readPassword(), "secret");
  EXPECT_EQ(errorOf([] { (void)KeychainPasswordItem("svc", "alice").readPassword(); }), KeychainError::noPassword());
}

TEST_F(KeychainPasswordItemTest, AbsentAccessGroupMatchesAnyGroupWhileAPresentOneEvenEmptyIsAlwaysSent) {
  addRaw("svc", "alice", security::Bytes{'x'}, "team.one");
  // No group in the query: the item of any group is found.
  EXPECT_EQ(KeychainPasswordItem("svc", "alice").readPassword(), "x");
  // A group in the query, the empty one included, names exactly that group.
  EXPECT_EQ(errorOf([] { (void)KeychainPasswordItem("svc", "alice", "").readPassword(); }),
            KeychainError::noPassword());
  EXPECT_EQ(errorOf([] { (void)KeychainPasswordItem("svc", "alice", "team.two").readPassword(); }),
            KeychainError::noPassword());
  KeychainPasswordItem("svc", "alice", "").savePassword("in the empty group");
  EXPECT_EQ(storedSecret("svc", "alice", ""), "in the empty group");
  EXPECT_EQ(storedSecret("svc", "alice", "team.one"), "x");
}

TEST_F(KeychainPasswordItemTest, ListingGivesOneItemPerAccountWithTheRequestedNamesAndNoSecrets) {
  EXPECT_TRUE(KeychainPasswordItem::passwordItems("svc").empty());
  KeychainPasswordItem("svc", "alice", "g").savePassword("a");
  KeychainPasswordItem("svc", "bob", "g").savePassword("b");
  KeychainPasswordItem("other", "carol", "g").savePassword("c");
  // With another key no secret opens, yet the listing still works: it never asks for them.
  useKeychainWithForeignKey();
  const auto items = KeychainPasswordItem::passwordItems("svc", std::string("g"));
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].account(), "alice");
  EXPECT_EQ(items[1].account(), "bob");
  for (const auto& item : items) {
    EXPECT_EQ(item.service(), "svc");
    EXPECT_EQ(item.accessGroup(), std::optional<std::string>("g"));
  }
  EXPECT_TRUE(KeychainPasswordItem::passwordItems("svc", std::string("h")).empty());
}

// Every status the keychain answers either has its own meaning or is passed on unchanged.
TEST_F(KeychainPasswordItemTest, KeychainStatusesMapToErrors) {
  KeychainPasswordItem("svc", "alice").savePassword("stored");

  struct Case {
    const char* name;
    std::function<void()> operation;
    std::optional<KeychainError> expected;
  };
  const auto readAlice = [] { (void)KeychainPasswordItem("svc", "alice").readPassword(); };
  const auto saveAlice = [] { KeychainPasswordItem("svc", "alice").savePassword("new"); };
  const auto deleteAlice = [] { KeychainPasswordItem("svc", "alice").deleteItem(); };
  const auto renameAlice = [] {
    KeychainPasswordItem item("svc", "alice");
    try {
      item.renameAccount("bob");
    } catch (const KeychainError&) {
      EXPECT_EQ(item.account(), "alice"); // unchanged when the rename fails
      throw;
    }
  };
  const auto listSvc = [] { (void)KeychainPasswordItem::passwordItems("svc"); };

  // -26275: the secret does not open under this key.
  useKeychainWithForeignKey();
  const std::vector<Case> foreignKey{
      {"read", readAlice, KeychainError::unhandledError(-26275)},
      {"save rethrows the read's error", saveAlice, KeychainError::unhandledError(-26275)},
      {"rename re-seals and fails", renameAlice, KeychainError::unhandledError(-26275)},
      {"list needs no secret", listSvc, std::nullopt},
      {"delete needs no secret", deleteAlice, std::nullopt},
  };
  for (const Case& c : foreignKey) {
    EXPECT_EQ(errorOf(c.operation), c.expected) << c.name;
  }

  // -25291: the keychain cannot be opened at all.
  useFailingKeychain();
  const std::vector<Case> unavailable{
      {"read", readAlice, KeychainError::unhandledError(-25291)},
      {"save", saveAlice, KeychainError::unhandledError(-25291)},
      {"rename", renameAlice, KeychainError::unhandledError(-25291)},
      {"delete", deleteAlice, KeychainError::unhandledError(-25291)},
      {"list", listSvc, KeychainError::unhandledError(-25291)},
  };
  for (const Case& c : unavailable) {
    EXPECT_EQ(errorOf(c.operation), c.expected) << c.name;
  }
}

TEST_F(KeychainPasswordItemTest, ASaveThatFailsWritesNothing) {
  KeychainPasswordItem("svc", "alice").savePassword("kept");
  useKeychainWithForeignKey();
  EXPECT_THROW(KeychainPasswordItem("svc", "alice").savePassword("lost"), KeychainError);
  restart();
  EXPECT_EQ(KeychainPasswordItem("svc", "alice").readPassword(), "kept");
}

} // namespace
} // namespace vorara
