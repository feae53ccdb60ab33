// Fixtures for the service core's storage tests: a fresh app home per test, "restarts" that reopen the same home,
// keychains that fail, and probes for secrets in files and in the output.
#pragma once

#include "Vorara/Storage/ServiceKeychain.h"
#include "Vorara/Storage/StorageConstants.h"

#include "platform/foundation/AppHome.h"
#include "platform/foundation/Data.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/networking/APIClient.h"
#include "platform/networking/Logger.h"
#include "platform/security/Keychain.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace vorara::test {

namespace fs = std::filesystem;

inline std::string readWholeFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

/// Every test gets its own app home; the service core's keychain, user defaults, access groups and API client
/// credentials start empty.
class FreshAppHome : public ::testing::Test {
protected:
  void SetUp() override {
    if (const char* previous = std::getenv("DUDUV_HOME")) {
      previousHome_ = previous;
    }
    std::string pattern = (fs::temp_directory_path() / "vorara-storage-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    home_ = pattern;
    setenv("DUDUV_HOME", home_.c_str(), 1);
    EQStorageConstants::setAccessGroup("");
    ZMStorageConstants::setAccessGroup("");
    networking::APIClient::resetForTesting();
    restart();
  }

  void TearDown() override {
    ServiceKeychain::setForTesting(nullptr);
    keychain_.reset();
    foundation::UserDefaults::resetStandardForTesting();
    networking::APIClient::resetForTesting();
    EQStorageConstants::setAccessGroup("");
    ZMStorageConstants::setAccessGroup("");
    if (previousHome_) {
      setenv("DUDUV_HOME", previousHome_->c_str(), 1);
    } else {
      unsetenv("DUDUV_HOME");
    }
    std::error_code ignored;
    fs::remove_all(home_, ignored);
  }

  /// What a relaunched process sees: user defaults reloaded and the keychain reopened from the same files.
  void restart() {
    foundation::UserDefaults::resetStandardForTesting();
    keychain_ = std::make_shared<security::Keychain>(security::Keychain::defaultConfiguration());
    ServiceKeychain::setForTesting(keychain_);
  }

  /// Routes the service core to a keychain whose key file has the wrong size: every call fails with
  /// notAvailable (-25291), reads and writes alike.
  void useFailingKeychain() {
    const fs::path key = home_ / "unusable.key";
    std::ofstream(key, std::ios::binary) << "short";
    security::KeychainConfiguration configuration = security::Keychain::defaultConfiguration();
    configuration.keyPath = key;
    keychain_ = std::make_shared<security::Keychain>(configuration);
    ServiceKeychain::setForTesting(keychain_);
  }

  /// Reopens the same database with another (well-formed) key: items are listed but no secret opens (decode,
  /// -26275).
  void useKeychainWithForeignKey() {
    const fs::path key = home_ / "foreign.key";
    std::ofstream(key, std::ios::binary) << std::string(32, 'k');
    security::KeychainConfiguration configuration = security::Keychain::defaultConfiguration();
    configuration.keyPath = key;
    keychain_ = std::make_shared<security::Keychain>(configuration);
    ServiceKeychain::setForTesting(keychain_);
  }

  security::Keychain& keychain() { return *keychain_; }
  const fs::path& home() const { return home_; }

  /// The stored secret of exactly one item, read straight from the keychain; absent when there is none.
  std::optional<std::string> storedSecret(const std::optional<std::string>& service, const std::string& account,
                                          const std::optional<std::string>& accessGroup) {
    security::KeychainQuery query;
    query.service = service;
    query.account = account;
    query.accessGroup = accessGroup;
    query.returnData = true;
    query.matchLimit = security::MatchLimit::all;
    auto found = keychain_->copyMatching(query);
    if (!found) {
      return std::nullopt;
    }
    EXPECT_EQ(found->size(), 1u) << account;
    const security::Bytes& bytes = found->front().valueData.value();
    return std::string(bytes.begin(), bytes.end());
  }

  /// Files under the app home whose bytes hold `secret` as it is, in base64 or in hex.
  std::vector<fs::path> filesRevealing(const std::string& secret) const {
    const foundation::Data raw = foundation::Data::fromString(secret);
    const std::vector<std::string> forms{secret, raw.base64EncodedString(), raw.hexString()};
    std::vector<fs::path> revealing;
    for (const auto& entry : fs::recursive_directory_iterator(foundation::appHome())) {
      if (!entry.is_regular_file()) {
        continue;
      }
      const std::string bytes = readWholeFile(entry.path());
      for (const std::string& form : forms) {
        if (bytes.find(form) != std::string::npos) {
          revealing.push_back(entry.path());
          break;
        }
      }
    }
    return revealing;
  }

  std::size_t fileCount() const {
    std::size_t count = 0;
    for (const auto& entry : fs::recursive_directory_iterator(foundation::appHome())) {
      count += entry.is_regular_file() ? 1 : 0;
    }
    return count;
  }

private:
  fs::path home_;
  std::optional<std::string> previousHome_;
  std::shared_ptr<security::Keychain> keychain_;
};

/// Everything written to standard output, standard error and the platform logger while it lives.
class OutputCapture {
public:
  OutputCapture() {
    networking::Logger::setSinkForTesting([this](networking::LogType, std::string_view line) {
      std::lock_guard lock(mutex_);
      logLines_.emplace_back(line);
    });
    std::fflush(stdout);
    std::fflush(stderr);
    for (int i = 0; i < 2; ++i) {
      const int fd = i == 0 ? STDOUT_FILENO : STDERR_FILENO;
      std::string pattern = (fs::temp_directory_path() / "vorara-output-XXXXXX").string();
      files_[i] = mkstemp(pattern.data());
      paths_[i] = pattern;
      saved_[i] = dup(fd);
      dup2(files_[i], fd);
    }
  }
  ~OutputCapture() { stop(); }

  /// Restores the streams and gives all that was captured, log lines included.
  std::string stop() {
    if (!stopped_) {
      stopped_ = true;
      std::fflush(stdout);
      std::fflush(stderr);
      for (int i = 0; i < 2; ++i) {
        const int fd = i == 0 ? STDOUT_FILENO : STDERR_FILENO;
        dup2(saved_[i], fd);
        close(saved_[i]);
        close(files_[i]);
        captured_ += readWholeFile(paths_[i]);
        std::error_code ignored;
        fs::remove(paths_[i], ignored);
      }
      networking::Logger::setSinkForTesting({});
      std::lock_guard lock(mutex_);
      for (const std::string& line : logLines_) {
        captured_ += line + "\n";
      }
    }
    return captured_;
  }

private:
  int files_[2]{-1, -1};
  int saved_[2]{-1, -1};
  fs::path paths_[2];
  bool stopped_ = false;
  std::string captured_;
  std::mutex mutex_;
  std::vector<std::string> logLines_;
};

} // namespace vorara::test
