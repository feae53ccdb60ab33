#include "Vevirir/Watchlist/ManageWatchlistResponseModel.h"

#include "platform/foundation/JSONDecoder.h"

namespace vevirir {

Stock Stock::decode(foundation::KeyedDecodingContainer& c) {
  return Stock(c.decode<std::string>("id"));
}

Watchlisted Watchlisted::decode(foundation::KeyedDecodingContainer& c) {
  Watchlisted watchlist;
  watchlist.id = c.decode<std::int64_t>("id");
  watchlist.name = c.decode<std::string>("name");
  watchlist.securityCount = c.decodeIfPresent<std::int64_t>("security_count");
  watchlist.stocks = c.decodeIfPresent<std::vector<Stock>>("stocks");
  return watchlist;
}

ManageWatchlistResponseModel ManageWatchlistResponseModel::decode(foundation::KeyedDecodingContainer& c) {
  ManageWatchlistResponseModel response;
  response.watchlistCount = c.decode<std::int64_t>("watchlist_count");
  response.watchlists = c.decodeIfPresent<std::vector<Watchlisted>>("watchlists");
  return response;
}

AddWatchlistResponseModel AddWatchlistResponseModel::decode(foundation::KeyedDecodingContainer& c) {
  return AddWatchlistResponseModel(c.decode<Watchlisted>("watchlist"));
}

RenameWatchlistResponseModel RenameWatchlistResponseModel::decode(foundation::KeyedDecodingContainer& c) {
  return RenameWatchlistResponseModel(c.decode<Watchlisted>("watchlist"));
}

} // namespace vevirir
