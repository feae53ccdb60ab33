#include "Vevirir/Watchlist/WatchlistResponse.h"

#include "Vevirir/Common/InstrumentCode.h"
#include "platform/foundation/JSONDecoder.h"

namespace vevirir {

StockResponse StockResponse::decode(foundation::KeyedDecodingContainer& c) {
  StockResponse stock;
  stock.id = c.decodeIfPresent<std::string>("id");
  stock.name = c.decodeIfPresent<std::string>("name");
  stock.exchange = c.decodeIfPresent<std::string>("exchange");
  stock.segment = c.decodeIfPresent<std::string>("segment");
  stock.securityID = c.decodeIfPresent<std::int64_t>("security_id");
  stock.lotSize = c.decodeIfPresent<std::int64_t>("lot_size");
  stock.isin = c.decodeIfPresent<std::string>("isin");
  stock.instrument = c.decodeIfPresent<std::string>("instrument_type");
  return stock;
}

std::optional<InstrumentType> StockResponse::instrumentType() const {
  return instrumentTypeOf(instrument);
}

WatchlistDetailResponse WatchlistDetailResponse::decode(foundation::KeyedDecodingContainer& c) {
  WatchlistDetailResponse watchlist;
  watchlist.id = c.decodeIfPresent<std::int64_t>("id");
  watchlist.name = c.decodeIfPresent<std::string>("name");
  watchlist.securityCount = c.decodeIfPresent<std::int64_t>("security_count");
  watchlist.securities = c.decodeIfPresent<std::vector<StockResponse>>("securities");
  return watchlist;
}

WatchlistResponse WatchlistResponse::decode(foundation::KeyedDecodingContainer& c) {
  WatchlistResponse response;
  response.watchlistCount = c.decodeIfPresent<std::int64_t>("watchlist_count");
  response.arrWatchlists = c.decodeIfPresent<std::vector<WatchlistDetailResponse>>("watchlists");
  return response;
}

StockResponseModel StockResponseModel::decode(foundation::KeyedDecodingContainer& c) {
  return StockResponseModel(c.decode<std::vector<StockResponse>>("securities"));
}

} // namespace vevirir
