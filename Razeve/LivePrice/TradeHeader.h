// The trade packet (message code 1): the latest trade of a scrip.
#pragma once

#include "Razeve/LivePrice/StockHeaderPacket.h"
#include "platform/foundation/Decimal.h"

namespace razeve {

/// Payload (26 bytes, little-endian): 0 last price f32, 4 trade quantity u16, 6 volume u32, 10 average price f32,
/// 14 open interest i32, 18 last trade time i32, 22 last update time i32.
class TradeHeader final : public StockModelBuildable {
public:
  static constexpr std::size_t payloadSize = 26;
  /// Nothing for fewer than 26 bytes; bytes after the 26th are ignored.
  static std::optional<TradeHeader> fromData(std::span<const std::uint8_t> data);

  StockHeaderPacket packetIdentifier() const override { return StockHeaderPacket::trade; }
  std::string debugDescription() const override;

  std::int32_t lastTradeTime() const { return lastTradeTime_; }
  foundation::Decimal lastTradedPrice() const;
  foundation::Decimal avgPrice() const;
  foundation::Decimal avgStockPrice() const { return avgPrice(); }
  std::int64_t volume() const { return static_cast<std::int64_t>(volumeTraded_); }
  std::int64_t openInterestVal() const { return static_cast<std::int64_t>(openInterest_); }

private:
  float stockLastTrade_ = 0;
  std::uint32_t volumeTraded_ = 0;
  std::uint16_t tradeQuantity_ = 0;
  float averageStockPrice_ = 0;
  std::int32_t openInterest_ = 0;
  std::int32_t lastTradeTime_ = 0;
  std::int32_t lastUpdateTime_ = 0;
};

} // namespace razeve
