// The market-status packet (message code 29), a bare signal, and the circuit-limit packet (message code 33).
#pragma once

#include "Razeve/LivePrice/StockHeaderPacket.h"
#include "platform/foundation/Decimal.h"

namespace razeve {

/// No fields; any payload, an empty one included, reads.
class MarketStatusHeader final : public StockModelBuildable {
public:
  static std::optional<MarketStatusHeader> fromData(std::span<const std::uint8_t> data);

  StockHeaderPacket packetIdentifier() const override { return StockHeaderPacket::marketStatus; }
  std::string debugDescription() const override;
};

/// Payload (8 bytes, little-endian f32): 0 upper limit, 4 lower limit.
class CircuitBreakerHeader final : public StockModelBuildable {
public:
  static constexpr std::size_t payloadSize = 8;
  static std::optional<CircuitBreakerHeader> fromData(std::span<const std::uint8_t> data);

  StockHeaderPacket packetIdentifier() const override { return StockHeaderPacket::circuitBreaker; }
  std::string debugDescription() const override;

  foundation::Decimal upperLimit() const;
  foundation::Decimal lowerLimit() const;

  float upperCircuitLimit = 0;
  float lowerCircuitLimit = 0;
};

} // namespace razeve
