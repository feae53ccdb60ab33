// Where the order matcher reads last prices and learns of price moves. The fixture source serves the seed prices
// and moves them when told (tests, or a price simulator driving it).
#pragma once

#include "sandbox/Fixtures.h"

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace sandbox {

class PriceSource {
public:
  using PriceListener = std::function<void(const ScripKey&, double lastPrice)>;

  virtual ~PriceSource() = default;
  /// Nothing for a scrip the source does not know.
  virtual std::optional<double> lastPrice(const ScripKey& key) const = 0;
  /// `listener` hears every later price move, on the thread that made it.
  virtual void addPriceListener(PriceListener listener) = 0;
};

class FixturePriceSource final : public PriceSource {
public:
  explicit FixturePriceSource(const Fixtures& fixtures);

  std::optional<double> lastPrice(const ScripKey& key) const override;
  void addPriceListener(PriceListener listener) override;

  /// Moves a known scrip's price and tells the listeners; false (and nothing told) for an unknown scrip.
  bool setPrice(const ScripKey& key, double lastPrice);

private:
  using Key = std::pair<std::string, std::int64_t>;
  mutable std::mutex mutex_;
  std::map<Key, double> prices_;
  std::vector<PriceListener> listeners_;
};

} // namespace sandbox
