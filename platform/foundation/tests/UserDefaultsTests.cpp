#include "platform/foundation/AppHome.h"
#include "platform/foundation/CompilerWarnings.h"
#include "platform/foundation/FileManager.h"
#include "platform/foundation/UserDefaults.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

using namespace foundation;
namespace fs = std::filesystem;

namespace {
// Each test gets an empty app home of its own.
class UserDefaultsTest : public ::testing::Test {
protected:
  void SetUp() override {
    previous_ = std::getenv("DUDUV_HOME");
    std::string pattern = (fs::temp_directory_path() / "duduv-defaults-XXXXXX").string();
    home_ = mkdtemp(pattern.data());
    setenv("DUDUV_HOME", home_.c_str(), 1);
    UserDefaults::resetStandardForTesting();
  }
  void TearDown() override {
    UserDefaults::resetStandardForTesting();
    setenv("DUDUV_HOME", previous_.c_str(), 1);
    fs::remove_all(home_);
  }
  std::vector<std::string> homeFiles() const {
    return FileManager::defaultManager().contentsOfDirectory(home_).value();
  }
  std::string previous_;
  fs::path home_;
};
} // namespace

TEST_F(UserDefaultsTest, ValuesSurviveAReload) {
  auto& d = UserDefaults::standard();
  d.setBool("onboarded", true);
  d.setInteger("launches", 9007199254740993);
  d.setDouble("ratio", 0.1);
  d.setString("name", "Asha \u20b9");
  d.setData("token", Data(std::vector<std::uint8_t>{0, 1, 255}));
  d.setObject("recent", JSONValue(JSONValue::Array{JSONValue("TCS"), JSONValue(3)}));
  d.setString("gone", "x");
  d.removeObjectForKey("gone");

  UserDefaults::resetStandardForTesting();
  auto& again = UserDefaults::standard();
  EXPECT_TRUE(again.boolForKey("onboarded"));
  EXPECT_EQ(again.integerForKey("launches"), 9007199254740993);
  EXPECT_EQ(again.doubleForKey("ratio"), 0.1);
  EXPECT_EQ(again.stringForKey("name"), "Asha \u20b9");
  EXPECT_EQ(again.dataForKey("token"), Data(std::vector<std::uint8_t>{0, 1, 255}));
  EXPECT_EQ(again.arrayForKey("recent"), (JSONValue::Array{JSONValue("TCS"), JSONValue(3)}));
  EXPECT_EQ(again.objectForKey("gone"), std::nullopt);
  EXPECT_EQ(again.dictionaryForKey("token"), std::nullopt);
  EXPECT_EQ(again.lastLoadProblem(), std::nullopt);
}

TEST_F(UserDefaultsTest, MissingValuesAndConversions) {
  auto& d = UserDefaults::standard();
  EXPECT_FALSE(d.boolForKey("none"));
  EXPECT_EQ(d.integerForKey("none"), 0);
  EXPECT_EQ(d.stringForKey("none"), std::nullopt);
  d.setString("flag", "YES");
  d.setString("count", "42");
  d.setInteger("n", 7);
  EXPECT_TRUE(d.boolForKey("flag"));
  EXPECT_EQ(d.integerForKey("count"), 42);
  EXPECT_EQ(d.stringForKey("n"), "7");
  EXPECT_TRUE(d.boolForKey("n"));
}

TEST_F(UserDefaultsTest, FileIsOwnerOnlyAndWritesLeaveNoTemporaryFiles) {
  auto& d = UserDefaults::standard();
  for (int i = 0; i < 20; ++i) {
    // g++ 12 at -O3 wrongly reports an overflow inside std::string's operator+ with a literal (GCC bugs 105329,
    // 105651).
    DUDUV_GCC12_FALSE_POSITIVES_BEGIN
    d.setInteger("k" + std::to_string(i), i);
    DUDUV_GCC12_FALSE_POSITIVES_END
  }
  EXPECT_EQ(homeFiles(), std::vector<std::string>{"defaults.json"});
  const auto perms = fs::status(home_ / "defaults.json").permissions();
  EXPECT_EQ(perms & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(UserDefaultsTest, DamagedFileIsSetAsideAndReported) {
  for (const char* damaged : {"{\"a\": tru", "[1,2]", "", "\xff\xfe"}) {
    std::ofstream(home_ / "defaults.json") << damaged;
    UserDefaults::resetStandardForTesting();
    auto& d = UserDefaults::standard();
    EXPECT_FALSE(d.boolForKey("a"));
    auto problem = d.lastLoadProblem();
    ASSERT_TRUE(problem) << damaged;
    EXPECT_NE(problem->find("moved to defaults.json.damaged-"), std::string::npos) << *problem;
    auto files = homeFiles();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_TRUE(files[0].starts_with("defaults.json.damaged-"));
    std::ifstream kept(home_ / files[0]);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), damaged);
    // New values go to a fresh file; the damaged copy stays.
    d.setBool("a", true);
    EXPECT_EQ(homeFiles().size(), 2u);
    fs::remove(home_ / files[0]);
    fs::remove(home_ / "defaults.json");
  }
}

TEST_F(UserDefaultsTest, ConcurrentWritersLoseNothing) {
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([t] {
      for (int i = 0; i < 25; ++i) {
        // g++ 12 at -O3 wrongly reports an overflow inside std::string's operator+ with a literal (GCC bugs 105329,
        // 105651).
        DUDUV_GCC12_FALSE_POSITIVES_BEGIN
        UserDefaults::standard().setInteger("t" + std::to_string(t) + "-" + std::to_string(i), i);
        DUDUV_GCC12_FALSE_POSITIVES_END
      }
    });
  }
  for (auto& th : threads)
    th.join();
  UserDefaults::resetStandardForTesting();
  for (int t = 0; t < 4; ++t) {
    for (int i = 0; i < 25; ++i) {
      // g++ 12 at -O3 wrongly reports an overflow inside std::string's operator+ with a literal (GCC bugs 105329,
      // 105651).
      DUDUV_GCC12_FALSE_POSITIVES_BEGIN
      EXPECT_EQ(UserDefaults::standard().integerForKey("t" + std::to_string(t) + "-" + std::to_string(i)), i);
      DUDUV_GCC12_FALSE_POSITIVES_END
    }
  }
}
