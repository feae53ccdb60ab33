// The latest packet of each kind per scrip, so a screen that starts to show a scrip gets what is known at once.
// Entries are never removed: not on logout, disconnection or unsubscribing.
#pragma once

#include "Razeve/LivePrice/ScripDataHolder.h"

#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace razeve {

template <class Key = std::string>
class StockDataCache {
public:
  StockDataCache() = default;

  // Files the packet in the scrip's holder (made on first use), replacing the packet of that kind.
  void addValue(const Key& scripID, StockHeaderPacket headerKey, ScripDataHolder::Packet value) {
    auto holder = retrieveValue(scripID);
    if (!holder) {
      holder = std::make_shared<ScripDataHolder>();
    }
    holder->addValueFor(headerKey, std::move(value));
    std::lock_guard lock(mutex);
    cache.insert_or_assign(scripID, std::make_shared<CustomValue<std::shared_ptr<ScripDataHolder>>>(holder));
  }

  // The scrip's holder, or null.
  std::shared_ptr<ScripDataHolder> retrieveValue(const Key& scripID) const {
    std::lock_guard lock(mutex);
    const auto found = cache.find(scripID);
    return found == cache.end() ? nullptr : found->second->value;
  }

  // The scrip's packet of that kind as a `Model`, or null.
  template <class Model>
  std::shared_ptr<const Model> retrieveHeaderFor(const Key& scripID, StockHeaderPacket headerKey) const {
    const auto holder = retrieveValue(scripID);
    return holder ? holder->template fetchValueFor<Model>(headerKey) : nullptr;
  }

private:
  mutable std::mutex mutex;
  std::unordered_map<Key, std::shared_ptr<CustomValue<std::shared_ptr<ScripDataHolder>>>> cache;
};

} // namespace razeve
