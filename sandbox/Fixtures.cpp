#include "sandbox/Fixtures.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <set>

namespace sandbox {

std::filesystem::path defaultFixturesFolder() {
  return DUDUV_SANDBOX_FIXTURES;
}

const Scrip* Fixtures::findScrip(const ScripKey& key) const {
  for (const Scrip& scrip : scrips) {
    if (scrip.securityId == key.securityId && scrip.exchange == key.exchange) {
      return &scrip;
    }
  }
  return nullptr;
}

namespace {

std::expected<nlohmann::json, std::string> readJSON(const std::filesystem::path& path) {
  std::ifstream in(path);
  if (!in) {
    return std::unexpected(path.string() + ": cannot be opened");
  }
  auto json = nlohmann::json::parse(in, nullptr, false);
  if (json.is_discarded()) {
    return std::unexpected(path.string() + ": not valid JSON");
  }
  return json;
}

ScripKey scripKey(const nlohmann::json& json) {
  return ScripKey{json.at("exchange").get<std::string>(), json.at("securityId").get<std::int64_t>()};
}

// Reads one file with `fill`; JSON type and missing-key errors become the file's error.
template <class F>
std::optional<std::string> loadFile(const std::filesystem::path& folder, const char* name, F&& fill) {
  const auto path = folder / name;
  auto json = readJSON(path);
  if (!json) {
    return json.error();
  }
  try {
    if (auto problem = fill(*json)) {
      return path.string() + ": " + *problem;
    }
  } catch (const nlohmann::json::exception& error) {
    return path.string() + ": " + error.what();
  }
  return std::nullopt;
}

using Problem = std::optional<std::string>;

} // namespace

std::expected<Fixtures, std::string> loadFixtures(const std::filesystem::path& folder) {
  Fixtures fixtures;
  const std::initializer_list<std::pair<const char*, std::function<Problem(const nlohmann::json&)>>> files = {
      {"demo-user.json",
       [&](const nlohmann::json& json) -> Problem {
         fixtures.demoUser.userID = json.at("userID").get<std::int64_t>();
         fixtures.demoUser.name = json.at("name").get<std::string>();
         fixtures.demoUser.username = json.at("username").get<std::string>();
         fixtures.demoUser.password = json.at("password").get<std::string>();
         fixtures.demoUser.accessToken = json.at("accessToken").get<std::string>();
         return std::nullopt;
       }},
      {"scrips.json",
       [&](const nlohmann::json& json) -> Problem {
         std::set<std::pair<std::string, std::int64_t>> seen;
         for (const auto& item : json.at("scrips")) {
           Scrip scrip;
           scrip.securityId = item.at("securityId").get<std::int64_t>();
           scrip.exchange = item.at("exchange").get<std::string>();
           scrip.symbol = item.at("symbol").get<std::string>();
           scrip.name = item.at("name").get<std::string>();
           scrip.lastPrice = item.at("lastPrice").get<double>();
           scrip.previousClose = item.at("previousClose").get<double>();
           scrip.lotSize = item.at("lotSize").get<int>();
           scrip.tickSize = item.at("tickSize").get<double>();
           if (!seen.emplace(scrip.exchange, scrip.securityId).second) {
             return "security id " + std::to_string(scrip.securityId) + " appears twice on " + scrip.exchange;
           }
           fixtures.scrips.push_back(std::move(scrip));
         }
         return std::nullopt;
       }},
      {"indices.json",
       [&](const nlohmann::json& json) -> Problem {
         for (const auto& item : json.at("indices")) {
           fixtures.indices.push_back(MarketIndex{item.at("securityId").get<std::int64_t>(),
                                                  item.at("symbol").get<std::string>(),
                                                  item.at("name").get<std::string>(), item.at("value").get<double>(),
                                                  item.at("previousClose").get<double>()});
         }
         return std::nullopt;
       }},
      {"watchlists.json",
       [&](const nlohmann::json& json) -> Problem {
         for (const auto& item : json.at("watchlists")) {
           Watchlist watchlist{item.at("id").get<std::int64_t>(), item.at("name").get<std::string>(), {}};
           for (const auto& entry : item.at("scrips")) {
             watchlist.scrips.push_back(scripKey(entry));
             if (!fixtures.findScrip(watchlist.scrips.back())) {
               return "watchlist \"" + watchlist.name + "\" names unknown scrip " +
                      std::to_string(watchlist.scrips.back().securityId);
             }
           }
           fixtures.watchlists.push_back(std::move(watchlist));
         }
         return std::nullopt;
       }},
      {"holdings.json",
       [&](const nlohmann::json& json) -> Problem {
         for (const auto& item : json.at("holdings")) {
           Holding holding{scripKey(item), item.at("quantity").get<std::int64_t>(),
                           item.at("averagePrice").get<double>()};
           if (!fixtures.findScrip(holding.scrip)) {
             return "holding names unknown scrip " + std::to_string(holding.scrip.securityId);
           }
           fixtures.holdings.push_back(holding);
         }
         return std::nullopt;
       }},
      {"funds.json",
       [&](const nlohmann::json& json) -> Problem {
         fixtures.funds = Funds{json.at("availableBalance").get<double>(), json.at("usedMargin").get<double>(),
                                json.at("openingBalance").get<double>(), json.at("payIn").get<double>(),
                                json.at("payOut").get<double>()};
         return std::nullopt;
       }},
  };
  for (const auto& [name, fill] : files) {
    if (auto problem = loadFile(folder, name, fill)) {
      return std::unexpected(*problem);
    }
  }
  return fixtures;
}

} // namespace sandbox
