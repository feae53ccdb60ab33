// The replies of the watchlist and market-mover reads: the user's watchlists, one watchlist with its scrips, a
// plain list of scrips, and one scrip entry. Read-only; an absent or null optional key leaves its field empty, a
// value of the wrong JSON type (or one bad element of a list) fails the whole reply.
#pragma once

#include "Vevirir/Common/InstrumentType.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace foundation {
class KeyedDecodingContainer;
} // namespace foundation

namespace vevirir {

/// One scrip of a list (watchlist, market movers, recently viewed).
struct StockResponse {
  static StockResponse decode(foundation::KeyedDecodingContainer& c);

  /// The code parsed on every read (any letter case); an absent or unknown code gives nothing.
  std::optional<InstrumentType> instrumentType() const;

  /// The scrip's zml id, as text: the key of watchlist rows and the value added to or removed from a watchlist.
  std::optional<std::string> id;
  std::optional<std::string> name;
  std::optional<std::string> exchange;
  std::optional<std::string> segment;
  /// A JSON number here (the exchange's id, the key of live prices).
  std::optional<std::int64_t> securityID;
  std::optional<std::int64_t> lotSize;
  std::optional<std::string> isin;
  /// The instrument code as sent.
  std::optional<std::string> instrument;
};

/// One watchlist; also the whole reply of the scrips of one watchlist.
struct WatchlistDetailResponse {
  WatchlistDetailResponse() = default;
  WatchlistDetailResponse(std::optional<std::int64_t> id, std::optional<std::string> name,
                          std::optional<std::int64_t> securityCount,
                          std::optional<std::vector<StockResponse>> securities)
      : id(id), name(std::move(name)), securityCount(securityCount), securities(std::move(securities)) {}
  static WatchlistDetailResponse decode(foundation::KeyedDecodingContainer& c);

  /// The id the watchlist paths carry.
  std::optional<std::int64_t> id;
  std::optional<std::string> name;
  std::optional<std::int64_t> securityCount;
  /// In the server's order.
  std::optional<std::vector<StockResponse>> securities;
};

/// The user's watchlists.
struct WatchlistResponse {
  WatchlistResponse() = default;
  WatchlistResponse(std::optional<std::int64_t> watchlistCount,
                    std::optional<std::vector<WatchlistDetailResponse>> arrWatchlists)
      : watchlistCount(watchlistCount), arrWatchlists(std::move(arrWatchlists)) {}
  static WatchlistResponse decode(foundation::KeyedDecodingContainer& c);

  std::optional<std::int64_t> watchlistCount;
  /// In the server's order.
  std::optional<std::vector<WatchlistDetailResponse>> arrWatchlists;
};

/// A plain list of scrips (the home market movers); "securities" is required.
struct StockResponseModel {
  StockResponseModel() = default;
  explicit StockResponseModel(std::vector<StockResponse> securities) : securities(std::move(securities)) {}
  static StockResponseModel decode(foundation::KeyedDecodingContainer& c);

  std::vector<StockResponse> securities;
};

} // namespace vevirir
