#include "Razeve/LivePrice/PricePackets.h"

#include "Razeve/SharedUI/NumberConversions.h"

namespace razeve {

std::optional<OHLCHeader> OHLCHeader::fromData(std::span<const std::uint8_t> data) {
  if (data.size() < payloadSize) {
    return std::nullopt;
  }
  OHLCHeader h;
  FieldCursor cursor(data);
  cursor.read(h.openingPrice).read(h.closingPrice).read(h.highestPriceOfTheDay).read(h.lowestPriceOfTheDay);
  if (!cursor.ok) {
    return std::nullopt;
  }
  return h;
}

foundation::Decimal OHLCHeader::openPrice() const {
  return toDecimal(openingPrice);
}
foundation::Decimal OHLCHeader::closePrice() const {
  return toDecimal(closingPrice);
}
foundation::Decimal OHLCHeader::highestPriceOfDay() const {
  return toDecimal(highestPriceOfTheDay);
}
foundation::Decimal OHLCHeader::lowestPriceOfDay() const {
  return toDecimal(lowestPriceOfTheDay);
}

std::string OHLCHeader::debugDescription() const {
  return "OHLCHeader - O:" + floatDescription(openingPrice) + " H:" + floatDescription(highestPriceOfTheDay) +
         " L:" + floatDescription(lowestPriceOfTheDay) + " C:" + floatDescription(closingPrice);
}

std::optional<PriceHeader> PriceHeader::fromData(std::span<const std::uint8_t> data) {
  if (data.size() < payloadSize) {
    return std::nullopt;
  }
  PriceHeader h;
  FieldCursor cursor(data);
  cursor.read(h.lastTradePrice);
  if (!cursor.ok) {
    return std::nullopt;
  }
  return h;
}

std::string PriceHeader::debugDescription() const {
  return "PriceHeader - LTP = " + floatDescription(lastTradePrice);
}

std::optional<PreviousCloseHeader> PreviousCloseHeader::fromData(std::span<const std::uint8_t> data) {
  if (data.size() < payloadSize) {
    return std::nullopt;
  }
  PreviousCloseHeader h;
  FieldCursor cursor(data);
  cursor.read(h.prevClose).read(h.openInterestOfStock);
  if (!cursor.ok) {
    return std::nullopt;
  }
  return h;
}

foundation::Decimal PreviousCloseHeader::previousClose() const {
  return toDecimal(prevClose);
}

std::string PreviousCloseHeader::debugDescription() const {
  return "PreviousCloseHeader - pClose " + floatDescription(prevClose) + "- openInterest" +
         floatDescription(openInterestOfStock);
}

std::optional<FiftyTwoWeeksHighLowHeader> FiftyTwoWeeksHighLowHeader::fromData(std::span<const std::uint8_t> data) {
  if (data.size() < payloadSize) {
    return std::nullopt;
  }
  FiftyTwoWeeksHighLowHeader h;
  FieldCursor cursor(data);
  cursor.read(h.high).read(h.low);
  if (!cursor.ok) {
    return std::nullopt;
  }
  return h;
}

foundation::Decimal FiftyTwoWeeksHighLowHeader::highDecimal() const {
  return toDecimal(high);
}
foundation::Decimal FiftyTwoWeeksHighLowHeader::lowDecimal() const {
  return toDecimal(low);
}

std::string FiftyTwoWeeksHighLowHeader::debugDescription() const {
  // Low first, unlike the wire order.
  return "FiftyTwoWeeksHighLowHeader - " + floatDescription(low) + "-" + floatDescription(high);
}

} // namespace razeve
