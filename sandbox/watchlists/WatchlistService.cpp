#include "sandbox/watchlists/WatchlistService.h"

#include "sandbox/Envelope.h"
#include "sandbox/Form.h"
#include "sandbox/Sandbox.h"
#include "sandbox/store/Database.h"

#include <set>

namespace sandbox {

namespace {

using nlohmann::json;

std::map<std::int64_t, json> catalogueOf(const Fixtures& fixtures) {
  std::map<std::int64_t, json> catalogue;
  for (const Scrip& scrip : fixtures.scrips) {
    const auto id = zmlIdOf({scrip.exchange, scrip.securityId});
    catalogue[id] = json{{"id", std::to_string(id)},
                         {"name", scrip.name},
                         {"exchange", scrip.exchange},
                         {"segment", "E"},
                         {"security_id", scrip.securityId},
                         {"lot_size", scrip.lotSize},
                         {"isin", scrip.isin},
                         {"instrument_type", "ES"}};
  }
  for (const MarketIndex& index : fixtures.indices) {
    const auto id = zmlIdOf({indexExchange, index.securityId});
    catalogue[id] =
        json{{"id", std::to_string(id)},        {"name", index.name}, {"exchange", "NSE"},     {"segment", "I"},
             {"security_id", index.securityId}, {"lot_size", 1},      {"instrument_type", "I"}};
  }
  return catalogue;
}

/// Characters as a reader counts them, near enough: UTF-8 code points.
std::size_t characterCount(const std::string& text) {
  std::size_t count = 0;
  for (const unsigned char byte : text) {
    count += (byte & 0xC0) != 0x80 ? 1 : 0;
  }
  return count;
}

std::optional<std::string> nameOf(const Request& request) {
  const json body = json::parse(request.body, nullptr, false);
  if (!body.is_object() || !body.contains("name") || !body["name"].is_string()) {
    return std::nullopt;
  }
  return body["name"].get<std::string>();
}

Response notFound() {
  return envelope(404, "404", "Watchlist not found");
}

} // namespace

WatchlistService::WatchlistService(Sandbox& sandbox)
    : database_(sandbox.database()), sandbox_(sandbox), catalogue_(catalogueOf(sandbox.fixtures())) {}

void WatchlistService::install() {
  const std::string path = base;
  const auto route = [&](const char* method, const std::string& pattern, auto member) {
    sandbox_.routeForUser(method, pattern, [this, member](const Request& request, std::int64_t user) {
      return (this->*member)(request, user);
    });
  };
  sandbox_.routeForUser("GET", path, [this](const Request&, std::int64_t user) { return list(user); });
  route("GET", path + "/{watchlist}/security", &WatchlistService::detail);
  route("POST", path, &WatchlistService::create);
  route("PUT", path + "/{watchlist}/rename", &WatchlistService::rename);
  route("PUT", path + "/reorder", &WatchlistService::reorder);
  route("DELETE", path + "/{watchlist}", &WatchlistService::remove);
  route("POST", path + "/{watchlist}/security", &WatchlistService::addScrip);
  route("DELETE", path + "/{watchlist}/security/{scrip}", &WatchlistService::removeScrip);
}

json WatchlistService::watchlistJSON(std::int64_t id, const std::string& name) {
  json securities = json::array();
  json stocks = json::array();
  for (const auto& row :
       database_.query("SELECT zml_id FROM watchlist_scrips WHERE watchlist_id = ?1 ORDER BY position", {id})) {
    const auto entry = catalogue_.find(row.integer(0));
    if (entry != catalogue_.end()) {
      securities.push_back(entry->second);
      stocks.push_back(json{{"id", entry->second["id"]}});
    }
  }
  return json{{"id", id},
              {"name", name},
              {"security_count", securities.size()},
              {"securities", std::move(securities)},
              {"stocks", std::move(stocks)}};
}

std::optional<std::int64_t> WatchlistService::ownWatchlist(const Request& request, std::int64_t userID) {
  const auto id = integerText(request.pathParameter("watchlist"));
  if (!id || !database_.queryOne("SELECT 1 FROM watchlists WHERE id = ?1 AND user_id = ?2", {*id, userID})) {
    return std::nullopt;
  }
  return id;
}

std::optional<Response> WatchlistService::refusedName(const std::string& name, std::int64_t userID,
                                                      std::int64_t except) {
  if (characterCount(name) < minNameLength) {
    return envelope(400, "WL_NAME_LENGTH", "Watchlist Name Should be of atleast 3 Characters");
  }
  if (database_.queryOne("SELECT 1 FROM watchlists WHERE user_id = ?1 AND name = ?2 AND id != ?3",
                         {userID, name, except})) {
    return envelope(409, "WL_NAME_TAKEN", "A watchlist named \"" + name + "\" already exists");
  }
  return std::nullopt;
}

Response WatchlistService::list(std::int64_t userID) {
  json watchlists = json::array();
  for (const auto& row :
       database_.query("SELECT id, name FROM watchlists WHERE user_id = ?1 ORDER BY position, id", {userID})) {
    watchlists.push_back(watchlistJSON(row.integer(0), row.text(1)));
  }
  return success(json{{"watchlist_count", watchlists.size()}, {"watchlists", std::move(watchlists)}}.dump());
}

Response WatchlistService::detail(const Request& request, std::int64_t userID) {
  const auto id = ownWatchlist(request, userID);
  if (!id) {
    return notFound();
  }
  const auto row = database_.queryOne("SELECT name FROM watchlists WHERE id = ?1", {*id});
  auto watchlist = watchlistJSON(*id, row->text(0));
  watchlist.erase("stocks");
  return success(watchlist.dump());
}

Response WatchlistService::create(const Request& request, std::int64_t userID) {
  const auto name = nameOf(request);
  if (!name) {
    return envelope(400, "400", "name is required");
  }
  if (auto refused = refusedName(*name, userID, 0)) {
    return *refused;
  }
  std::optional<Response> full;
  std::int64_t id = 0;
  database_.transaction([&] {
    const auto count = database_.queryOne("SELECT COUNT(*), COALESCE(MAX(position), -1) FROM watchlists "
                                          "WHERE user_id = ?1",
                                          {userID});
    if (static_cast<std::size_t>(count->integer(0)) >= maxWatchlists) {
      full = envelope(400, "WL_MAX_COUNT", "You can add only upto 10 Watchlist");
      return;
    }
    database_.run("INSERT INTO watchlists (user_id, name, position) VALUES (?1, ?2, ?3)",
                  {userID, *name, count->integer(1) + 1});
    id = database_.lastInsertId();
  });
  if (full) {
    return *full;
  }
  return success(json{{"watchlist", watchlistJSON(id, *name)}}.dump());
}

Response WatchlistService::rename(const Request& request, std::int64_t userID) {
  const auto id = ownWatchlist(request, userID);
  if (!id) {
    return notFound();
  }
  const auto name = nameOf(request);
  if (!name) {
    return envelope(400, "400", "name is required");
  }
  if (auto refused = refusedName(*name, userID, *id)) {
    return *refused;
  }
  database_.run("UPDATE watchlists SET name = ?1 WHERE id = ?2", {*name, *id});
  return success(json{{"watchlist", watchlistJSON(*id, *name)}}.dump());
}

Response WatchlistService::reorder(const Request& request, std::int64_t userID) {
  const json body = json::parse(request.body, nullptr, false);
  std::vector<std::int64_t> order;
  if (body.is_object() && body.contains("watchlists") && body["watchlists"].is_array()) {
    for (const auto& id : body["watchlists"]) {
      if (!id.is_number_integer()) {
        order.clear();
        break;
      }
      order.push_back(id.get<std::int64_t>());
    }
  }
  std::set<std::int64_t> owned;
  for (const auto& row : database_.query("SELECT id FROM watchlists WHERE user_id = ?1", {userID})) {
    owned.insert(row.integer(0));
  }
  if (std::set<std::int64_t>(order.begin(), order.end()) != owned || order.size() != owned.size()) {
    return envelope(400, "400", "The order must name each of your watchlists once");
  }
  database_.transaction([&] {
    for (std::size_t position = 0; position < order.size(); ++position) {
      database_.run("UPDATE watchlists SET position = ?1 WHERE id = ?2",
                    {static_cast<std::int64_t>(position), order[position]});
    }
  });
  return success("{}");
}

Response WatchlistService::remove(const Request& request, std::int64_t userID) {
  const auto id = ownWatchlist(request, userID);
  if (!id) {
    return notFound();
  }
  database_.run("DELETE FROM watchlists WHERE id = ?1", {*id});
  return success("{}");
}

Response WatchlistService::addScrip(const Request& request, std::int64_t userID) {
  const auto id = ownWatchlist(request, userID);
  if (!id) {
    return notFound();
  }
  const json body = json::parse(request.body, nullptr, false);
  const auto zmlId = body.is_object() && body.contains("security_id") && body["security_id"].is_string()
                         ? integerText(body["security_id"].get<std::string>())
                         : std::nullopt;
  if (!zmlId || !catalogue_.contains(*zmlId)) {
    return envelope(404, "404", "Unknown scrip");
  }
  std::optional<Response> refused;
  database_.transaction([&] {
    if (database_.queryOne("SELECT 1 FROM watchlist_scrips WHERE watchlist_id = ?1 AND zml_id = ?2", {*id, *zmlId})) {
      refused = envelope(409, "WL_SCRIP_PRESENT", "The scrip is already in this watchlist");
      return;
    }
    const auto count = database_.queryOne(
        "SELECT COUNT(*), COALESCE(MAX(position), -1) FROM watchlist_scrips WHERE watchlist_id = ?1", {*id});
    if (static_cast<std::size_t>(count->integer(0)) >= maxScrips) {
      refused = envelope(400, "WL_MAX_SCRIPS", "You can add only upto 50 scrips to a watchlist");
      return;
    }
    database_.run("INSERT INTO watchlist_scrips (watchlist_id, zml_id, position) VALUES (?1, ?2, ?3)",
                  {*id, *zmlId, count->integer(1) + 1});
  });
  return refused ? *refused : success("{}");
}

Response WatchlistService::removeScrip(const Request& request, std::int64_t userID) {
  const auto id = ownWatchlist(request, userID);
  const auto zmlId = integerText(request.pathParameter("scrip"));
  if (!id || !zmlId) {
    return notFound();
  }
  if (database_.run("DELETE FROM watchlist_scrips WHERE watchlist_id = ?1 AND zml_id = ?2", {*id, *zmlId}) == 0) {
    return envelope(404, "404", "The scrip is not in this watchlist");
  }
  return success("{}");
}

} // namespace sandbox
