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

std::int64_t zmlIdOf(const ScripKey& key) {
  constexpr std::int64_t exchangeStep = 1'000'000'000;
  if (key.exchange == "NSE") {
    return exchangeStep + key.securityId;
  }
  if (key.exchange == "BSE") {
    return 2 * exchangeStep + key.securityId;
  }
  if (key.exchange == indexExchange) {
    return 3 * exchangeStep + key.securityId;
  }
  return 0;
}

const MarketIndex* Fixtures::findIndex(std::int64_t securityId) const {
  for (const MarketIndex& index : indices) {
    if (index.securityId == securityId) {
      return &index;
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

DemoUser userFrom(const nlohmann::json& json) {
  DemoUser user;
  user.userID = json.at("userID").get<std::int64_t>();
  user.name = json.at("name").get<std::string>();
  user.username = json.at("username").get<std::string>();
  user.password = json.at("password").get<std::string>();
  user.accessToken = json.value("accessToken", "");
  user.mobile = json.value("mobile", "");
  user.otpRequired = json.value("otpRequired", true);
  user.blocked = json.value("blocked", false);
  user.pan = json.value("pan", "");
  user.dateOfBirth = json.value("dateOfBirth", "");
  user.gender = json.value("gender", "");
  return user;
}

ScripKey scripKey(const nlohmann::json& json) {
  return ScripKey{json.at("exchange").get<std::string>(), json.at("securityId").get<std::int64_t>()};
}

/// Reads one file with `fill`; JSON type and missing-key errors become the file's error.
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
  fixtures.folder = folder;
  const std::initializer_list<std::pair<const char*, std::function<Problem(const nlohmann::json&)>>> files = {
      {"demo-user.json",
       [&](const nlohmann::json& json) -> Problem {
         fixtures.demoUser = userFrom(json);
         if (fixtures.demoUser.accessToken.empty()) {
           return std::string("the demo user needs an access token");
         }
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
           scrip.isin = item.value("isin", "");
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
             const ScripKey& key = watchlist.scrips.back();
             if (key.exchange == indexExchange ? !fixtures.findIndex(key.securityId) : !fixtures.findScrip(key)) {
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
  const std::initializer_list<std::pair<const char*, std::function<Problem(const nlohmann::json&)>>> optionalFiles = {
      {"users.json",
       [&](const nlohmann::json& json) -> Problem {
         std::set<std::int64_t> ids{fixtures.demoUser.userID};
         std::set<std::string> names{fixtures.demoUser.username};
         for (const auto& item : json.at("users")) {
           fixtures.otherUsers.push_back(userFrom(item));
           if (!ids.insert(fixtures.otherUsers.back().userID).second ||
               !names.insert(fixtures.otherUsers.back().username).second) {
             return "user " + fixtures.otherUsers.back().username + " appears twice";
           }
         }
         return std::nullopt;
       }},
      {"settings.json",
       [&](const nlohmann::json& json) -> Problem {
         fixtures.settings.signalSecret = json.value("signalSecret", "");
         fixtures.settings.oauthClientSecret = json.value("oauthClientSecret", "");
         return std::nullopt;
       }},
  };
  for (const auto& [name, fill] : optionalFiles) {
    if (!std::filesystem::exists(folder / name)) {
      continue;
    }
    if (auto problem = loadFile(folder, name, fill)) {
      return std::unexpected(*problem);
    }
  }
  return fixtures;
}

} // namespace sandbox
