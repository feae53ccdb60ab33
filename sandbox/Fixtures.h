// The sandbox's seed data, read from the JSON files of a fixtures folder.
#pragma once

#include <cstdint>
#include <expected>
#include <filesystem>
#include <string>
#include <vector>

namespace sandbox {

struct DemoUser {
  std::int64_t userID = 0;
  std::string name;
  std::string username;
  std::string password;
  std::string accessToken;
};

/// A listed security on one exchange ("NSE" or "BSE"); prices in rupees.
struct Scrip {
  std::int64_t securityId = 0;
  std::string exchange;
  std::string symbol;
  std::string name;
  double lastPrice = 0;
  double previousClose = 0;
  int lotSize = 1;
  double tickSize = 0.05;
};

struct MarketIndex {
  std::int64_t securityId = 0;
  std::string symbol;
  std::string name;
  double value = 0;
  double previousClose = 0;
};

struct ScripKey {
  std::string exchange;
  std::int64_t securityId = 0;
};

struct Watchlist {
  std::int64_t id = 0;
  std::string name;
  std::vector<ScripKey> scrips;
};

struct Holding {
  ScripKey scrip;
  std::int64_t quantity = 0;
  double averagePrice = 0;
};

struct Funds {
  double availableBalance = 0;
  double usedMargin = 0;
  double openingBalance = 0;
  double payIn = 0;
  double payOut = 0;
};

struct Fixtures {
  DemoUser demoUser;
  std::vector<Scrip> scrips;
  std::vector<MarketIndex> indices;
  std::vector<Watchlist> watchlists;
  std::vector<Holding> holdings;
  Funds funds;

  const Scrip* findScrip(const ScripKey& key) const;
};

/// The fixtures that ship with the sources (`sandbox/fixtures`).
std::filesystem::path defaultFixturesFolder();

/// Reads demo-user.json, scrips.json, indices.json, watchlists.json, holdings.json and funds.json from `folder`.
/// A missing file, bad JSON, a missing field, or a watchlist or holding naming an unknown scrip is an error that
/// names the file and what is wrong.
std::expected<Fixtures, std::string> loadFixtures(const std::filesystem::path& folder);

} // namespace sandbox
