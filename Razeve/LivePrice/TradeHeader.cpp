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
  cursor.read(t.stockLastTrade_)
      .read(t.tradeQuantity_)
      .read(t.volumeTraded_)
      .read(t.averageStockPrice_)
      .read(t.openInterest_)
      .read(t.lastTradeTime_)
      .read(t.lastUpdateTime_);
  if (!cursor.ok) {
    return std::nullopt;
  }
  return t;
}

foundation::Decimal TradeHeader::lastTradedPrice() const {
  return toDecimal(stockLastTrade_);
}

foundation::Decimal TradeHeader::avgPrice() const {
  return toDecimal(averageStockPrice_);
}

std::string TradeHeader::debugDescription() const {
  return "TradeHeader - LTP:" + floatDescription(stockLastTrade_) + "- Vol:" + std::to_string(volumeTraded_) +
         "- tradeQty:" + std::to_string(tradeQuantity_) + "- avgStockPrice:" + floatDescription(averageStockPrice_) +
         "- OI:" + std::to_string(openInterest_) + "- lastTrade:" + std::to_string(lastTradeTime_) +
         " - lastUpdate:" + std::to_string(lastUpdateTime_);
}

} // namespace razeve
