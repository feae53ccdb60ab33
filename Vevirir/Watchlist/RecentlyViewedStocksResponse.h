// The scrips the user viewed recently, as the recently viewed list reads them.
#pragma once

#include "Vevirir/Watchlist/WatchlistResponse.h"

#include <vector>

namespace vevirir {

struct RecentlyViewedStocksResponse {
  RecentlyViewedStocksResponse() = default;
  explicit RecentlyViewedStocksResponse(std::vector<StockResponse> results) : results(std::move(results)) {}
  /// "results" is required: absent or null fails the reply.
  static RecentlyViewedStocksResponse decode(foundation::KeyedDecodingContainer& c);

  /// In the server's order.
  std::vector<StockResponse> results;
};

} // namespace vevirir
