// Simulated market data for the price broadcast: a seeded random walk per scrip within its circuit limits, trade
// volumes, five depth levels around the last price, index levels, and the market's phase from a clock. The trading
// activity is the chance that a key trades in one step: at 1 every key does, below it a seeded pick of them.
#pragma once

#include "sandbox/Fixtures.h"
#include "sandbox/feed/BroadcastPackets.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <vector>

namespace sandbox::feed {

enum class MarketPhase { preOpen, open, closed };

/// The trading day in Indian Standard Time, as minutes after midnight.
struct MarketHours {
  int preOpenStart = 9 * 60;
  int openStart = 9 * 60 + 15;
  int closeStart = 15 * 60 + 30;
};

/// What the feed streams for a key: the price packets of a scrip, its market depth, or an index.
enum class StreamKind { scrip, depth, index };

struct FeedKey {
  std::uint8_t exchangeCode = exchange_code::nseCash;
  std::uint32_t securityId = 0;
  auto operator<=>(const FeedKey&) const = default;
};

class PriceSimulator {
public:
  using TimeSource = std::function<std::chrono::system_clock::time_point()>;
  /// Hears every move of a scrip's last price (the order matcher fills at it).
  using PriceListener = std::function<void(const ScripKey&, double lastPrice)>;

  /// Every scrip and index of the fixtures, at their seed prices; `now` is the system clock when empty.
  PriceSimulator(const Fixtures& fixtures, std::uint64_t seed, MarketHours hours = {}, TimeSource now = {});

  void setPriceListener(PriceListener listener);

  /// The phase at the clock's time (or the one set).
  MarketPhase phase() const;
  void setPhase(std::optional<MarketPhase> phase);

  /// The chance, from 0 to 1, that a key (scrip or index) trades in one step; 1 unless set.
  double activity() const;
  void setActivity(double activity);

  /// Picks the keys that trade this step (every key at activity 1, else each with the activity's chance, from the
  /// seed) and moves their prices while the market is open (pre-open moves without trades; closed, nothing moves).
  /// Returns the keys picked, in order.
  std::vector<FeedKey> step();

  /// The packets of one key, back to back in one message; nothing for an unknown key.
  bool appendPackets(FeedKey key, StreamKind kind, BroadcastMessage& message) const;
  bool knows(FeedKey key, StreamKind kind) const;
  std::optional<double> lastPrice(FeedKey key) const;

private:
  struct Instrument {
    bool isIndex = false;
    std::string exchange;
    double tickSize = 0.05;
    double last = 0, open = 0, high = 0, low = 0, previousClose = 0;
    double upper = 0, lower = 0, yearHigh = 0, yearLow = 0;
    std::uint32_t volume = 0;
    std::uint16_t lastQuantity = 0;
    double turnover = 0;
  };

  double roundToTick(double value, double tick) const;

  mutable std::mutex mutex_;
  MarketHours hours_;
  TimeSource now_;
  std::optional<MarketPhase> phaseOverride_;
  std::mt19937_64 random_;
  /// Apart from `random_`, so the walk at activity 1 is the same as without picking.
  std::mt19937_64 picker_;
  double tradingActivity_ = 1.0;
  std::map<FeedKey, Instrument> instruments_;
  PriceListener listener_;
};

} // namespace sandbox::feed
