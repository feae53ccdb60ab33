// The signed-in user's watchlists on the primary host: reading them with their scrips, and managing them (create,
// rename, reorder, delete, add and remove a scrip) within their limits. Rows are keyed by the scrip's zml id.
#pragma once

#include "sandbox/Server.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>

namespace sandbox {

class Sandbox;
struct Fixtures;
namespace store {
class Database;
} // namespace store

class WatchlistService {
public:
  static constexpr std::size_t maxWatchlists = 10;
  static constexpr std::size_t maxScrips = 50;
  static constexpr std::size_t minNameLength = 3;
  static constexpr const char* base = "/marketwatch/api/v1/watchlist";

  explicit WatchlistService(Sandbox& sandbox);

  /// Routes the endpoints on the sandbox's server, each behind the session check.
  void install();

  /// GET base?verbose=0 → {"watchlist_count", "watchlists": [{"id", "name", "security_count", "securities",
  /// "stocks"}]}: both the reading and the management form of each watchlist.
  Response list(std::int64_t userID);
  /// GET base/{watchlist}/security → one watchlist with its scrips.
  Response detail(const Request& request, std::int64_t userID);
  /// POST base {"name"} → {"watchlist"}
  Response create(const Request& request, std::int64_t userID);
  /// PUT base/{watchlist}/rename {"name"} → {"watchlist"}
  Response rename(const Request& request, std::int64_t userID);
  /// PUT base/reorder {"watchlists": [ids]}: every watchlist of the user once.
  Response reorder(const Request& request, std::int64_t userID);
  /// DELETE base/{watchlist}
  Response remove(const Request& request, std::int64_t userID);
  /// POST base/{watchlist}/security {"security_id": "<zml id>"}
  Response addScrip(const Request& request, std::int64_t userID);
  /// DELETE base/{watchlist}/security/{scrip}
  Response removeScrip(const Request& request, std::int64_t userID);

private:
  /// The watchlist of the path when it is the user's.
  std::optional<std::int64_t> ownWatchlist(const Request& request, std::int64_t userID);
  nlohmann::json watchlistJSON(std::int64_t id, const std::string& name);
  /// A refusal for a name that is too short or taken (`except`: the watchlist being renamed).
  std::optional<Response> refusedName(const std::string& name, std::int64_t userID, std::int64_t except);

  store::Database& database_;
  Sandbox& sandbox_;
  /// Every scrip and index the watchlists can hold, as a watchlist entry, by zml id.
  std::map<std::int64_t, nlohmann::json> catalogue_;
};

} // namespace sandbox
