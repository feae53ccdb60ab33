// The bodies of the watchlist changes; each writes exactly one key, always present.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace foundation {
class KeyedEncodingContainer;
} // namespace foundation

namespace vevirir {

/// {"name": <watchlist name>}
struct AddWatchlistRequestModel {
  explicit AddWatchlistRequestModel(std::string watchlistName) : name(std::move(watchlistName)) {}
  void encode(foundation::KeyedEncodingContainer& c) const;

  std::string name;
};

/// {"name": <new name>}
struct RenameWatchlistRequestModel {
  explicit RenameWatchlistRequestModel(std::string watchlistName) : name(std::move(watchlistName)) {}
  void encode(foundation::KeyedEncodingContainer& c) const;

  std::string name;
};

/// {"watchlists": [ids in their new order]}
struct ReorderWatchlistRequestModel {
  explicit ReorderWatchlistRequestModel(std::vector<std::int64_t> watchlistIDs) : watchlists(std::move(watchlistIDs)) {}
  void encode(foundation::KeyedEncodingContainer& c) const;

  std::vector<std::int64_t> watchlists;
};

/// {"security_id": "<text>"}: the scrip added to a watchlist, named by its zml id (`StockResponse::id`), the
/// key watchlist rows and the watchlist cache use. Always a JSON string, never a number.
struct AddStockToWatchlistRequest {
  explicit AddStockToWatchlistRequest(std::string stockID) : stockID(std::move(stockID)) {}
  void encode(foundation::KeyedEncodingContainer& c) const;

  std::string stockID;
};

} // namespace vevirir
