#include "Razeve/LivePrice/ScripDataHolder.h"

#include "Razeve/LivePrice/IndexHeader.h"
#include "Razeve/LivePrice/PricePackets.h"
#include "Razeve/LivePrice/StatusPackets.h"
#include "Razeve/LivePrice/TradeHeader.h"

namespace razeve {

void ScripDataHolder::addValueFor(StockHeaderPacket identifier, Packet value) {
  const auto slot = static_cast<std::size_t>(identifier);
  if (slot >= kindCount) {
    return;
  }
  {
    foundation::LockGuard lock(mutex_);
    slots_[slot].swap(value);
  }
  // `value` now holds the replaced packet, released here outside the lock.
}

ScripDataHolder::Packet ScripDataHolder::packetFor(StockHeaderPacket identifier) const {
  const auto slot = static_cast<std::size_t>(identifier);
  if (slot >= kindCount) {
    return nullptr;
  }
  foundation::LockGuard lock(mutex_);
  return slots_[slot];
}

std::map<std::string, ScripDataHolder::Packet, std::less<>> ScripDataHolder::dictData() const {
  std::array<Packet, kindCount> copy;
  {
    foundation::LockGuard lock(mutex_);
    copy = slots_;
  }
  std::map<std::string, Packet, std::less<>> packets;
  for (std::size_t slot = 0; slot < kindCount; ++slot) {
    if (copy[slot]) {
      packets.emplace(rawValue(static_cast<StockHeaderPacket>(slot)), std::move(copy[slot]));
    }
  }
  return packets;
}

void ScripDataHolder::setDictData(const std::map<std::string, Packet, std::less<>>& packets) {
  for (const auto& [text, packet] : packets) {
    if (const auto kind = vevirir::fromRawValue<StockHeaderPacket>(text)) {
      addValueFor(*kind, packet);
    }
  }
}

std::shared_ptr<const TradeHeader> ScripDataHolder::tradeHeader() const {
  return fetchValueFor<TradeHeader>(StockHeaderPacket::trade);
}

std::shared_ptr<const PreviousCloseHeader> ScripDataHolder::pCloseHeader() const {
  return fetchValueFor<PreviousCloseHeader>(StockHeaderPacket::prevClose);
}

std::shared_ptr<const IndexHeader> ScripDataHolder::indexHeader() const {
  return fetchValueFor<IndexHeader>(StockHeaderPacket::index);
}

std::shared_ptr<const CircuitBreakerHeader> ScripDataHolder::circuitLimitHeader() const {
  return fetchValueFor<CircuitBreakerHeader>(StockHeaderPacket::circuitBreaker);
}

std::optional<foundation::Decimal> ScripDataHolder::ltp() const {
  const auto trade = tradeHeader();
  if (!trade) {
    return std::nullopt;
  }
  return trade->lastTradedPrice();
}

std::optional<foundation::Decimal> ScripDataHolder::pClose() const {
  const auto close = pCloseHeader();
  if (!close) {
    return std::nullopt;
  }
  return close->previousClose();
}

std::optional<NumberStyles::Diff<foundation::Decimal>> ScripDataHolder::ltpDiff() const {
  const auto last = ltp();
  if (!last) {
    return std::nullopt;
  }
  const auto close = pClose();
  if (!close) {
    return std::nullopt;
  }
  if (*close == foundation::Decimal()) {
    return diff(foundation::Decimal(), foundation::Decimal());
  }
  return diff(*close, *last);
}

} // namespace razeve
