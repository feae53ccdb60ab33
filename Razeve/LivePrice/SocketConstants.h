// The live feed's fixed values: the endpoints of the price and order connections per API environment, and the
// sizes of request and broadcast fields.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace razeve::SocketConstants {

namespace BroadcastURL {
namespace Watchlist {
inline constexpr std::string_view prod = "wss://feed.duduv.test";
inline constexpr std::string_view staging = "wss://feed-staging.duduv.test";
} // namespace Watchlist
namespace Orders {
inline constexpr std::string_view prod = "wss://orderfeed.duduv.test";
inline constexpr std::string_view staging = "wss://orderfeed-staging.duduv.test";
} // namespace Orders
} // namespace BroadcastURL

namespace Authenticatable {
inline constexpr std::uint16_t messageLength = 444;
} // namespace Authenticatable

namespace Requester {
inline constexpr std::int64_t clientIDSize = 30;
inline constexpr std::int64_t authTokenSize = 50;
inline constexpr std::int64_t scriptSetSize = 50;
inline constexpr std::int64_t scriptSize = 20;
inline constexpr std::int64_t broadcastHeaderSize = 11;
inline constexpr std::int64_t tradeHeaderSize = 37;
} // namespace Requester

/// The price connection's endpoint for the API client's environment: production's in production, staging's in
/// every other environment, "" with no environment (and then no connection is made).
std::string getWatchlistBroadcastUrlString();
/// The same for the order connection.
std::string getOrderBoradcastUrlString();

} // namespace razeve::SocketConstants
