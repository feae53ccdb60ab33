// The index packet (message code 5): an index's last value and the day's open, previous close, high and low.
#pragma once

#include "Razeve/LivePrice/StockHeaderPacket.h"
#include "Razeve/SharedUI/NumberStyles.h"
#include "platform/foundation/Decimal.h"

namespace razeve {

/// Payload (20 bytes, little-endian f32): 0 last value, 4 open, 8 previous close, 12 high, 16 low.
class IndexHeader final : public StockModelBuildable {
public:
  static constexpr std::size_t payloadSize = 20;
  static std::optional<IndexHeader> fromData(std::span<const std::uint8_t> data);

  StockHeaderPacket packetIdentifier() const override { return StockHeaderPacket::index; }
  std::string debugDescription() const override;

  foundation::Decimal lastTradedPrice() const;
  foundation::Decimal previousClose() const;
  foundation::Decimal todayHigh() const;
  foundation::Decimal todayLow() const;
  foundation::Decimal open() const;

  /// The change from the previous close to the last value; a zero change when the previous close is 0.
  NumberStyles::Diff<foundation::Decimal> ltpDiff() const;

private:
  float lastTradePrice_ = 0;
  float openPrice_ = 0;
  float closingPrice_ = 0;
  float highestPriceOfTheDay_ = 0;
  float lowestPriceOfTheDay_ = 0;
};

} // namespace razeve
