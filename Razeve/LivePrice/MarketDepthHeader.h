// The market-depth packet (message code 2): five order-book levels, each with a bid and an ask side.
#pragma once

#include "Razeve/LivePrice/StockHeaderPacket.h"

#include <vector>

namespace razeve {

/// One level (20 bytes, little-endian): 0 bid qty u32, 4 sell qty u32, 8 buy orders u16, 10 sell orders u16,
/// 12 bid price f32, 16 ask price f32. Never dispatched or filed on its own.
class MarketDepthHeader final : public StockModelBuildable {
public:
  static constexpr std::size_t payloadSize = 20;
  static std::optional<MarketDepthHeader> fromData(std::span<const std::uint8_t> data);

  StockHeaderPacket packetIdentifier() const override { return StockHeaderPacket::marketDepth; }
  std::string debugDescription() const override;

  std::uint32_t bidQuantity = 0;
  std::uint32_t sellQuantity = 0;
  std::uint16_t numberOfBuyOrders = 0;
  std::uint16_t numberOfSellOrders = 0;
  float bidPrice = 0;
  float sellPrice = 0;
};

/// The packet: five levels back to back (100 bytes), taken whole or not at all.
class MaximumBuyingPriceHeader final : public StockModelBuildable {
public:
  static constexpr std::size_t totalSizeInBytes() { return 100; }
  static std::optional<MaximumBuyingPriceHeader> fromData(std::span<const std::uint8_t> data);

  StockHeaderPacket packetIdentifier() const override { return StockHeaderPacket::maximumBuyingPrice; }
  std::string debugDescription() const override;

  std::vector<MarketDepthHeader> arrHeaders;
};

} // namespace razeve
