// A keychain-backed JSON value with an in-memory cache, under `ZMStorageConstants`' service and access group. It
// never reports an error: a failed read or undecodable text is absent, a failed write is dropped, and the cache keeps
// the last value written either way.
#pragma once

#include "Vorara/Storage/StoredJSON.h"

#include "platform/foundation/JSONEncoder.h"

#include <mutex>
#include <optional>
#include <string>
#include <utility>

namespace vorara {

namespace detail {
/// The text under `key` with `ZMStorageConstants`' service and access group as they stand now; absent on any error.
std::optional<std::string> readCodableKeychainText(const std::string& key);
/// Saves `text` there (absent deletes the item); errors are dropped.
void writeCodableKeychainText(const std::string& key, const std::optional<std::string>& text);
} // namespace detail

/// An optional JSON value kept as one item (its data the JSON bytes) under `ZMStorageConstants`' service and access
/// group, both read at each keychain access.
template <class T>
class CodableKeychainStorage {
public:
  explicit CodableKeychainStorage(std::string key) : key_(std::move(key)) {}
  CodableKeychainStorage(const CodableKeychainStorage&) = delete;
  CodableKeychainStorage& operator=(const CodableKeychainStorage&) = delete;

  /// Text that does not decode as `T` reads as absent.
  std::optional<T> get() {
    std::lock_guard lock(mutex_);
    if (cachedValue_) {
      return cachedValue_;
    }
    if (auto text = detail::readCodableKeychainText(key_)) {
      if (auto decoded = detail::decodeStoredJSON<T>(*text)) {
        cachedValue_ = std::move(*decoded);
      }
    }
    return cachedValue_;
  }

  /// A value that fails to encode is not written, so the keychain keeps the previous one.
  void set(std::optional<T> newValue) {
    std::lock_guard lock(mutex_);
    cachedValue_ = std::move(newValue);
    if (!cachedValue_) {
      detail::writeCodableKeychainText(key_, std::nullopt);
      return;
    }
    if (auto encoded = foundation::JSONEncoder::encode(*cachedValue_)) {
      detail::writeCodableKeychainText(key_, *encoded);
    }
  }

  const std::string& key() const { return key_; }

private:
  std::string key_;
  std::optional<T> cachedValue_;
  std::mutex mutex_;
};

} // namespace vorara
