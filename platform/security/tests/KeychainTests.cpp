#include "platform/foundation/AppHome.h"
#include "platform/security/Keychain.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <thread>

namespace fs = std::filesystem;
using namespace security;

namespace {

Bytes bytes(std::string_view text) {
  return Bytes(text.begin(), text.end());
}

KeychainAttributes password(std::string service, std::string account, std::string_view secret,
                            std::optional<std::string> group = std::nullopt) {
  KeychainAttributes attributes;
  attributes.service = std::move(service);
  attributes.account = std::move(account);
  attributes.accessGroup = std::move(group);
  attributes.valueData = bytes(secret);
  return attributes;
}

KeychainQuery itemQuery(std::optional<std::string> service, std::optional<std::string> account,
                        std::optional<std::string> group = std::nullopt) {
  KeychainQuery query;
  query.service = std::move(service);
  query.account = std::move(account);
  query.accessGroup = std::move(group);
  query.returnData = true;
  query.returnAttributes = true;
  return query;
}

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

unsigned permissionBits(const fs::path& path) {
  struct stat info {};
  ::stat(path.c_str(), &info);
  return info.st_mode & 0777;
}

void execSQL(const fs::path& db, const std::string& sql, const Bytes* blob = nullptr) {
  sqlite3* handle = nullptr;
  ASSERT_EQ(sqlite3_open(db.c_str(), &handle), SQLITE_OK);
  sqlite3_stmt* statement = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(handle, sql.c_str(), -1, &statement, nullptr), SQLITE_OK);
  if (blob) {
    static const std::uint8_t none = 0;
    sqlite3_bind_blob(statement, 1, blob->empty() ? &none : blob->data(), static_cast<int>(blob->size()),
                      SQLITE_TRANSIENT);
  }
  EXPECT_EQ(sqlite3_step(statement), SQLITE_DONE);
  sqlite3_finalize(statement);
  sqlite3_close(handle);
}

Bytes storedSecret(const fs::path& db, const std::string& account) {
  sqlite3* handle = nullptr;
  sqlite3_open(db.c_str(), &handle);
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(handle, "SELECT secret FROM items WHERE account = ?1", -1, &statement, nullptr);
  sqlite3_bind_text(statement, 1, account.c_str(), -1, SQLITE_TRANSIENT);
  Bytes out;
  if (sqlite3_step(statement) == SQLITE_ROW) {
    const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement, 0));
    out.assign(data, data + sqlite3_column_bytes(statement, 0));
  }
  sqlite3_finalize(statement);
  sqlite3_close(handle);
  return out;
}

class KeychainTest : public ::testing::Test {
protected:
  void SetUp() override {
    folder = foundation::appHome() / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(folder);
    fs::create_directories(folder);
    configuration.databasePath = folder / "keychain.db";
    configuration.keyPath = folder / "keychain.key";
    configuration.defaultAccessGroup = "duduv";
    keychain = std::make_unique<Keychain>(configuration);
  }

  std::string readSecret(const KeychainQuery& query) {
    auto result = keychain->copyMatching(query);
    if (!result) {
      return "<status " + std::to_string(rawValue(result.error())) + ">";
    }
    const Bytes& data = result->at(0).valueData.value();
    return std::string(data.begin(), data.end());
  }

  fs::path folder;
  KeychainConfiguration configuration;
  std::unique_ptr<Keychain> keychain;
};

TEST(SecStatusTest, CarriesThePlatformNumbers) {
  EXPECT_EQ(rawValue(SecStatus::success), 0);
  EXPECT_EQ(rawValue(SecStatus::duplicateItem), -25299);
  EXPECT_EQ(rawValue(SecStatus::itemNotFound), -25300);
  EXPECT_EQ(rawValue(SecStatus::param), -50);
  EXPECT_EQ(rawValue(SecStatus::decode), -26275);
}

TEST_F(KeychainTest, RoundTripsSecretAndAttributes) {
  KeychainAttributes attributes = password("session", "token", "s3cr3t-\xe2\x82\xb9");
  attributes.accessible = Accessibility::afterFirstUnlock;
  ASSERT_EQ(keychain->add(attributes), SecStatus::success);

  auto result = keychain->copyMatching(itemQuery("session", "token"));
  ASSERT_TRUE(result.has_value());
  ASSERT_EQ(result->size(), 1u);
  const KeychainItem& item = result->front();
  EXPECT_EQ(item.valueData, bytes("s3cr3t-\xe2\x82\xb9"));
  EXPECT_EQ(item.service, "session");
  EXPECT_EQ(item.account, "token");
  EXPECT_EQ(item.accessGroup, "duduv");
  EXPECT_EQ(item.accessible, Accessibility::afterFirstUnlock);

  // A fresh keychain on the same files reads the same secret.
  keychain = std::make_unique<Keychain>(configuration);
  EXPECT_EQ(readSecret(itemQuery("session", "token")), "s3cr3t-\xe2\x82\xb9");
}

TEST_F(KeychainTest, ReturnsOnlyWhatTheQueryAsksFor) {
  ASSERT_EQ(keychain->add(password("s", "a", "secret")), SecStatus::success);
  KeychainQuery query = itemQuery("s", "a");
  query.returnData = false;
  auto attributesOnly = keychain->copyMatching(query);
  ASSERT_TRUE(attributesOnly.has_value());
  EXPECT_EQ(attributesOnly->front().account, "a");
  EXPECT_FALSE(attributesOnly->front().valueData.has_value());

  query.returnAttributes = false;
  query.returnData = true;
  auto dataOnly = keychain->copyMatching(query);
  ASSERT_TRUE(dataOnly.has_value());
  EXPECT_FALSE(dataOnly->front().account.has_value());
  EXPECT_EQ(dataOnly->front().valueData, bytes("secret"));
}

TEST_F(KeychainTest, ReportsDuplicateAndNotFound) {
  ASSERT_EQ(keychain->add(password("s", "a", "one")), SecStatus::success);
  EXPECT_EQ(keychain->add(password("s", "a", "two")), SecStatus::duplicateItem);
  EXPECT_EQ(readSecret(itemQuery("s", "a")), "one");

  const KeychainQuery missing = itemQuery("s", "nobody");
  EXPECT_EQ(keychain->copyMatching(missing).error(), SecStatus::itemNotFound);
  EXPECT_EQ(keychain->update(missing, password("s", "nobody", "x")), SecStatus::itemNotFound);
  EXPECT_EQ(keychain->remove(missing), SecStatus::itemNotFound);
}

TEST_F(KeychainTest, UpdateReplacesDataAndRenamesKeepingTheSecret) {
  ASSERT_EQ(keychain->add(password("s", "a", "first")), SecStatus::success);
  KeychainAttributes newData;
  newData.valueData = bytes("second");
  newData.accessible = Accessibility::afterFirstUnlock;
  ASSERT_EQ(keychain->update(itemQuery("s", "a"), newData), SecStatus::success);
  EXPECT_EQ(readSecret(itemQuery("s", "a")), "second");
  EXPECT_EQ(keychain->copyMatching(itemQuery("s", "a"))->front().accessible, Accessibility::afterFirstUnlock);

  KeychainAttributes rename;
  rename.account = "b";
  ASSERT_EQ(keychain->update(itemQuery("s", "a"), rename), SecStatus::success);
  EXPECT_EQ(keychain->copyMatching(itemQuery("s", "a")).error(), SecStatus::itemNotFound);
  EXPECT_EQ(readSecret(itemQuery("s", "b")), "second");
}

TEST_F(KeychainTest, UpdateThatWouldCollideChangesNothing) {
  ASSERT_EQ(keychain->add(password("s", "a", "alpha")), SecStatus::success);
  ASSERT_EQ(keychain->add(password("s", "b", "beta")), SecStatus::success);
  KeychainAttributes rename;
  rename.account = "b";
  rename.valueData = bytes("changed");
  EXPECT_EQ(keychain->update(itemQuery("s", "a"), rename), SecStatus::duplicateItem);
  EXPECT_EQ(readSecret(itemQuery("s", "a")), "alpha");
  EXPECT_EQ(readSecret(itemQuery("s", "b")), "beta");
}

TEST_F(KeychainTest, DeleteRemovesEveryMatchAndNothingElse) {
  ASSERT_EQ(keychain->add(password("one", "key", "1")), SecStatus::success);
  ASSERT_EQ(keychain->add(password("two", "key", "2")), SecStatus::success);
  ASSERT_EQ(keychain->add(password("one", "other", "3")), SecStatus::success);

  // No service in the query: every item of that account goes, whatever its service.
  KeychainQuery byAccount;
  byAccount.account = "key";
  EXPECT_EQ(keychain->remove(byAccount), SecStatus::success);
  EXPECT_EQ(keychain->copyMatching(itemQuery("one", "key")).error(), SecStatus::itemNotFound);
  EXPECT_EQ(keychain->copyMatching(itemQuery("two", "key")).error(), SecStatus::itemNotFound);
  EXPECT_EQ(readSecret(itemQuery("one", "other")), "3");
  EXPECT_EQ(keychain->remove(byAccount), SecStatus::itemNotFound);
}

TEST_F(KeychainTest, AccessGroupsIsolateItems) {
  ASSERT_EQ(keychain->add(password("s", "a", "group-one", "one")), SecStatus::success);
  ASSERT_EQ(keychain->add(password("s", "a", "group-two", "two")), SecStatus::success);
  ASSERT_EQ(keychain->add(password("s", "a", "default-group")), SecStatus::success);
  ASSERT_EQ(keychain->add(password("s", "a", "empty-group", "")), SecStatus::success);

  EXPECT_EQ(readSecret(itemQuery("s", "a", "one")), "group-one");
  EXPECT_EQ(readSecret(itemQuery("s", "a", "two")), "group-two");
  EXPECT_EQ(readSecret(itemQuery("s", "a", "duduv")), "default-group");
  EXPECT_EQ(readSecret(itemQuery("s", "a", "")), "empty-group");
  EXPECT_EQ(keychain->copyMatching(itemQuery("s", "a", "three")).error(), SecStatus::itemNotFound);
  EXPECT_EQ(keychain->remove(itemQuery("s", "a", "one")), SecStatus::success);
  EXPECT_EQ(readSecret(itemQuery("s", "a", "two")), "group-two");

  // Without a group the query spans every group, oldest item first.
  KeychainQuery all = itemQuery("s", "a");
  all.matchLimit = MatchLimit::all;
  auto items = keychain->copyMatching(all);
  ASSERT_TRUE(items.has_value());
  ASSERT_EQ(items->size(), 3u);
  EXPECT_EQ(items->at(0).accessGroup, "two");
  EXPECT_EQ(items->at(1).accessGroup, "duduv");
  EXPECT_EQ(items->at(2).accessGroup, "");
  EXPECT_EQ(readSecret(itemQuery("s", "a")), "group-two");
}

TEST_F(KeychainTest, TamperedValuesReadAsDecodeFailures) {
  struct Case {
    const char* name;
    std::function<void(Bytes& sealed, const Bytes& other)> damage;
  };
  const std::vector<Case> cases = {
      {"flipped ciphertext byte", [](Bytes& sealed, const Bytes&) { sealed.back() ^= 0x01; }},
      {"flipped nonce byte", [](Bytes& sealed, const Bytes&) { sealed[3] ^= 0x80; }},
      {"truncated", [](Bytes& sealed, const Bytes&) { sealed.resize(10); }},
      {"empty", [](Bytes& sealed, const Bytes&) { sealed.clear(); }},
      {"another item's value", [](Bytes& sealed, const Bytes& other) { sealed = other; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    keychain->remove(KeychainQuery{});
    ASSERT_EQ(keychain->add(password("s", "victim", "victim-secret")), SecStatus::success);
    ASSERT_EQ(keychain->add(password("s", "other", "other-secret")), SecStatus::success);
    Bytes sealed = storedSecret(configuration.databasePath, "victim");
    c.damage(sealed, storedSecret(configuration.databasePath, "other"));
    execSQL(configuration.databasePath, "UPDATE items SET secret = ?1 WHERE account = 'victim'", &sealed);

    EXPECT_EQ(keychain->copyMatching(itemQuery("s", "victim")).error(), SecStatus::decode);
    KeychainAttributes rename;
    rename.account = "renamed";
    EXPECT_EQ(keychain->update(itemQuery("s", "victim"), rename), SecStatus::decode);
    // Attributes stay readable and the untouched neighbour is fine.
    KeychainQuery attributesOnly = itemQuery("s", "victim");
    attributesOnly.returnData = false;
    EXPECT_TRUE(keychain->copyMatching(attributesOnly).has_value());
    EXPECT_EQ(readSecret(itemQuery("s", "other")), "other-secret");
  }
}

TEST_F(KeychainTest, AnotherKeyCannotReadTheItems) {
  ASSERT_EQ(keychain->add(password("s", "a", "secret")), SecStatus::success);
  KeychainConfiguration otherKey = configuration;
  otherKey.keyPath = folder / "other.key";
  Keychain stranger(otherKey);
  EXPECT_EQ(stranger.copyMatching(itemQuery("s", "a")).error(), SecStatus::decode);
}

TEST_F(KeychainTest, NoSecretInClearInAnyFileUnderTheHome) {
  const std::string first = "first-very-distinctive-secret-6f1c";
  const std::string second = "second-very-distinctive-secret-9d2e";
  ASSERT_EQ(keychain->add(password("s", "a", first)), SecStatus::success);
  ASSERT_EQ(keychain->add(password("s", "b", first)), SecStatus::success);
  KeychainAttributes change;
  change.valueData = bytes(second);
  ASSERT_EQ(keychain->update(itemQuery("s", "a"), change), SecStatus::success);
  ASSERT_EQ(keychain->remove(itemQuery("s", "b")), SecStatus::success);
  ASSERT_EQ(readSecret(itemQuery("s", "a")), second);

  auto scan = [&] {
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(foundation::appHome())) {
      if (!entry.is_regular_file()) {
        continue;
      }
      ++files;
      const std::string content = readFile(entry.path());
      EXPECT_EQ(content.find(first), std::string::npos) << entry.path();
      EXPECT_EQ(content.find(second), std::string::npos) << entry.path();
    }
    EXPECT_GE(files, 2);
  };
  scan();
  keychain.reset();
  scan();
}

TEST_F(KeychainTest, KeyAndDatabaseAreOwnerOnly) {
  ASSERT_EQ(keychain->add(password("s", "a", "secret")), SecStatus::success);
  EXPECT_EQ(permissionBits(configuration.keyPath), 0600u);
  EXPECT_EQ(permissionBits(configuration.databasePath), 0600u);
  EXPECT_EQ(fs::file_size(configuration.keyPath), 32u);
}

TEST_F(KeychainTest, MisshapenKeyFileIsReportedAndKept) {
  {
    std::ofstream out(configuration.keyPath, std::ios::binary);
    out << "short";
  }
  EXPECT_EQ(keychain->add(password("s", "a", "secret")), SecStatus::notAvailable);
  EXPECT_EQ(readFile(configuration.keyPath), "short");
}

TEST_F(KeychainTest, DamagedDatabaseIsSetAsideAndReplaced) {
  {
    std::ofstream out(configuration.databasePath, std::ios::binary);
    out << std::string(4096, 'x');
  }
  ASSERT_EQ(keychain->add(password("s", "a", "secret")), SecStatus::success);
  EXPECT_EQ(readSecret(itemQuery("s", "a")), "secret");
  const auto setAside = keychain->setAsideDatabases();
  ASSERT_EQ(setAside.size(), 1u);
  EXPECT_EQ(readFile(setAside.front()), std::string(4096, 'x'));
}

TEST_F(KeychainTest, SafeFromManyThreads) {
  constexpr int threadCount = 8;
  constexpr int perThread = 25;
  std::vector<std::thread> threads;
  std::atomic<int> failures{0};
  for (int t = 0; t < threadCount; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < perThread; ++i) {
        const std::string account = std::to_string(t) + "-" + std::to_string(i);
        if (keychain->add(password("s", account, "v" + account)) != SecStatus::success ||
            readSecret(itemQuery("s", account)) != "v" + account) {
          ++failures;
        }
      }
    });
  }
  for (auto& thread : threads) {
    thread.join();
  }
  EXPECT_EQ(failures.load(), 0);
  KeychainQuery all;
  all.matchLimit = MatchLimit::all;
  EXPECT_EQ(keychain->copyMatching(all)->size(), static_cast<std::size_t>(threadCount * perThread));
}

TEST(KeychainConfigurationTest, KeyFileLocationFollowsTheEnvironment) {
  unsetenv("DUDUV_KEYCHAIN_KEY_FILE");
  EXPECT_EQ(Keychain::defaultConfiguration().keyPath, foundation::appHome() / "keychain.key");
  EXPECT_EQ(Keychain::defaultConfiguration().databasePath, foundation::appHome() / "keychain.db");
  setenv("DUDUV_KEYCHAIN_KEY_FILE", "/somewhere/else.key", 1);
  EXPECT_EQ(Keychain::defaultConfiguration().keyPath, fs::path("/somewhere/else.key"));
  unsetenv("DUDUV_KEYCHAIN_KEY_FILE");
}

} // namespace
