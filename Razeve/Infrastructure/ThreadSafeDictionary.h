// A keyed map shared between threads: reads run side by side, writes run one at a time, and a read made after a
// write (from any thread) sees it. Shared by reference; no operation copies the map out except `entries()`.
#pragma once

#include "platform/foundation/Mutex.h"

#include <functional>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace razeve {

template <class Key, class Value, class Hash = std::hash<Key>, class KeyEqual = std::equal_to<Key>>
class ThreadSafeDictionary {
public:
  explicit ThreadSafeDictionary(std::unordered_map<Key, Value, Hash, KeyEqual> dict = {})
      : dictionary_(std::move(dict)) {}
  ThreadSafeDictionary(const ThreadSafeDictionary&) = delete;
  ThreadSafeDictionary& operator=(const ThreadSafeDictionary&) = delete;

  /// The value under `key`, or nothing.
  template <class K>
  std::optional<Value> get(const K& key) const {
    foundation::SharedLock lock(mutex_);
    const auto it = dictionary_.find(key);
    if (it == dictionary_.end()) {
      return std::nullopt;
    }
    return it->second;
  }

  /// Stores `value` under `key`; nothing removes the key.
  void set(const Key& key, std::optional<Value> value) {
    foundation::LockGuard lock(mutex_);
    if (value) {
      dictionary_.insert_or_assign(key, std::move(*value));
    } else {
      dictionary_.erase(key);
    }
  }

  void removeAll() {
    foundation::LockGuard lock(mutex_);
    std::unordered_map<Key, Value, Hash, KeyEqual>().swap(dictionary_);
  }

  bool isEmpty() const {
    foundation::SharedLock lock(mutex_);
    return dictionary_.empty();
  }

  /// A copy of every entry, in the map's own order; later writes do not change it.
  std::vector<std::pair<Key, Value>> entries() const {
    foundation::SharedLock lock(mutex_);
    return {dictionary_.begin(), dictionary_.end()};
  }

private:
  mutable foundation::SharedMutex mutex_;
  std::unordered_map<Key, Value, Hash, KeyEqual> dictionary_ DUDUV_GUARDED_BY(mutex_);
};

} // namespace razeve
