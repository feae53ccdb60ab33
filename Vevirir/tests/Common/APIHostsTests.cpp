#include "Vevirir/Common/APIConstants.h"
#include "Vevirir/Common/APIHosts.h"
#include "Vevirir/tests/Orders/RouterTestSupport.h"

#include <gtest/gtest.h>

#include <set>

using namespace vevirir;
using networking::APIClientEnvironment;

TEST(APIHosts, EachRoleByRuleAndEnvironment) {
  struct Case {
    HostRole role;
    std::array<const char*, 4> ruleA; // production, staging, develop, preprod
    const char* developByRuleB;
  };
  const Case cases[] = {
      {HostRole::primary,
       {"equity.duduv.test", "equity-staging.duduv.test", "equity-staging.duduv.test", "equity-staging.duduv.test"},
       "equity-develop.duduv.test"},
      {HostRole::order,
       {"order.duduv.test", "order-staging.duduv.test", "order-staging.duduv.test", "order-staging.duduv.test"},
       "order-develop.duduv.test"},
      {HostRole::platform,
       {"platform.duduv.test", "platform-staging.duduv.test", "platform-staging.duduv.test",
        "platform-staging.duduv.test"},
       "platform-develop.duduv.test"},
      {HostRole::web,
       {"www.duduv.test", "web-staging.duduv.test", "web-staging.duduv.test", "web-staging.duduv.test"},
       "web-develop.duduv.test"},
  };
  for (const auto& c : cases) {
    for (std::size_t e = 0; e < 4; ++e) {
      const auto environment = *test::kEnvironments[e];
      EXPECT_EQ(hostFor(c.role, HostSelection::productionElseStaging, environment), c.ruleA[e]);
      const char* ruleB = environment == APIClientEnvironment::develop ? c.developByRuleB : c.ruleA[e];
      EXPECT_EQ(hostFor(c.role, HostSelection::productionDevelopElseStaging, environment), ruleB);
    }
    EXPECT_EQ(hostFor(c.role, HostSelection::productionElseStaging, std::nullopt), "");
    EXPECT_EQ(hostFor(c.role, HostSelection::productionDevelopElseStaging, std::nullopt), "");
  }
}

TEST(APIHosts, FollowsTheClientsEnvironmentOnEveryRead) {
  test::setEnvironment(APIClientEnvironment::production);
  EXPECT_EQ(hostFor(HostRole::order, HostSelection::productionElseStaging), "order.duduv.test");
  test::setEnvironment(APIClientEnvironment::staging);
  EXPECT_EQ(hostFor(HostRole::order, HostSelection::productionElseStaging), "order-staging.duduv.test");
  test::setEnvironment(std::nullopt);
  EXPECT_EQ(hostFor(HostRole::order, HostSelection::productionElseStaging), "");
}

TEST(APIHosts, HostsAreBareNamesUnderTheTestDomainAndDistinct) {
  const std::string_view hosts[] = {
      APIConstants::EQProductionBaseURLs::platformProductionBaseURL,
      APIConstants::EQProductionBaseURLs::webProductionBaseURL,
      APIConstants::EQProductionBaseURLs::primaryProductionBaseURL,
      APIConstants::EQProductionBaseURLs::orderProductionBaseURL,
      APIConstants::EQStagingBaseURLs::platformStagingBaseURL,
      APIConstants::EQStagingBaseURLs::webStagingBaseURL,
      APIConstants::EQStagingBaseURLs::primaryStagingBaseURL,
      APIConstants::EQStagingBaseURLs::orderStagingBaseURL,
      APIConstants::BaseURLs::Develop::platform,
      APIConstants::BaseURLs::Develop::web,
      APIConstants::BaseURLs::Develop::primary,
      APIConstants::BaseURLs::Develop::order,
      APIConstants::ManageCommunications::BaseUrl::preprod,
      APIConstants::staticBaseUrl,
  };
  std::set<std::string_view> seen;
  for (const auto host : hosts) {
    EXPECT_TRUE(host.ends_with(".duduv.test")) << host;
    EXPECT_EQ(host.find_first_of(":/"), std::string_view::npos) << host;
    EXPECT_TRUE(seen.insert(host).second) << host;
  }
  EXPECT_TRUE(APIConstants::MenuConstants::pricing.starts_with("https://www.duduv.test/"));
  EXPECT_TRUE(APIConstants::MenuConstants::brokerageCalculator.starts_with("https://www.duduv.test/"));
}

TEST(APIPath, PlaceholdersAreFilledInOrder) {
  EXPECT_EQ(api_path::format(APIConstants::Search::removeStockFromWatchlist, {std::int64_t{7}, "2885"}),
            "/marketwatch/api/v1/watchlist/7/security/2885");
  EXPECT_EQ(api_path::format(APIConstants::EQKYC::bankChequeUpload, {std::int64_t{9'000'000'001}, std::int64_t{-4}}),
            "/zm/api/v1/onboarding/users/9000000001/bank/-4/upload");
  EXPECT_EQ(api_path::format(APIConstants::EQKYC::storeOnboardingPlatform, {std::int64_t{12}, "EQUITY"}),
            "/onboarding/v1/fe/user/12/product/EQUITY/platform");
  EXPECT_EQ(api_path::format("/a/%@/%d", {"a b/c"}), "/a/a b/c/%d"); // no escaping; a missing argument stays
  EXPECT_EQ(api_path::format("/100%/x", {"y"}), "/100%/x");
}
