#include "Razeve/LivePrice/SocketConstants.h"

#include "platform/networking/APIClient.h"

namespace razeve::SocketConstants {

namespace {

std::string pick(std::string_view prod, std::string_view staging) {
  const auto environment = networking::APIClient::getEnvironment();
  if (!environment) {
    return {};
  }
  return std::string(*environment == networking::APIClientEnvironment::production ? prod : staging);
}

} // namespace

std::string getWatchlistBroadcastUrlString() {
  return pick(BroadcastURL::Watchlist::prod, BroadcastURL::Watchlist::staging);
}

std::string getOrderBoradcastUrlString() {
  return pick(BroadcastURL::Orders::prod, BroadcastURL::Orders::staging);
}

} // namespace razeve::SocketConstants
