#include "Vevirir/EDIS/EDISAPIRouter.h"
#include "platform/networking/APIClient.h"
#include "platform/networking/Logger.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <thread>
#include <vector>

using namespace vevirir;
using networking::APIClient;
using networking::APIClientEnvironment;
using Constants = EDISAPIRouter::Constants;

namespace {

void setEnvironment(APIClientEnvironment environment) {
  networking::APIClientConfig config;
  config.apiClientEnvironment = environment;
  APIClient(std::make_shared<networking::URLSession>()).setup(config, nullptr);
}

class EDISResetUrlTest : public ::testing::Test {
protected:
  void SetUp() override {
    APIClient::resetForTesting();
    Constants::resetForTesting();
  }
  void TearDown() override {
    networking::Logger::setSinkForTesting({});
    APIClient::resetForTesting();
    Constants::resetForTesting();
  }
};

} // namespace

TEST_F(EDISResetUrlTest, ProductionSiteForProductionAndPreProductionMockSiteOtherwise) {
  const std::pair<APIClientEnvironment, const char*> cases[] = {
      {APIClientEnvironment::production, "https://edis.depository.test/home/changepin"},
      {APIClientEnvironment::preprod, "https://edis.depository.test/home/changepin"},
      {APIClientEnvironment::staging, "https://mockedis.depository.test/home/changepin"},
      {APIClientEnvironment::develop, "https://mockedis.depository.test/home/changepin"},
  };
  for (const auto& [environment, url] : cases) {
    Constants::resetForTesting();
    setEnvironment(environment);
    EXPECT_EQ(Constants::resetUrl(), url);
  }
}

TEST_F(EDISResetUrlTest, FirstReadIsKeptWhateverTheEnvironmentBecomes) {
  setEnvironment(APIClientEnvironment::staging);
  EXPECT_EQ(Constants::resetUrl(), "https://mockedis.depository.test/home/changepin");
  setEnvironment(APIClientEnvironment::production);
  EXPECT_EQ(Constants::resetUrl(), "https://mockedis.depository.test/home/changepin");
}

TEST_F(EDISResetUrlTest, NoEnvironmentAtTheFirstReadGivesTheEmptyTextForGood) {
  std::vector<networking::LogType> logged;
  networking::Logger::setSinkForTesting([&](networking::LogType type, std::string_view) { logged.push_back(type); });
  EXPECT_EQ(Constants::resetUrl(), "");
  EXPECT_EQ(logged.size(), 1u);
  setEnvironment(APIClientEnvironment::production);
  EXPECT_EQ(Constants::resetUrl(), "");
  EXPECT_EQ(logged.size(), 1u);
}

TEST_F(EDISResetUrlTest, ConcurrentFirstReadsSeeOneValue) {
  setEnvironment(APIClientEnvironment::develop);
  std::vector<std::string> seen(8);
  std::vector<std::thread> threads;
  for (std::size_t i = 0; i < seen.size(); ++i) {
    threads.emplace_back([&seen, i] { seen[i] = Constants::resetUrl(); });
  }
  for (auto& t : threads) {
    t.join();
  }
  EXPECT_EQ(std::set<std::string>(seen.begin(), seen.end()),
            std::set<std::string>{"https://mockedis.depository.test/home/changepin"});
}
