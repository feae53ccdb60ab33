#include "Vevirir/Watchlist/RecentlyViewedStocksResponse.h"

#include "platform/foundation/JSONDecoder.h"

namespace vevirir {

RecentlyViewedStocksResponse RecentlyViewedStocksResponse::decode(foundation::KeyedDecodingContainer& c) {
  return RecentlyViewedStocksResponse(c.decode<std::vector<StockResponse>>("results"));
}

} // namespace vevirir
