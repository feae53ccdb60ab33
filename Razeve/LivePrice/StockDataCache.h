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
    addValueReturningHolder(scripID, headerKey, std::move(value));
  }

  // As `addValue`, giving back the holder the packet went into. A found entry keeps its box: boxing the same
  // holder again would change nothing a reader can see.
  std::shared_ptr<ScripDataHolder> addValueReturningHolder(const Key& scripID, StockHeaderPacket headerKey,
                                                           ScripDataHolder::Packet value) {
    std::shared_ptr<ScripDataHolder> holder;
    {
      std::lock_guard lock(mutex);
      auto& box = cache[scripID];
      if (!box) {
        box = std::make_shared<CustomValue<std::shared_ptr<ScripDataHolder>>>(std::make_shared<ScripDataHolder>());
      }
      holder = box->value;
    }
    holder->addValueFor(headerKey, std::move(value));
    return holder;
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
