// Writes price-broadcast messages as the broadcast service sends them: packets of an 11-byte header and a payload,
// several to one message, little-endian, prices as 32-bit floats in rupees. The price simulator sends what these
// build, and tests build messages from values with them to decode them back. Header-only: no link needed.
// A length byte above 127 reads as 0 and a packet must carry at least one payload byte (a declared length of 11
// ends a message), so the market-status signal carries one zero byte.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace sandbox::feed {

// Message codes of the packet header's last byte.
namespace message_code {
inline constexpr std::uint8_t trade = 1;
inline constexpr std::uint8_t marketDepth = 2;
inline constexpr std::uint8_t ohlc = 3;
inline constexpr std::uint8_t index = 5;
inline constexpr std::uint8_t topBid = 6;
inline constexpr std::uint8_t marketStatus = 29;
inline constexpr std::uint8_t price = 30;
inline constexpr std::uint8_t previousClose = 32;
inline constexpr std::uint8_t circuitLimits = 33;
inline constexpr std::uint8_t fiftyTwoWeek = 36;
} // namespace message_code

// Exchange codes of the header's first byte (the subscription packets use the same).
namespace exchange_code {
inline constexpr std::uint8_t index = 0;
inline constexpr std::uint8_t nseCash = 1;
inline constexpr std::uint8_t derivatives = 2;
inline constexpr std::uint8_t bseCash = 4;
} // namespace exchange_code

inline constexpr std::size_t headerSize = 11;

struct PacketHeader {
  std::uint8_t exchangeCode = exchange_code::nseCash;
  std::uint32_t scripId = 0;
  std::uint32_t scripIdTwo = 0;
};

struct Trade {
  float lastPrice = 0;
  std::uint16_t tradeQuantity = 0;
  std::uint32_t volume = 0;
  float averagePrice = 0;
  std::int32_t openInterest = 0;
  std::int32_t lastTradeTime = 0;
  std::int32_t lastUpdateTime = 0;
};
struct OHLC {
  float open = 0, close = 0, high = 0, low = 0;
};
struct Price {
  float lastPrice = 0;
};
struct PreviousClose {
  float previousClose = 0;
  float openInterest = 0;
};
struct FiftyTwoWeek {
  float high = 0, low = 0;
};
struct Index {
  float last = 0, open = 0, previousClose = 0, high = 0, low = 0;
};
struct TopBid {
  std::uint32_t totalSellQuantity = 0, totalBuyQuantity = 0, topBidQuantity = 0, topAskQuantity = 0;
  float topBidPrice = 0, topAskPrice = 0;
};
struct DepthLevel {
  std::uint32_t bidQuantity = 0, askQuantity = 0;
  std::uint16_t buyOrders = 0, sellOrders = 0;
  float bidPrice = 0, askPrice = 0;
};
struct MarketDepth {
  std::array<DepthLevel, 5> levels{};
};
struct CircuitLimits {
  float upper = 0, lower = 0;
};

/// Payload bytes of one packet, header not included.
class PayloadWriter {
public:
  PayloadWriter& u8(std::uint8_t v) {
    bytes.push_back(v);
    return *this;
  }
  PayloadWriter& u16(std::uint16_t v) { return little(v, 2); }
  PayloadWriter& u32(std::uint32_t v) { return little(v, 4); }
  PayloadWriter& i32(std::int32_t v) { return little(static_cast<std::uint32_t>(v), 4); }
  PayloadWriter& f32(float v) { return little(std::bit_cast<std::uint32_t>(v), 4); }
  std::vector<std::uint8_t> bytes;

private:
  PayloadWriter& little(std::uint64_t v, std::size_t width) {
    for (std::size_t i = 0; i < width; ++i) {
      bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    return *this;
  }
};

/// 26 bytes.
inline std::vector<std::uint8_t> payload(const Trade& t) {
  return PayloadWriter()
      .f32(t.lastPrice)
      .u16(t.tradeQuantity)
      .u32(t.volume)
      .f32(t.averagePrice)
      .i32(t.openInterest)
      .i32(t.lastTradeTime)
      .i32(t.lastUpdateTime)
      .bytes;
}
/// 16 bytes: open, close, high, low.
inline std::vector<std::uint8_t> payload(const OHLC& o) {
  return PayloadWriter().f32(o.open).f32(o.close).f32(o.high).f32(o.low).bytes;
}
/// 4 bytes.
inline std::vector<std::uint8_t> payload(const Price& p) {
  return PayloadWriter().f32(p.lastPrice).bytes;
}
/// 8 bytes.
inline std::vector<std::uint8_t> payload(const PreviousClose& p) {
  return PayloadWriter().f32(p.previousClose).f32(p.openInterest).bytes;
}
/// 8 bytes: high, low.
inline std::vector<std::uint8_t> payload(const FiftyTwoWeek& w) {
  return PayloadWriter().f32(w.high).f32(w.low).bytes;
}
/// 20 bytes: last, open, previous close, high, low.
inline std::vector<std::uint8_t> payload(const Index& i) {
  return PayloadWriter().f32(i.last).f32(i.open).f32(i.previousClose).f32(i.high).f32(i.low).bytes;
}
/// 24 bytes; the sell total comes before the buy total.
inline std::vector<std::uint8_t> payload(const TopBid& t) {
  return PayloadWriter()
      .u32(t.totalSellQuantity)
      .u32(t.totalBuyQuantity)
      .u32(t.topBidQuantity)
      .u32(t.topAskQuantity)
      .f32(t.topBidPrice)
      .f32(t.topAskPrice)
      .bytes;
}
/// 20 bytes.
inline std::vector<std::uint8_t> payload(const DepthLevel& l) {
  return PayloadWriter()
      .u32(l.bidQuantity)
      .u32(l.askQuantity)
      .u16(l.buyOrders)
      .u16(l.sellOrders)
      .f32(l.bidPrice)
      .f32(l.askPrice)
      .bytes;
}
/// 100 bytes: five levels back to back.
inline std::vector<std::uint8_t> payload(const MarketDepth& d) {
  std::vector<std::uint8_t> out;
  out.reserve(100);
  for (const auto& level : d.levels) {
    const auto bytes = payload(level);
    out.insert(out.end(), bytes.begin(), bytes.end());
  }
  return out;
}
/// 8 bytes: upper, lower.
inline std::vector<std::uint8_t> payload(const CircuitLimits& c) {
  return PayloadWriter().f32(c.upper).f32(c.lower).bytes;
}

inline constexpr std::uint8_t messageCode(const Trade&) {
  return message_code::trade;
}
inline constexpr std::uint8_t messageCode(const OHLC&) {
  return message_code::ohlc;
}
inline constexpr std::uint8_t messageCode(const Price&) {
  return message_code::price;
}
inline constexpr std::uint8_t messageCode(const PreviousClose&) {
  return message_code::previousClose;
}
inline constexpr std::uint8_t messageCode(const FiftyTwoWeek&) {
  return message_code::fiftyTwoWeek;
}
inline constexpr std::uint8_t messageCode(const Index&) {
  return message_code::index;
}
inline constexpr std::uint8_t messageCode(const TopBid&) {
  return message_code::topBid;
}
inline constexpr std::uint8_t messageCode(const MarketDepth&) {
  return message_code::marketDepth;
}
inline constexpr std::uint8_t messageCode(const CircuitLimits&) {
  return message_code::circuitLimits;
}

/// One message of packets back to back.
class BroadcastMessage {
public:
  /// A packet whose header declares its true length (11 + payload size).
  template <class Packet>
  BroadcastMessage& add(const PacketHeader& header, const Packet& packet) {
    const auto bytes = payload(packet);
    return raw(header, messageCode(packet), bytes);
  }
  /// The market-status signal: a header and no payload would declare 11 bytes, which ends a message, so it carries
  /// one zero byte.
  BroadcastMessage& marketStatus(const PacketHeader& header) {
    const std::uint8_t filler = 0;
    return raw(header, message_code::marketStatus, std::span(&filler, 1));
  }
  /// Any code and payload; the declared length is 11 + payload size unless `declaredLength` says otherwise.
  BroadcastMessage& raw(const PacketHeader& header, std::uint8_t msgCode, std::span<const std::uint8_t> body,
                        int declaredLength = -1) {
    const std::size_t length =
        declaredLength >= 0 ? static_cast<std::size_t>(declaredLength) : headerSize + body.size();
    PayloadWriter h;
    h.u8(header.exchangeCode)
        .u32(header.scripId)
        .u32(header.scripIdTwo)
        .u8(static_cast<std::uint8_t>(length))
        .u8(msgCode);
    bytes.insert(bytes.end(), h.bytes.begin(), h.bytes.end());
    bytes.insert(bytes.end(), body.begin(), body.end());
    ++packets;
    return *this;
  }
  /// Bytes appended as they are (a tail, garbage).
  BroadcastMessage& append(std::span<const std::uint8_t> tail) {
    bytes.insert(bytes.end(), tail.begin(), tail.end());
    return *this;
  }

  std::vector<std::uint8_t> bytes;
  /// Packets added (bytes appended as they are not counted).
  std::size_t packets = 0;
};

} // namespace sandbox::feed
