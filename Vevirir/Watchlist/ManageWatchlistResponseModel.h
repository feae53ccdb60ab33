// The replies of the watchlist management calls. Unlike the watchlist reads, a watchlist here must carry its id
// and name: a required key that is absent or null fails the whole reply, and so does one bad element of a list.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace foundation {
class KeyedDecodingContainer;
} // namespace foundation

namespace vevirir {

/// One scrip of a watchlist.
struct Stock {
  Stock() = default;
  explicit Stock(std::string id) : id(std::move(id)) {}
  static Stock decode(foundation::KeyedDecodingContainer& c);

  /// The scrip's id, as text (required).
  std::string id;
};

struct Watchlisted {
  Watchlisted() = default;
  Watchlisted(std::int64_t id, std::string name, std::optional<std::int64_t> securityCount,
              std::optional<std::vector<Stock>> stocks)
      : id(id), name(std::move(name)), securityCount(securityCount), stocks(std::move(stocks)) {}
  static Watchlisted decode(foundation::KeyedDecodingContainer& c);

  /// The id the management paths carry (required).
  std::int64_t id = 0;
  /// Required.
  std::string name;
  std::optional<std::int64_t> securityCount;
  std::optional<std::vector<Stock>> stocks;
};

/// The user's watchlists for the management screen.
struct ManageWatchlistResponseModel {
  ManageWatchlistResponseModel() = default;
  ManageWatchlistResponseModel(std::int64_t watchlistCount, std::optional<std::vector<Watchlisted>> watchlists)
      : watchlistCount(watchlistCount), watchlists(std::move(watchlists)) {}
  static ManageWatchlistResponseModel decode(foundation::KeyedDecodingContainer& c);

  /// Required.
  std::int64_t watchlistCount = 0;
  /// In the server's order.
  std::optional<std::vector<Watchlisted>> watchlists;
};

/// The watchlist just created, with the id the server gave it.
struct AddWatchlistResponseModel {
  AddWatchlistResponseModel() = default;
  explicit AddWatchlistResponseModel(Watchlisted watchlist) : watchlist(std::move(watchlist)) {}
  static AddWatchlistResponseModel decode(foundation::KeyedDecodingContainer& c);

  Watchlisted watchlist;
};

/// The watchlist after a rename, with its new name.
struct RenameWatchlistResponseModel {
  RenameWatchlistResponseModel() = default;
  explicit RenameWatchlistResponseModel(Watchlisted watchlist) : watchlist(std::move(watchlist)) {}
  static RenameWatchlistResponseModel decode(foundation::KeyedDecodingContainer& c);

  Watchlisted watchlist;
};

} // namespace vevirir
