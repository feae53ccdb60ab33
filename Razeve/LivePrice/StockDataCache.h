// The latest packet of each kind per scrip, so a screen that starts to show a scrip gets what is known at once.
// Entries are never removed: not on logout, disconnection or unsubscribing. Scrips are keyed by `CustomKey` boxes of
// their key, holders kept in `CustomValue` boxes.
#pragma once

#include "Razeve/LivePrice/ScripDataHolder.h"
#include "platform/foundation/Mutex.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace razeve {

template <class Key = std::string>
class StockDataCache {
public:
  StockDataCache() = default;

  /// Files the packet in the scrip's holder (made on first use), replacing the packet of that kind.
  void addValue(const Key& scripID, StockHeaderPacket headerKey, ScripDataHolder::Packet value) {
    addValueReturningHolder(scripID, headerKey, std::move(value));
  }

  /// As `addValue`, giving back the holder the packet went into. A found entry keeps its box: boxing the same
  /// holder again would change nothing a reader can see.
  std::shared_ptr<ScripDataHolder> addValueReturningHolder(const Key& scripID, StockHeaderPacket headerKey,
                                                           ScripDataHolder::Packet value) {
    std::shared_ptr<ScripDataHolder> holder;
    {
      foundation::LockGuard lock(mutex_);
      auto found = cache_.find(scripID);
      if (found == cache_.end()) {
        auto box = std::make_shared<Value>(std::make_shared<ScripDataHolder>());
        found = cache_.emplace(CustomKey<Key>(scripID), std::move(box)).first;
      }
      holder = found->second->value;
    }
    holder->addValueFor(headerKey, std::move(value));
    return holder;
  }

  /// The scrip's holder, or null.
  std::shared_ptr<ScripDataHolder> retrieveValue(const Key& scripID) const {
    foundation::LockGuard lock(mutex_);
    const auto found = cache_.find(scripID);
    return found == cache_.end() ? nullptr : found->second->value;
  }

  /// The scrip's packet of that kind as a `Model`, or null.
  template <class Model>
  std::shared_ptr<const Model> retrieveHeaderFor(const Key& scripID, StockHeaderPacket headerKey) const {
    const auto holder = retrieveValue(scripID);
    return holder ? holder->template fetchValueFor<Model>(headerKey) : nullptr;
  }

private:
  /// Hashes and compares boxed keys by their key; a plain key finds its box without being boxed.
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(const CustomKey<Key>& box) const { return box.hash(); }
    std::size_t operator()(const Key& key) const { return std::hash<Key>()(key); }
  };
  struct KeyEqual {
    using is_transparent = void;
    bool operator()(const CustomKey<Key>& a, const CustomKey<Key>& b) const { return a.key == b.key; }
    bool operator()(const Key& a, const CustomKey<Key>& b) const { return a == b.key; }
    bool operator()(const CustomKey<Key>& a, const Key& b) const { return a.key == b; }
  };
  using Value = CustomValue<std::shared_ptr<ScripDataHolder>>;

  mutable foundation::Mutex mutex_;
  std::unordered_map<CustomKey<Key>, std::shared_ptr<Value>, KeyHash, KeyEqual> cache_ DUDUV_GUARDED_BY(mutex_);
};

} // namespace razeve
