// Writes a few valid price-broadcast messages into a folder, as seeds for broadcast_message_fuzz.
#include "sandbox/feed/BroadcastPackets.h"

#include <cstdio>
#include <fstream>
#include <string>

namespace feed = sandbox::feed;

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
    return 2;
  }
  const std::string folder = argv[1];
  auto write = [&](const std::string& name, const feed::BroadcastMessage& m) {
    std::ofstream out(folder + "/" + name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(m.bytes.data()), static_cast<std::streamsize>(m.bytes.size()));
  };
  const feed::PacketHeader reliance{.exchangeCode = feed::exchange_code::nseCash, .scripId = 2885};
  const feed::PacketHeader infyBse{.exchangeCode = feed::exchange_code::bseCash, .scripId = 500209};
  const feed::PacketHeader nifty{.exchangeCode = feed::exchange_code::index, .scripId = 13};
  const feed::PacketHeader future{.exchangeCode = feed::exchange_code::derivatives, .scripId = 35001};

  feed::BroadcastMessage prices;
  prices.add(reliance, feed::Trade{2450.5f, 10, 120000, 2441.25f, 0, 1718000000, 1718000001})
      .add(reliance, feed::PreviousClose{2430, 0})
      .add(reliance, feed::OHLC{2400, 2430, 2460, 2390})
      .add(infyBse, feed::Price{1520.75f})
      .add(infyBse, feed::FiftyTwoWeek{1900, 1300});
  write("prices", prices);

  feed::BroadcastMessage index;
  index.add(nifty, feed::Index{21450.5f, 21300, 21280.75f, 21500.25f, 21250}).marketStatus(nifty);
  write("index-and-status", index);

  feed::MarketDepth depth;
  for (std::size_t i = 0; i < depth.levels.size(); ++i) {
    const float step = 0.05f * static_cast<float>(i);
    depth.levels[i] = {static_cast<std::uint32_t>(100 * (i + 1)),
                       static_cast<std::uint32_t>(90 * (i + 1)),
                       static_cast<std::uint16_t>(i + 1),
                       static_cast<std::uint16_t>(i + 2),
                       2450.0f - step,
                       2450.5f + step};
  }
  feed::BroadcastMessage book;
  book.add(future, depth)
      .add(future, feed::TopBid{15000, 18000, 100, 50, 2450, 2450.5f})
      .add(future, feed::CircuitLimits{2695, 2205})
      .add(future, feed::Trade{2450.25f, 50, 900, 2449, 123456, 1, 2});
  write("order-book", book);

  // An unknown code between known ones, and a packet cut short at the end.
  feed::BroadcastMessage odd;
  const std::uint8_t extra[4] = {1, 2, 3, 4};
  odd.add(reliance, feed::Price{2451}).raw(reliance, 35, extra).add(reliance, feed::Price{2452});
  const auto cut = feed::BroadcastMessage().add(reliance, feed::Trade{}).bytes;
  odd.append(std::span(cut).first(20));
  write("unknown-and-cut", odd);
  return 0;
}
