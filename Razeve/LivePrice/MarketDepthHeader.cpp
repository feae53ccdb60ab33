#include "Razeve/LivePrice/MarketDepthHeader.h"

namespace razeve {

std::optional<MarketDepthHeader> MarketDepthHeader::fromData(std::span<const std::uint8_t> data) {
  if (data.size() < payloadSize) {
    return std::nullopt;
  }
  MarketDepthHeader h;
  FieldCursor cursor(data);
  cursor.read(h.bidQuantity)
      .read(h.sellQuantity)
      .read(h.numberOfBuyOrders)
      .read(h.numberOfSellOrders)
      .read(h.bidPrice)
      .read(h.sellPrice);
  if (!cursor.ok) {
    return std::nullopt;
  }
  return h;
}

std::string MarketDepthHeader::debugDescription() const {
  return "MarketDepthHeader - Bids = " + std::to_string(bidQuantity) + ", Sell = " + std::to_string(sellQuantity) +
         ", bidPrice = " + floatDescription(bidPrice) + ", sellPrice = " + floatDescription(sellPrice) +
         ", buyers = " + std::to_string(numberOfBuyOrders) + ", seller = " + std::to_string(numberOfSellOrders);
}

std::optional<MaximumBuyingPriceHeader> MaximumBuyingPriceHeader::fromData(std::span<const std::uint8_t> data) {
  constexpr std::size_t levelSize = totalSizeInBytes() / 5;
  if (data.size() < totalSizeInBytes()) {
    return std::nullopt;
  }
  MaximumBuyingPriceHeader h;
  h.arrHeaders.reserve(5);
  for (std::size_t i = 0; i < 5; ++i) {
    auto level = MarketDepthHeader::fromData(data.subspan(levelSize * i, levelSize));
    if (!level) {
      break;
    }
    h.arrHeaders.push_back(*level);
  }
  if (h.arrHeaders.size() != 5) {
    return std::nullopt;
  }
  return h;
}

std::string MaximumBuyingPriceHeader::debugDescription() const {
  return "MaximumBuyingPriceHeader " + std::to_string(arrHeaders.size());
}

} // namespace razeve
