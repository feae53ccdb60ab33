#include "Razeve/Infrastructure/FileStorageManager.h"

#include "platform/foundation/FileManager.h"
#include "platform/networking/Logger.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

using razeve::FilenameConstants;
using razeve::FileStorageManager;

namespace {

struct Scrip {
  std::string symbol;
  int token = 0;
  static Scrip decode(foundation::KeyedDecodingContainer& c) { return {c.decode<std::string>("symbol"), c.decode<int>("token")}; }
  void encode(foundation::KeyedEncodingContainer& c) const {
    c.encode("symbol", symbol);
    c.encode("token", token);
  }
  bool operator==(const Scrip&) const = default;
};
using Scrips = std::vector<Scrip>;

class FileStorageManagerTest : public ::testing::Test {
protected:
  void SetUp() override {
    home_ = std::filesystem::temp_directory_path() /
            ("eq-files-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(home_);
    ::setenv("DUDUV_HOME", home_.c_str(), 1);
    networking::Logger::setSinkForTesting([this](networking::LogType, std::string_view line) { logs_.emplace_back(line); });
  }
  void TearDown() override {
    networking::Logger::setSinkForTesting({});
    ::unsetenv("DUDUV_HOME");
    std::filesystem::remove_all(home_);
  }
  std::filesystem::path cacheFile(std::string_view name) const {
    return foundation::FileManager::defaultManager().cachesDirectory() / std::string(name);
  }

  std::filesystem::path home_;
  std::vector<std::string> logs_;
};

} // namespace

TEST_F(FileStorageManagerTest, SavedListsReadBackAndOverwritesReplaceThemWhole) {
  const auto name = FilenameConstants::recentlyViewedStocks;
  const Scrips first{{"INFY", 1594}, {"TCS", 11536}};
  ASSERT_TRUE(FileStorageManager::saveDataAsFileUsing(first, name));
  EXPECT_TRUE(std::filesystem::exists(cacheFile("RecentlyViewedStocks")));
  EXPECT_EQ(FileStorageManager::fetchDataFromFileUsing<Scrips>(name), first);

  const Scrips second{{"SBIN", 3045}};
  ASSERT_TRUE(FileStorageManager::saveDataAsFileUsing(second, name));
  EXPECT_EQ(FileStorageManager::fetchDataFromFileUsing<Scrips>(name), second);
  EXPECT_TRUE(logs_.empty());
}

TEST_F(FileStorageManagerTest, AMissingFileReadsAsNoListWithoutALogLine) {
  EXPECT_EQ(FileStorageManager::fetchDataFromFileUsing<Scrips>("NeverSaved"), std::nullopt);
  EXPECT_FALSE(FileStorageManager::doesFileExist("NeverSaved"));
  EXPECT_TRUE(logs_.empty());
}

TEST_F(FileStorageManagerTest, ContentThatDoesNotDecodeReadsAsNothingAndLogsOnce) {
  ASSERT_TRUE(foundation::FileManager::defaultManager().writeAtomically(cacheFile("Broken"),
                                                                         foundation::Data::fromString("{\"symbol\":")));
  EXPECT_EQ(FileStorageManager::fetchDataFromFileUsing<Scrips>("Broken"), std::nullopt);
  EXPECT_EQ(logs_.size(), 1u);
}

TEST_F(FileStorageManagerTest, RemovalDeletesTheFileAndReportsAMissingOne) {
  ASSERT_TRUE(FileStorageManager::saveDataAsFileUsing(Scrips{{"INFY", 1594}}, "Recent"));
  EXPECT_TRUE(FileStorageManager::doesFileExist("Recent"));
  EXPECT_TRUE(FileStorageManager::removeFileUsing("Recent"));
  EXPECT_FALSE(FileStorageManager::doesFileExist("Recent"));
  EXPECT_TRUE(logs_.empty());

  EXPECT_FALSE(FileStorageManager::removeFileUsing("Recent"));
  ASSERT_EQ(logs_.size(), 1u);
  EXPECT_EQ(logs_[0], "could not remove file: No such file or directory");
}

TEST_F(FileStorageManagerTest, NamesThatAreNotPlainFileNamesAreRefused) {
  const auto outside = home_ / "outside";
  for (const std::string& name : std::vector<std::string>{"", ".", "..", "../outside", "sub/list", outside.string()}) {
    EXPECT_FALSE(FileStorageManager::saveDataAsFileUsing(Scrips{}, name)) << name;
    EXPECT_FALSE(FileStorageManager::doesFileExist(name)) << name;
    EXPECT_EQ(FileStorageManager::fetchDataFromFileUsing<Scrips>(name), std::nullopt) << name;
    EXPECT_FALSE(FileStorageManager::removeFileUsing(name)) << name;
  }
  EXPECT_FALSE(std::filesystem::exists(outside));
}
