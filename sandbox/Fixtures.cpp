#include "sandbox/Fixtures.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace sandbox {

std::filesystem::path defaultFixturesFolder() {
  return DUDUV_SANDBOX_FIXTURES;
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

} // namespace

std::expected<Fixtures, std::string> loadFixtures(const std::filesystem::path& folder) {
  const auto path = folder / "demo-user.json";
  auto json = readJSON(path);
  if (!json) {
    return std::unexpected(json.error());
  }
  try {
    Fixtures fixtures;
    fixtures.demoUser.userID = json->at("userID").get<std::int64_t>();
    fixtures.demoUser.name = json->at("name").get<std::string>();
    fixtures.demoUser.username = json->at("username").get<std::string>();
    fixtures.demoUser.password = json->at("password").get<std::string>();
    fixtures.demoUser.accessToken = json->at("accessToken").get<std::string>();
    return fixtures;
  } catch (const nlohmann::json::exception& error) {
    return std::unexpected(path.string() + ": " + error.what());
  }
}

} // namespace sandbox
