// Generic-password keychain items: add, copy-matching, update and delete with the phone platform's status codes.
// Items live in an SQLite file under the app home; every secret is sealed with a key kept in an owner-only file.
#pragma once

#include <cstdint>
#include <expected>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace security {

/// Result codes, with the platform's numeric values.
enum class SecStatus : std::int32_t {
  success = 0,
  unimplemented = -4,
  io = -36,
  param = -50,
  allocate = -108,
  notAvailable = -25291,
  duplicateItem = -25299,
  itemNotFound = -25300,
  decode = -26275,
};

constexpr std::int32_t rawValue(SecStatus status) {
  return static_cast<std::int32_t>(status);
}

enum class ItemClass { genericPassword };

/// When an item may be read. Stored and reported; this stand-in has no locked state, so it gates nothing.
enum class Accessibility {
  whenUnlocked,
  afterFirstUnlock,
  whenPasscodeSetThisDeviceOnly,
  whenUnlockedThisDeviceOnly,
  afterFirstUnlockThisDeviceOnly,
};

enum class MatchLimit { one, all };

using Bytes = std::vector<std::uint8_t>;

/// Which items an operation applies to. An absent attribute matches every value of it.
struct KeychainQuery {
  ItemClass itemClass = ItemClass::genericPassword;
  std::optional<std::string> service;
  std::optional<std::string> account;
  std::optional<std::string> accessGroup;
  MatchLimit matchLimit = MatchLimit::one;
  bool returnAttributes = false;
  bool returnData = false;
};

/// The attributes of a new item (`add`) or the changes to matching items (`update`).
/// On add, an absent service or account is stored as the empty text, an absent access group as the
/// keychain's default group, an absent accessibility as `whenUnlocked` and absent data as no bytes.
struct KeychainAttributes {
  ItemClass itemClass = ItemClass::genericPassword;
  std::optional<std::string> service;
  std::optional<std::string> account;
  std::optional<std::string> accessGroup;
  std::optional<Accessibility> accessible;
  std::optional<Bytes> valueData;
};

/// One result of `copyMatching`: the attributes when asked for, the data when asked for.
struct KeychainItem {
  std::optional<std::string> service;
  std::optional<std::string> account;
  std::optional<std::string> accessGroup;
  std::optional<Accessibility> accessible;
  std::optional<Bytes> valueData;
};

struct KeychainConfiguration {
  std::filesystem::path databasePath;
  std::filesystem::path keyPath;
  /// The group an item added without one joins.
  std::string defaultAccessGroup;
};

class Keychain {
public:
  /// `keychain.db` under the app home; the key in `$DUDUV_KEYCHAIN_KEY_FILE` when set, else `keychain.key` beside
  /// the database; default access group "duduv".
  static KeychainConfiguration defaultConfiguration();
  /// The process-wide keychain, opened with `defaultConfiguration()` on first use.
  static Keychain& shared();

  /// Opens lazily: the files are created or read on the first operation. Safe to use from any thread.
  explicit Keychain(KeychainConfiguration configuration);
  ~Keychain();
  Keychain(const Keychain&) = delete;
  Keychain& operator=(const Keychain&) = delete;

  /// `duplicateItem` when an item with the same class, service, account and group exists.
  SecStatus add(const KeychainAttributes& attributes);
  /// The matching items, oldest first (at most one with `MatchLimit::one`); `itemNotFound` when none match,
  /// `decode` when a requested secret fails its integrity check.
  std::expected<std::vector<KeychainItem>, SecStatus> copyMatching(const KeychainQuery& query);
  /// Applies `changes` to every matching item; `itemNotFound` when none match, `duplicateItem` when a change
  /// would make two items collide (then nothing changes).
  SecStatus update(const KeychainQuery& query, const KeychainAttributes& changes);
  /// Deletes every matching item; `itemNotFound` when none match.
  SecStatus remove(const KeychainQuery& query);

  /// Database files found damaged on opening and moved aside (a fresh database replaced each).
  std::vector<std::filesystem::path> setAsideDatabases() const;

private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

} // namespace security
