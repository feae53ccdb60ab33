// A keyed map shared between threads: reads run side by side, writes run one at a time, and a read made after a
// write (from any thread) sees it. Shared by reference; no operation copies the map out except `entries()`.
#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace razeve {

template <class Key, class Value, class Hash = std::hash<Key>, class KeyEqual = std::equal_to<Key>>
class ThreadSafeDictionary {
public:
  explicit ThreadSafeDictionary(std::unordered_map<Key, Value, Hash, KeyEqual> dict = {})
      : dictionary(std::move(dict)) {}
  ThreadSafeDictionary(const ThreadSafeDictionary&) = delete;
  ThreadSafeDictionary& operator=(const ThreadSafeDictionary&) = delete;

  // The value under `key`, or nothing.
  template <class K>
  std::optional<Value> get(const K& key) const {
    std::shared_lock lock(mutex);
    const auto it = dictionary.find(key);
    if (it == dictionary.end()) {
      return std::nullopt;
    }
    return it->second;
  }

  // Stores `value` under `key`; nothing removes the key.
  void set(const Key& key, std::optional<Value> value) {
    std::unique_lock lock(mutex);
    if (value) {
      dictionary.insert_or_assign(key, std::move(*value));
    } else {
      dictionary.erase(key);
    }
  }

  void removeAll() {
    std::unique_lock lock(mutex);
    std::unordered_map<Key, Value, Hash, KeyEqual>().swap(dictionary);
  }

  bool isEmpty() const {
    std::shared_lock lock(mutex);
    return dictionary.empty();
  }

  // A copy of every entry, in the map's own order; later writes do not change it.
  std::vector<std::pair<Key, Value>> entries() const {
    std::shared_lock lock(mutex);
    return {dictionary.begin(), dictionary.end()};
  }

private:
  mutable std::shared_mutex mutex;
  std::unordered_map<Key, Value, Hash, KeyEqual> dictionary;
};

} // namespace razeve
