// Generated price-broadcast traffic for the feed benchmarks: multi-packet messages over a fixed set of scrips.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace feedbench {

struct Traffic {
  std::vector<std::vector<std::uint8_t>> messages;
  std::size_t packets = 0;
  std::size_t bytes = 0;
};

// `count` messages of 4 to 12 packets each over `scrips` NSE scrips (ids from 20001) and a few indices, in the mix
// a busy market shows: mostly trades, prices and top bids, some OHLC, depth and index packets, few statics.
Traffic generateTraffic(std::size_t scrips, std::size_t count, std::uint64_t seed = 7);

// Every packet kind of each of `scrips` scrips (ids from 20001) once: what a subscribed scrip's cache holds.
Traffic fullSnapshot(std::size_t scrips);

inline constexpr std::uint32_t firstScripId = 20001;

} // namespace feedbench
