#include "sandbox/feed/PriceSimulator.h"

#include <algorithm>
#include <cmath>

namespace sandbox::feed {

namespace {

constexpr double circuitBand = 0.2;

std::uint8_t exchangeCodeOf(const std::string& exchange) {
  return exchange == "BSE" ? exchange_code::bseCash : exchange_code::nseCash;
}

} // namespace

PriceSimulator::PriceSimulator(const Fixtures& fixtures, std::uint64_t seed, MarketHours hours, TimeSource now)
    : hours_(hours), now_(std::move(now)), random_(seed), picker_(seed ^ 0x9E3779B97F4A7C15ULL) {
  for (const auto& scrip : fixtures.scrips) {
    Instrument i;
    i.exchange = scrip.exchange;
    i.tickSize = scrip.tickSize > 0 ? scrip.tickSize : 0.05;
    i.last = i.open = i.high = i.low = scrip.lastPrice;
    i.previousClose = scrip.previousClose;
    i.upper = roundToTick(scrip.previousClose * (1 + circuitBand), i.tickSize);
    i.lower = roundToTick(scrip.previousClose * (1 - circuitBand), i.tickSize);
    i.yearHigh = roundToTick(std::max(scrip.lastPrice, scrip.previousClose) * 1.35, i.tickSize);
    i.yearLow = roundToTick(std::min(scrip.lastPrice, scrip.previousClose) * 0.7, i.tickSize);
    instruments_[FeedKey{exchangeCodeOf(scrip.exchange), static_cast<std::uint32_t>(scrip.securityId)}] = i;
  }
  for (const auto& index : fixtures.indices) {
    Instrument i;
    i.isIndex = true;
    i.tickSize = 0.01;
    i.last = i.open = i.high = i.low = index.value;
    i.previousClose = index.previousClose;
    i.upper = index.previousClose * 1.5;
    i.lower = index.previousClose * 0.5;
    i.yearHigh = std::max(index.value, index.previousClose) * 1.2;
    i.yearLow = std::min(index.value, index.previousClose) * 0.8;
    instruments_[FeedKey{exchange_code::index, static_cast<std::uint32_t>(index.securityId)}] = i;
  }
}

double PriceSimulator::roundToTick(double value, double tick) const {
  return std::round(value / tick) * tick;
}

void PriceSimulator::setPriceListener(PriceListener l) {
  std::lock_guard lock(mutex_);
  listener_ = std::move(l);
}

MarketPhase PriceSimulator::phase() const {
  std::lock_guard lock(mutex_);
  if (phaseOverride_) {
    return *phaseOverride_;
  }
  const auto time = now_ ? now_() : std::chrono::system_clock::now();
  // Indian Standard Time is UTC+05:30, with no daylight saving.
  const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(time.time_since_epoch()).count() + 330;
  const auto minuteOfDay = static_cast<int>(((minutes % 1440) + 1440) % 1440);
  const auto days = (minutes - minuteOfDay) / 1440;
  // 1970-01-01 was a Thursday: day 2 after it is a Saturday.
  const auto weekday = ((days % 7) + 7) % 7;
  if (weekday == 2 || weekday == 3) {
    return MarketPhase::closed;
  }
  if (minuteOfDay >= hours_.openStart && minuteOfDay < hours_.closeStart) {
    return MarketPhase::open;
  }
  if (minuteOfDay >= hours_.preOpenStart && minuteOfDay < hours_.openStart) {
    return MarketPhase::preOpen;
  }
  return MarketPhase::closed;
}

void PriceSimulator::setPhase(std::optional<MarketPhase> p) {
  std::lock_guard lock(mutex_);
  phaseOverride_ = p;
}

double PriceSimulator::activity() const {
  std::lock_guard lock(mutex_);
  return tradingActivity_;
}

void PriceSimulator::setActivity(double value) {
  std::lock_guard lock(mutex_);
  tradingActivity_ = value >= 1 ? 1.0 : value > 0 ? value : 0.0; // NaN reads as 0
}

std::vector<FeedKey> PriceSimulator::step() {
  const MarketPhase current = phase();
  std::vector<FeedKey> picked;
  std::vector<std::pair<ScripKey, double>> moves;
  PriceListener told;
  {
    std::lock_guard lock(mutex_);
    const bool every = tradingActivity_ >= 1;
    picked.reserve(every ? instruments_.size() : 0);
    std::bernoulli_distribution trades(tradingActivity_);
    std::normal_distribution<double> walk(0.0, current == MarketPhase::open ? 0.002 : 0.0005);
    std::uniform_int_distribution<int> quantity(1, 500);
    for (auto& [key, i] : instruments_) {
      if (!every && !trades(picker_)) {
        continue;
      }
      picked.push_back(key);
      if (current == MarketPhase::closed) {
        continue;
      }
      const double moved = i.last * (1 + walk(random_));
      const double next = std::clamp(roundToTick(moved, i.tickSize), i.lower, i.upper);
      if (current == MarketPhase::open) {
        i.high = std::max(i.high, next);
        i.low = std::min(i.low, next);
        if (!i.isIndex) {
          i.lastQuantity = static_cast<std::uint16_t>(quantity(random_));
          i.volume += i.lastQuantity;
          i.turnover += next * i.lastQuantity;
        }
      } else {
        i.open = next;
        i.high = std::max(i.high, next);
        i.low = std::min(i.low, next);
      }
      i.yearHigh = std::max(i.yearHigh, next);
      i.yearLow = std::min(i.yearLow, next);
      if (next != i.last && !i.isIndex) {
        moves.push_back({ScripKey{i.exchange, key.securityId}, next});
      }
      i.last = next;
    }
    told = listener_;
  }
  if (told) {
    for (const auto& [key, price] : moves) {
      told(key, price);
    }
  }
  return picked;
}

bool PriceSimulator::knows(FeedKey key, StreamKind kind) const {
  std::lock_guard lock(mutex_);
  const auto found = instruments_.find(key);
  return found != instruments_.end() && found->second.isIndex == (kind == StreamKind::index);
}

std::optional<double> PriceSimulator::lastPrice(FeedKey key) const {
  std::lock_guard lock(mutex_);
  const auto found = instruments_.find(key);
  return found == instruments_.end() ? std::nullopt : std::optional<double>(found->second.last);
}

bool PriceSimulator::appendPackets(FeedKey key, StreamKind kind, BroadcastMessage& message) const {
  std::lock_guard lock(mutex_);
  const auto found = instruments_.find(key);
  if (found == instruments_.end() || found->second.isIndex != (kind == StreamKind::index)) {
    return false;
  }
  const Instrument& i = found->second;
  const PacketHeader header{key.exchangeCode, key.securityId, 0};
  const auto f = [](double v) { return static_cast<float>(v); };
  if (kind == StreamKind::index) {
    message.add(header, Index{f(i.last), f(i.open), f(i.previousClose), f(i.high), f(i.low)});
    message.add(header, FiftyTwoWeek{f(i.yearHigh), f(i.yearLow)});
    return true;
  }
  const double spread = i.tickSize;
  if (kind == StreamKind::depth) {
    MarketDepth depth;
    for (std::size_t level = 0; level < depth.levels.size(); ++level) {
      const double offset = spread * static_cast<double>(level + 1);
      depth.levels[level] =
          DepthLevel{static_cast<std::uint32_t>(100 * (level + 1)), static_cast<std::uint32_t>(90 * (level + 1)),
                     static_cast<std::uint16_t>(level + 2),         static_cast<std::uint16_t>(level + 1),
                     f(std::max(i.lower, i.last - offset)),         f(std::min(i.upper, i.last + offset))};
    }
    message.add(header, depth);
    return true;
  }
  const double average = i.volume > 0 ? i.turnover / i.volume : i.last;
  message.add(header, Trade{f(i.last), i.lastQuantity, i.volume, f(average), 0, 0, 0});
  message.add(header, OHLC{f(i.open), f(i.previousClose), f(i.high), f(i.low)});
  message.add(header, Price{f(i.last)});
  message.add(header, PreviousClose{f(i.previousClose), 0});
  message.add(header, FiftyTwoWeek{f(i.yearHigh), f(i.yearLow)});
  message.add(header, TopBid{i.volume / 2 + 900, i.volume / 2 + 1000, 100, 90, f(std::max(i.lower, i.last - spread)),
                             f(std::min(i.upper, i.last + spread))});
  message.add(header, CircuitLimits{f(i.upper), f(i.lower)});
  return true;
}

} // namespace sandbox::feed
