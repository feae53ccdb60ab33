// The last few distinct values stored, most recent first; the least recent is forgotten beyond the capacity. An
// entry is identified by its element's hash alone: two elements with equal hashes share one entry. Not thread-safe.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <list>
#include <unordered_map>
#include <vector>

namespace razeve {

template <class T, class Hash = std::hash<T>>
class MRUCache {
public:
  /// A negative capacity counts as 0, which keeps the cache empty.
  explicit MRUCache(long long capacity) : capacity(capacity < 0 ? 0 : static_cast<std::size_t>(capacity)) {}

  /// Stores `value` as the most recent entry, replacing the element of an entry with the same hash.
  void setValue(const T& value) {
    const auto key = Hash{}(value);
    if (const auto found = nodesDict_.find(key); found != nodesDict_.end()) {
      *found->second = value;
      list_.splice(list_.begin(), list_, found->second);
    } else {
      list_.push_front(value);
      nodesDict_.emplace(key, list_.begin());
    }
    dropBeyondCapacity();
  }

  /// Every element, most recent first.
  std::vector<T> getValues() const { return {list_.begin(), list_.end()}; }

  /// The elements at positions 0 through `index`, most recent first; all of them when `index` runs past the end,
  /// none when it is negative.
  std::vector<T> getValuesUpto(long long index) const {
    if (index < 0) {
      return {};
    }
    const auto count = std::min(list_.size(), static_cast<std::size_t>(index) + 1);
    return {list_.begin(), std::next(list_.begin(), static_cast<std::ptrdiff_t>(count))};
  }

  std::size_t objectsCount() const { return list_.size(); }

  void removeAllValues() {
    nodesDict_.clear();
    list_.clear();
  }

  const std::size_t capacity;

private:
  void dropBeyondCapacity() {
    while (list_.size() > capacity) {
      nodesDict_.erase(Hash{}(list_.back()));
      list_.pop_back();
    }
  }

  std::list<T> list_;
  std::unordered_map<std::size_t, typename std::list<T>::iterator> nodesDict_;
};

} // namespace razeve
