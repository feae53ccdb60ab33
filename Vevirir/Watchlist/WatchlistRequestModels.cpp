#include "Vevirir/Watchlist/WatchlistRequestModels.h"

#include "platform/foundation/JSONEncoder.h"

namespace vevirir {

void AddWatchlistRequestModel::encode(foundation::KeyedEncodingContainer& c) const {
  c.encode("name", name);
}

void RenameWatchlistRequestModel::encode(foundation::KeyedEncodingContainer& c) const {
  c.encode("name", name);
}

void ReorderWatchlistRequestModel::encode(foundation::KeyedEncodingContainer& c) const {
  c.encode("watchlists", watchlists);
}

void AddStockToWatchlistRequest::encode(foundation::KeyedEncodingContainer& c) const {
  c.encode("security_id", stockID);
}

} // namespace vevirir
