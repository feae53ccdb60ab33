#include "Vevirir/Watchlist/WatchlistAPIRouter.h"

#include "Vevirir/Common/APIConstants.h"
#include "Vevirir/Common/APIHosts.h"

namespace vevirir {

using networking::APIRequestType;

std::string WatchlistAPIRouter::endpoint() const {
  using Paths = APIConstants::ViewWatchlist;
  if (const auto* stocks = std::get_if<FetchWatchListStocks>(&value_)) {
    return api_path::format(Paths::fetchStocksInWatchlist, {stocks->watchlistID});
  }
  if (const auto* movers = std::get_if<MarketMoverStockList>(&value_)) {
    return api_path::format(Paths::marketMoverStockList, {movers->category});
  }
  if (std::holds_alternative<FetchWatchlists>(value_)) {
    return std::string(Paths::fetchWatchlists);
  }
  if (std::holds_alternative<RecentlyViewed>(value_)) {
    return std::string(Paths::recentlyViewed);
  }
  return std::string(Paths::marketMoverIndices);
}

APIRequestType WatchlistAPIRouter::requestType() const {
  if (const auto* watchlists = std::get_if<FetchWatchlists>(&value_)) {
    return APIRequestType::queryParameters({{"verbose", watchlists->level}});
  }
  if (const auto* movers = std::get_if<MarketMoverStockList>(&value_)) {
    return APIRequestType::queryParameters(
        {{"exchange", movers->exchange}, {"index", movers->index}, {"count", movers->count}});
  }
  return APIRequestType::plain();
}

std::string WatchlistAPIRouter::customHost() const {
  return hostFor(HostRole::primary, HostSelection::productionDevelopElseStaging);
}

} // namespace vevirir
