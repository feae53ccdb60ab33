#include "Razeve/LivePrice/PricePackets.h"

#include "Razeve/SharedUI/NumberConversions.h"

namespace razeve {

std::optional<OHLCHeader> OHLCHeader::fromData(std::span<const std::uint8_t> data) {
  if (data.size() < payloadSize) {
    return std::nullopt;
  }
  OHLCHeader h;
  FieldCursor cursor(data);
  cursor.read(h.openingPrice_).read(h.closingPrice_).read(h.highestPriceOfTheDay_).read(h.lowestPriceOfTheDay_);
  if (!cursor.ok) {
    return std::nullopt;
  }
  return h;
}

foundation::Decimal OHLCHeader::openPrice() const {
  return toDecimal(openingPrice_);
}
foundation::Decimal OHLCHeader::closePrice() const {
  return toDecimal(closingPrice_);
}
foundation::Decimal OHLCHeader::highestPriceOfDay() const {
  return toDecimal(highestPriceOfTheDay_);
}
foundation::Decimal OHLCHeader::lowestPriceOfDay() const {
  return toDecimal(lowestPriceOfTheDay_);
}

std::string OHLCHeader::debugDescription() const {
  return "OHLCHeader - O:" + floatDescription(openingPrice_) + " H:" + floatDescription(highestPriceOfTheDay_) +
         " L:" + floatDescription(lowestPriceOfTheDay_) + " C:" + floatDescription(closingPrice_);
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
  cursor.read(h.prevClose_).read(h.openInterestOfStock_);
  if (!cursor.ok) {
    return std::nullopt;
  }
  return h;
}

foundation::Decimal PreviousCloseHeader::previousClose() const {
  return toDecimal(prevClose_);
}

std::string PreviousCloseHeader::debugDescription() const {
  return "PreviousCloseHeader - pClose " + floatDescription(prevClose_) + "- openInterest" +
         floatDescription(openInterestOfStock_);
}

std::optional<FiftyTwoWeeksHighLowHeader> FiftyTwoWeeksHighLowHeader::fromData(std::span<const std::uint8_t> data) {
  if (data.size() < payloadSize) {
    return std::nullopt;
  }
  FiftyTwoWeeksHighLowHeader h;
  FieldCursor cursor(data);
  cursor.read(h.high_).read(h.low_);
  if (!cursor.ok) {
    return std::nullopt;
  }
  return h;
}

foundation::Decimal FiftyTwoWeeksHighLowHeader::highDecimal() const {
  return toDecimal(high_);
}
foundation::Decimal FiftyTwoWeeksHighLowHeader::lowDecimal() const {
  return toDecimal(low_);
}

std::string FiftyTwoWeeksHighLowHeader::debugDescription() const {
  // Low first, unlike the wire order.
  return "FiftyTwoWeeksHighLowHeader - " + floatDescription(low_) + "-" + floatDescription(high_);
}

} // namespace razeve
