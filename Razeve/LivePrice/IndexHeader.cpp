#include "Razeve/LivePrice/IndexHeader.h"

#include "Razeve/SharedUI/NumberConversions.h"

namespace razeve {

std::optional<IndexHeader> IndexHeader::fromData(std::span<const std::uint8_t> data) {
  if (data.size() < payloadSize) {
    return std::nullopt;
  }
  IndexHeader h;
  FieldCursor cursor(data);
  cursor.read(h.lastTradePrice_)
      .read(h.openPrice_)
      .read(h.closingPrice_)
      .read(h.highestPriceOfTheDay_)
      .read(h.lowestPriceOfTheDay_);
  if (!cursor.ok) {
    return std::nullopt;
  }
  return h;
}

foundation::Decimal IndexHeader::lastTradedPrice() const {
  return toDecimal(lastTradePrice_);
}
foundation::Decimal IndexHeader::previousClose() const {
  return toDecimal(closingPrice_);
}
foundation::Decimal IndexHeader::todayHigh() const {
  return toDecimal(highestPriceOfTheDay_);
}
foundation::Decimal IndexHeader::todayLow() const {
  return toDecimal(lowestPriceOfTheDay_);
}
foundation::Decimal IndexHeader::open() const {
  return toDecimal(openPrice_);
}

NumberStyles::Diff<foundation::Decimal> IndexHeader::ltpDiff() const {
  const foundation::Decimal close = previousClose();
  if (close == foundation::Decimal()) {
    return diff(foundation::Decimal(), foundation::Decimal());
  }
  return diff(close, lastTradedPrice());
}

std::string IndexHeader::debugDescription() const {
  return "IndexHeader - LTP" + floatDescription(lastTradePrice_) + " - OHLC " + floatDescription(openPrice_) + ", " +
         floatDescription(highestPriceOfTheDay_) + ", " + floatDescription(lowestPriceOfTheDay_) + ", " +
         floatDescription(closingPrice_);
}

} // namespace razeve
