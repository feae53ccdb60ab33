// A keychain-backed text property with an in-memory cache. It never reports an error: a failed read is absent, a
// failed write is dropped, and the cache keeps the last value written either way.
#pragma once

#include <mutex>
#include <optional>
#include <string>

namespace vorara {

/// Optional text kept as one generic-password item under its own service and access group.
class KeychainStorage {
public:
  /// Touches no keychain item. The access group is always sent, also when it is empty.
  KeychainStorage(std::string key, std::string service, std::string accessGroup);
  KeychainStorage(const KeychainStorage&) = delete;
  KeychainStorage& operator=(const KeychainStorage&) = delete;

  /// The cached value, else the keychain's; an absent value is never cached, so it is asked for again.
  std::optional<std::string> get();
  /// Caches `newValue`, then saves it (absent deletes the item).
  void set(std::optional<std::string> newValue);

  const std::string& key() const { return key_; }
  const std::string& service() const { return service_; }
  const std::string& accessGroup() const { return accessGroup_; }

private:
  std::string key_;
  std::optional<std::string> cachedValue_;
  std::string service_;
  std::string accessGroup_;
  std::mutex mutex_;
};

} // namespace vorara
