// The top-bid packet (message code 6): best bid and ask with the order book's total quantities.
#pragma once

#include "Razeve/LivePrice/StockHeaderPacket.h"

namespace razeve {

/// Payload (24 bytes, little-endian): 0 total sell qty u32, 4 total buy qty u32, 8 top bid qty u32, 12 top ask
/// qty u32, 16 top bid price f32, 20 top ask price f32.
class TopBidHeader final : public StockModelBuildable {
public:
  static constexpr std::size_t payloadSize = 24;
  static std::optional<TopBidHeader> fromData(std::span<const std::uint8_t> data);

  StockHeaderPacket packetIdentifier() const override { return StockHeaderPacket::topBid; }
  std::string debugDescription() const override;

  std::uint32_t totalSellQuantity = 0;
  std::uint32_t totalBuyQuantity = 0;
  std::uint32_t topBidQuantity = 0;
  std::uint32_t topAskQuantity = 0;
  float topBidPrice = 0;
  float topAskPrice = 0;
};

} // namespace razeve
