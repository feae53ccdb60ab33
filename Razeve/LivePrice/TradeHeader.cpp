#include "Razeve/LivePrice/TradeHeader.h"

#include "Razeve/SharedUI/NumberConversions.h"

namespace razeve {

std::optional<TradeHeader> TradeHeader::fromData(std::span<const std::uint8_t> data) {
  if (data.size() < payloadSize) {
    return std::nullopt;
  }
  TradeHeader t;
  FieldCursor cursor(data);
  // Wire order: quantity comes before volume.
  cursor.read(t.stockLastTrade)
      .read(t.tradeQuantity)
      .read(t.volumeTraded)
      .read(t.averageStockPrice)
      .read(t.openInterest)
      .read(t.lastTradeTime_)
      .read(t.lastUpdateTime);
  if (!cursor.ok) {
    return std::nullopt;
  }
  return t;
}

foundation::Decimal TradeHeader::lastTradedPrice() const {
  return toDecimal(stockLastTrade);
}

foundation::Decimal TradeHeader::avgPrice() const {
  return toDecimal(averageStockPrice);
}

std::string TradeHeader::debugDescription() const {
  return "TradeHeader - LTP:" + floatDescription(stockLastTrade) + "- Vol:" + std::to_string(volumeTraded) +
         "- tradeQty:" + std::to_string(tradeQuantity) + "- avgStockPrice:" + floatDescription(averageStockPrice) +
         "- OI:" + std::to_string(openInterest) + "- lastTrade:" + std::to_string(lastTradeTime_) +
         " - lastUpdate:" + std::to_string(lastUpdateTime);
}

} // namespace razeve
