#include "Razeve/LivePrice/IndexHeader.h"

#include "Razeve/SharedUI/NumberConversions.h"

namespace razeve {

std::optional<IndexHeader> IndexHeader::fromData(std::span<const std::uint8_t> data) {
  if (data.size() < payloadSize) {
    return std::nullopt;
  }
  IndexHeader h;
  FieldCursor cursor(data);
  cursor.read(h.lastTradePrice)
      .read(h.openPrice)
      .read(h.closingPrice)
      .read(h.highestPriceOfTheDay)
      .read(h.lowestPriceOfTheDay);
  if (!cursor.ok) {
    return std::nullopt;
  }
  return h;
}

foundation::Decimal IndexHeader::lastTradedPrice() const {
  return toDecimal(lastTradePrice);
}
foundation::Decimal IndexHeader::previousClose() const {
  return toDecimal(closingPrice);
}
foundation::Decimal IndexHeader::todayHigh() const {
  return toDecimal(highestPriceOfTheDay);
}
foundation::Decimal IndexHeader::todayLow() const {
  return toDecimal(lowestPriceOfTheDay);
}
foundation::Decimal IndexHeader::open() const {
  return toDecimal(openPrice);
}

NumberStyles::Diff<foundation::Decimal> IndexHeader::ltpDiff() const {
  const foundation::Decimal close = previousClose();
  if (close == foundation::Decimal()) {
    return diff(foundation::Decimal(), foundation::Decimal());
  }
  return diff(close, lastTradedPrice());
}

std::string IndexHeader::debugDescription() const {
  return "IndexHeader - LTP" + floatDescription(lastTradePrice) + " - OHLC " + floatDescription(openPrice) + ", " +
         floatDescription(highestPriceOfTheDay) + ", " + floatDescription(lowestPriceOfTheDay) + ", " +
         floatDescription(closingPrice);
}

} // namespace razeve
