#include "bench/feed/FeedBenchData.h"

#include "sandbox/feed/BroadcastPackets.h"

#include <random>

namespace feedbench {

using namespace sandbox::feed;

namespace {

void appendEveryKind(BroadcastMessage& message, std::uint32_t id, float last) {
  const PacketHeader header{exchange_code::nseCash, id, 0};
  message.add(header, Trade{last, 25, 120000, last * 0.998f, 0, 1000, 1001});
  message.add(header, OHLC{last * 0.99f, last * 0.98f, last * 1.01f, last * 0.97f});
  message.add(header, Price{last});
  message.add(header, PreviousClose{last * 0.98f, 0});
  message.add(header, FiftyTwoWeek{last * 1.3f, last * 0.7f});
  message.add(header, TopBid{60000, 61000, 100, 90, last - 0.05f, last + 0.05f});
  message.add(header, CircuitLimits{last * 1.2f, last * 0.8f});
  MarketDepth depth;
  for (std::size_t level = 0; level < depth.levels.size(); ++level) {
    const float offset = 0.05f * static_cast<float>(level + 1);
    depth.levels[level] = DepthLevel{static_cast<std::uint32_t>(100 * (level + 1)),
                                     static_cast<std::uint32_t>(90 * (level + 1)),
                                     3,
                                     2,
                                     last - offset,
                                     last + offset};
  }
  message.add(header, depth);
}

} // namespace

Traffic generateTraffic(std::size_t scrips, std::size_t count, std::uint64_t seed) {
  std::mt19937_64 random(seed);
  std::uniform_int_distribution<std::size_t> pickScrip(0, scrips - 1);
  std::uniform_int_distribution<int> pickLength(4, 12);
  std::uniform_int_distribution<int> pickKind(0, 99);
  std::uniform_real_distribution<float> pickPrice(50.0f, 5000.0f);
  Traffic traffic;
  traffic.messages.reserve(count);
  for (std::size_t m = 0; m < count; ++m) {
    BroadcastMessage message;
    const int length = pickLength(random);
    for (int p = 0; p < length; ++p) {
      const auto id = firstScripId + static_cast<std::uint32_t>(pickScrip(random));
      const PacketHeader header{exchange_code::nseCash, id, 0};
      const float last = pickPrice(random);
      const int kind = pickKind(random);
      if (kind < 30) {
        message.add(header, Trade{last, 10, 5000, last * 0.999f, 0, 1000, 1001});
      } else if (kind < 50) {
        message.add(header, Price{last});
      } else if (kind < 65) {
        message.add(header, TopBid{50000, 52000, 100, 90, last - 0.05f, last + 0.05f});
      } else if (kind < 75) {
        message.add(header, OHLC{last * 0.99f, last * 0.98f, last * 1.01f, last * 0.97f});
      } else if (kind < 85) {
        MarketDepth depth;
        for (std::size_t level = 0; level < depth.levels.size(); ++level) {
          const float offset = 0.05f * static_cast<float>(level + 1);
          depth.levels[level] = DepthLevel{static_cast<std::uint32_t>(100 * (level + 1)),
                                           static_cast<std::uint32_t>(90 * (level + 1)),
                                           3,
                                           2,
                                           last - offset,
                                           last + offset};
        }
        message.add(header, depth);
      } else if (kind < 92) {
        const PacketHeader index{exchange_code::index, 900001 + static_cast<std::uint32_t>(id % 8), 0};
        message.add(index, Index{last * 10, last * 9.9f, last * 9.8f, last * 10.1f, last * 9.7f});
      } else if (kind < 96) {
        message.add(header, PreviousClose{last * 0.98f, 0});
      } else if (kind < 98) {
        message.add(header, FiftyTwoWeek{last * 1.3f, last * 0.7f});
      } else {
        message.add(header, CircuitLimits{last * 1.2f, last * 0.8f});
      }
      ++traffic.packets;
    }
    traffic.bytes += message.bytes.size();
    traffic.messages.push_back(std::move(message.bytes));
  }
  return traffic;
}

Traffic fullSnapshot(std::size_t scrips) {
  Traffic traffic;
  for (std::size_t s = 0; s < scrips; ++s) {
    BroadcastMessage message;
    appendEveryKind(message, firstScripId + static_cast<std::uint32_t>(s), 100.0f + static_cast<float>(s));
    traffic.packets += 8;
    traffic.bytes += message.bytes.size();
    traffic.messages.push_back(std::move(message.bytes));
  }
  return traffic;
}

} // namespace feedbench
