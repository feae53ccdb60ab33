#include "Razeve/LivePrice/TopBidHeader.h"

namespace razeve {

std::optional<TopBidHeader> TopBidHeader::fromData(std::span<const std::uint8_t> data) {
  if (data.size() < payloadSize) {
    return std::nullopt;
  }
  TopBidHeader h;
  FieldCursor cursor(data);
  cursor.read(h.totalSellQuantity)
      .read(h.totalBuyQuantity)
      .read(h.topBidQuantity)
      .read(h.topAskQuantity)
      .read(h.topBidPrice)
      .read(h.topAskPrice);
  if (!cursor.ok) {
    return std::nullopt;
  }
  return h;
}

std::string TopBidHeader::debugDescription() const {
  return "TopBidHeader - TotalQty: buy:" + std::to_string(totalBuyQuantity) +
         " sell:" + std::to_string(totalSellQuantity) + "; TopQty bid:" + std::to_string(topBidQuantity) +
         " ask:" + std::to_string(topAskQuantity) + "; TopPrice bid:" + floatDescription(topBidPrice) +
         " ask:" + floatDescription(topAskPrice);
}

} // namespace razeve
