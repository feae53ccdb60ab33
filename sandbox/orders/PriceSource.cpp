#include "sandbox/orders/PriceSource.h"

namespace sandbox {

FixturePriceSource::FixturePriceSource(const Fixtures& fixtures) {
  for (const auto& scrip : fixtures.scrips) {
    prices_[{scrip.exchange, scrip.securityId}] = scrip.lastPrice;
  }
}

std::optional<double> FixturePriceSource::lastPrice(const ScripKey& key) const {
  std::lock_guard lock(mutex_);
  const auto it = prices_.find({key.exchange, key.securityId});
  if (it == prices_.end()) {
    return std::nullopt;
  }
  return it->second;
}

void FixturePriceSource::addPriceListener(PriceListener listener) {
  std::lock_guard lock(mutex_);
  listeners_.push_back(std::move(listener));
}

bool FixturePriceSource::setPrice(const ScripKey& key, double lastPrice) {
  std::vector<PriceListener> listeners;
  {
    std::lock_guard lock(mutex_);
    const auto it = prices_.find({key.exchange, key.securityId});
    if (it == prices_.end()) {
      return false;
    }
    it->second = lastPrice;
    listeners = listeners_;
  }
  for (const auto& listener : listeners) {
    listener(key, lastPrice);
  }
  return true;
}

} // namespace sandbox
