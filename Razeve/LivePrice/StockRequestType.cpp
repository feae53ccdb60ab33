#include "Razeve/LivePrice/StockRequestType.h"

namespace razeve {

namespace {
std::size_t mix(std::size_t seed, std::size_t value) {
  return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

std::size_t setHash(const StockRequestKeys& keys) {
  // Order-free: each key's hash spread, then summed.
  std::size_t sum = keys.size();
  for (const auto& key : keys) {
    sum += mix(0x51ed270b27a1f1cdULL, key.hash());
  }
  return sum;
}

std::string keyLine(const char* verb, const StockRequestDataModel& key) {
  return std::string(verb) + key.stockSecurityID + " of type\n " + key.requestType.description();
}
} // namespace

std::optional<std::int8_t> StockRequestType::requestCode() const {
  switch (kind_) {
  case Kind::addScrips:
    return 12;
  case Kind::addMBPScrip:
    return 23;
  case Kind::addIndices:
    return 24;
  case Kind::deleteScrips:
    return 13;
  case Kind::deleteMBPScrip:
    return 25;
  case Kind::deleteIndices:
    return 28;
  case Kind::fetchOrders:
  case Kind::stopOrderBroadcast:
  case Kind::stopWatchlistBroadcast:
    break;
  }
  return std::nullopt;
}

std::string StockRequestType::description() const {
  std::string text;
  switch (kind_) {
  case Kind::addScrips:
  case Kind::addIndices:
    for (const auto& key : *keys()) {
      text += keyLine("subscribing to ", key);
    }
    return text;
  case Kind::deleteScrips:
  case Kind::deleteIndices:
    for (const auto& key : *keys()) {
      text += keyLine("unsubscribing to ", key);
    }
    return text;
  case Kind::addMBPScrip:
  case Kind::deleteMBPScrip:
    return keyLine("subscribing to ", *key());
  case Kind::fetchOrders:
    return "Order Broadcast Reqeust\n";
  case Kind::stopOrderBroadcast:
    return "Stop Order Broadcast Request\n";
  case Kind::stopWatchlistBroadcast:
    return "Stop Watchlist Broadcast Request\n";
  }
  return text;
}

std::size_t StockRequestType::hashValue() const {
  switch (kind_) {
  case Kind::addScrips:
  case Kind::deleteScrips:
    return mix(setHash(*keys()), 12);
  case Kind::addIndices:
  case Kind::deleteIndices:
    return mix(setHash(*keys()), 24);
  case Kind::addMBPScrip:
  case Kind::deleteMBPScrip:
    return mix(key()->hash(), 23);
  case Kind::fetchOrders:
  case Kind::stopOrderBroadcast:
  case Kind::stopWatchlistBroadcast:
    break;
  }
  return mix(0x2545f4914f6cdd1dULL, static_cast<std::size_t>(kind_));
}

} // namespace razeve
