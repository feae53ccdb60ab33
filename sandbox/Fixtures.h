// The sandbox's seed data, read from the JSON files of a fixtures folder.
#pragma once

#include <cstdint>
#include <expected>
#include <filesystem>
#include <string>
#include <vector>

namespace sandbox {

/// A user of the sandbox; the demo user also has a session from the start (`accessToken`).
struct DemoUser {
  std::int64_t userID = 0;
  std::string name;
  std::string username;
  std::string password;
  std::string accessToken;
  /// The registered mobile number (its last four digits appear in the OTP message).
  std::string mobile;
  /// Whether signing in asks for a one-time password (otherwise the code comes at once).
  bool otpRequired = true;
  /// Not allowed to trade (the app shows the blocked-user sheet).
  bool blocked = false;
  /// Personal details (made up): PAN, date of birth ("1990-04-12"), gender ("F", "M").
  std::string pan;
  std::string dateOfBirth;
  std::string gender;
};

/// Defaults of the sandbox's own secrets for in-process use; a data folder keeps its own generated ones.
struct FixtureSettings {
  std::string signalSecret;
  std::string oauthClientSecret;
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
  /// The company's ISIN (the same on both exchanges).
  std::string isin;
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

/// An index's entries use this exchange name.
inline constexpr const char* indexExchange = "INDEX";

/// The scrip's id in the app's catalogue (its "zml id"): the exchange's number (NSE 1, BSE 2, indices 3) times
/// 10^9 plus the security id; 0 for an exchange the sandbox does not list.
std::int64_t zmlIdOf(const ScripKey& key);

struct Watchlist {
  std::int64_t id = 0;
  std::string name;
  /// Scrips, and indices (exchange `indexExchange`).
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
  /// The folder they were read from (the media files sit in its `media` subfolder).
  std::filesystem::path folder;
  DemoUser demoUser;
  /// Further users (users.json, optional), without a session of their own.
  std::vector<DemoUser> otherUsers;
  FixtureSettings settings;
  std::vector<Scrip> scrips;
  std::vector<MarketIndex> indices;
  std::vector<Watchlist> watchlists;
  std::vector<Holding> holdings;
  Funds funds;

  const Scrip* findScrip(const ScripKey& key) const;
  const MarketIndex* findIndex(std::int64_t securityId) const;
};

/// The fixtures that ship with the sources (`sandbox/fixtures`).
std::filesystem::path defaultFixturesFolder();

/// Reads demo-user.json, scrips.json, indices.json, watchlists.json, holdings.json and funds.json from `folder`,
/// and users.json and settings.json when they are there.
/// A missing file, bad JSON, a missing field, or a watchlist or holding naming an unknown scrip is an error that
/// names the file and what is wrong.
std::expected<Fixtures, std::string> loadFixtures(const std::filesystem::path& folder);

} // namespace sandbox
