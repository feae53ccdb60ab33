#include "Razeve/LivePrice/StatusPackets.h"

#include "Razeve/SharedUI/NumberConversions.h"

namespace razeve {

std::optional<MarketStatusHeader> MarketStatusHeader::fromData(std::span<const std::uint8_t>) {
  return MarketStatusHeader();
}

std::string MarketStatusHeader::debugDescription() const {
  return "MarketStatusHeader " + std::string(rawValue(packetIdentifier()));
}

std::optional<CircuitBreakerHeader> CircuitBreakerHeader::fromData(std::span<const std::uint8_t> data) {
  if (data.size() < payloadSize) {
    return std::nullopt;
  }
  CircuitBreakerHeader h;
  FieldCursor cursor(data);
  cursor.read(h.upperCircuitLimit).read(h.lowerCircuitLimit);
  if (!cursor.ok) {
    return std::nullopt;
  }
  return h;
}

foundation::Decimal CircuitBreakerHeader::upperLimit() const {
  return toDecimal(upperCircuitLimit);
}
foundation::Decimal CircuitBreakerHeader::lowerLimit() const {
  return toDecimal(lowerCircuitLimit);
}

std::string CircuitBreakerHeader::debugDescription() const {
  return "CircuitBreakerHeader - " + std::string(rawValue(packetIdentifier())) + "-" +
         floatDescription(lowerCircuitLimit) + "-" + floatDescription(upperCircuitLimit) + "/";
}

} // namespace razeve
