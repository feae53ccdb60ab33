// The sandbox's seed data, read from the JSON files of a fixtures folder.
#pragma once

#include <cstdint>
#include <expected>
#include <filesystem>
#include <string>

namespace sandbox {

struct DemoUser {
  std::int64_t userID = 0;
  std::string name;
  std::string username;
  std::string password;
  std::string accessToken;
};

struct Fixtures {
  DemoUser demoUser;
};

/// The fixtures that ship with the sources (`sandbox/fixtures`).
std::filesystem::path defaultFixturesFolder();

/// Reads `demo-user.json` from `folder`; the error names the file and what is wrong with it.
std::expected<Fixtures, std::string> loadFixtures(const std::filesystem::path& folder);

} // namespace sandbox
