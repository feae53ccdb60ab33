// Test entry point shared by every test binary: each run gets its own fresh app home, so tests never
// read or write a developer's real data and never see each other's files.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
  std::string pattern = (std::filesystem::temp_directory_path() / "duduv-test-XXXXXX").string();
  if (char* dir = mkdtemp(pattern.data())) {
    setenv("DUDUV_HOME", dir, 1);
  }
  testing::InitGoogleMock(&argc, argv);
  const int rc = RUN_ALL_TESTS();
  if (const char* home = std::getenv("DUDUV_HOME")) {
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
  }
  return rc;
}
