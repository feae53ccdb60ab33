// The watchlist reads: the user's watchlists, the scrips of one, the recently viewed scrips, and the market
// movers' configuration and lists. Every case is a GET.
//
// Replies, as the callers decode them inside `APIClientResponseModel`: scrips of one watchlist
// `WatchlistDetailResponse`, watchlists `WatchlistResponse`, a market-mover list a map from text to
// `std::vector<StockResponse>`, recently viewed `RecentlyViewedStocksResponse`, market-mover configuration the
// market APIs' indices reply.
#pragma once

#include "platform/networking/APIRequestable.h"

#include <string>
#include <variant>

namespace vevirir {

class WatchlistAPIRouter final : public networking::APIRequestable {
public:
  /// `watchlistID`: the decimal text of the watchlist's id.
  struct FetchWatchListStocks {
    std::string watchlistID;
  };
  /// `level` goes out as "verbose"; the app sends "0".
  struct FetchWatchlists {
    std::string level;
  };
  /// The category travels in the path only; the app asks for "25" entries.
  struct MarketMoverStockList {
    std::string exchange;
    std::string index;
    std::string category;
    std::string count;
  };
  struct RecentlyViewed {};
  struct MarketMoverIndices {};
  using Case =
      std::variant<FetchWatchListStocks, FetchWatchlists, MarketMoverStockList, RecentlyViewed, MarketMoverIndices>;

  explicit WatchlistAPIRouter(Case value) : value_(std::move(value)) {}
  static WatchlistAPIRouter fetchWatchListStocks(std::string watchlistID) {
    return WatchlistAPIRouter(FetchWatchListStocks{std::move(watchlistID)});
  }
  static WatchlistAPIRouter fetchWatchlists(std::string level) {
    return WatchlistAPIRouter(FetchWatchlists{std::move(level)});
  }
  static WatchlistAPIRouter marketMoverStockList(std::string exchange, std::string index, std::string category,
                                                 std::string count) {
    return WatchlistAPIRouter(
        MarketMoverStockList{std::move(exchange), std::move(index), std::move(category), std::move(count)});
  }
  static WatchlistAPIRouter recentlyViewed() { return WatchlistAPIRouter(RecentlyViewed{}); }
  static WatchlistAPIRouter marketMoverIndices() { return WatchlistAPIRouter(MarketMoverIndices{}); }

  const Case& value() const { return value_; }

  /// Arguments go into the path as they are.
  std::string endpoint() const override;
  /// Query dictionaries hold every key, empty values included.
  networking::APIRequestType requestType() const override;
  networking::HTTPMethod method() const override { return networking::HTTPMethod::get; }
  /// The primary host of the client's environment (staging for pre-production), read on every call.
  std::string customHost() const override;

private:
  Case value_;
};

} // namespace vevirir
