#include "Vevirir/Margin/MarginCalculatorAPIRouter.h"
#include "Vevirir/Margin/MarginResponseModel.h"
#include "platform/foundation/JSONDecoder.h"
#include "platform/networking/APIClient.h"
#include "platform/networking/APIClientResponseModel.h"

#include <gtest/gtest.h>

#include <memory>

using namespace vevirir;
using foundation::Decimal;
using foundation::JSONDecoder;
using networking::APIClient;
using networking::APIClientEnvironment;

namespace {

Decimal dec(const char* text) {
  return Decimal::parse(text).value();
}

void setEnvironment(APIClientEnvironment environment) {
  networking::APIClientConfig config;
  config.apiClientEnvironment = environment;
  APIClient(std::make_shared<networking::URLSession>()).setup(config, nullptr);
}

class MarginCalculatorAPIRouterTest : public ::testing::Test {
protected:
  void SetUp() override { APIClient::resetForTesting(); }
  void TearDown() override { APIClient::resetForTesting(); }
};

} // namespace

TEST(MarginResponseModel, DecodesExactDecimals) {
  const auto reply = JSONDecoder::decode<networking::APIClientResponseModel<MarginResponseModel>>(
      R"({"data":{"t_total_margin":12345.67,"t_span_margin":10000.1,"t_exposure_margin":2345.57,)"
      R"("available_bal":5000,"t_var_margin":0,"insufficient_bal":7345.67,"brokerage":20.005,"other":"x"}})");
  ASSERT_TRUE(reply) << reply.error().message;
  EXPECT_EQ(reply->data, MarginResponseModel(dec("12345.67"), dec("10000.1"), dec("2345.57"), dec("5000"), dec("0"),
                                             dec("7345.67"), dec("20.005")));
}

TEST(MarginResponseModel, MissingAndNullKeysLeaveFieldsEmpty) {
  EXPECT_EQ(JSONDecoder::decode<MarginResponseModel>("{}").value(), MarginResponseModel{});
  const auto partial = JSONDecoder::decode<MarginResponseModel>(R"({"t_total_margin":null,"brokerage":15.5})");
  ASSERT_TRUE(partial);
  EXPECT_EQ(partial->totalMargin, std::nullopt);
  EXPECT_EQ(partial->brokerage, dec("15.5"));
}

TEST(MarginResponseModel, ATextValueFailsTheDecoding) {
  for (const char* json : {R"({"t_total_margin":"100"})", R"({"brokerage":true})", R"({"available_bal":{}})"}) {
    EXPECT_FALSE(JSONDecoder::decode<MarginResponseModel>(json)) << json;
  }
}

TEST_F(MarginCalculatorAPIRouterTest, PageFollowsTheEnvironment) {
  const MarginCalculatorAPIRouter router;
  EXPECT_FALSE(router.custom());

  const std::pair<APIClientEnvironment, const char*> cases[] = {
      {APIClientEnvironment::production, "https://www.duduv.test/stocks/margin-calculator"},
      {APIClientEnvironment::staging, "https://web-staging.duduv.test/stocks/margin-calculator"},
      {APIClientEnvironment::develop, "https://web-develop.duduv.test/stocks/margin-calculator"},
      {APIClientEnvironment::preprod, "https://web-preprod.duduv.test/stocks/margin-calculator"},
  };
  for (const auto& [environment, url] : cases) {
    setEnvironment(environment);
    const auto custom = router.custom();
    ASSERT_TRUE(custom);
    ASSERT_TRUE(custom->url);
    EXPECT_EQ(custom->url->absoluteString(), url);
    EXPECT_TRUE(custom->isSessionTokenRequired);
  }
}

TEST_F(MarginCalculatorAPIRouterTest, StoredMembersKeepTheirValuesAndDoNotChangeThePage) {
  MarginCalculatorAPIRouter router;
  EXPECT_EQ(router.endpoint(), "");
  EXPECT_EQ(router.method(), networking::HTTPMethod::get);
  EXPECT_EQ(router.requestType().position(), 0u);
  EXPECT_EQ(router.timeout(), 60.0);

  setEnvironment(APIClientEnvironment::staging);
  router.setEndpoint("/elsewhere");
  router.setMethod(networking::HTTPMethod::post);
  router.setRequestType(networking::APIRequestType::queryParameters({{"a", "1"}}));
  EXPECT_EQ(router.endpoint(), "/elsewhere");
  EXPECT_EQ(router.method(), networking::HTTPMethod::post);
  EXPECT_EQ(router.requestType().position(), 1u);
  EXPECT_EQ(router.custom()->url->absoluteString(), "https://web-staging.duduv.test/stocks/margin-calculator");
}

TEST_F(MarginCalculatorAPIRouterTest, TheClientBuildsTheSignedPageRequestTheMenuOpens) {
  APIClient client(std::make_shared<networking::URLSession>());
  const MarginCalculatorAPIRouter router;
  EXPECT_FALSE(client.getURLRequest(router)); // no environment: no page

  networking::APIClientConfig config;
  config.apiClientEnvironment = APIClientEnvironment::production;
  client.setup(config, nullptr);
  const auto anonymous = client.getURLRequest(router);
  ASSERT_TRUE(anonymous);
  EXPECT_FALSE(anonymous->value("Authorization"));

  client.setUserMeta(networking::UserMeta{"tok-7", 77});
  const auto request = client.getURLRequest(router);
  ASSERT_TRUE(request);
  EXPECT_EQ(request->url, "https://www.duduv.test/stocks/margin-calculator"); // the web host: no query added
  EXPECT_EQ(request->httpMethod, "GET");
  EXPECT_EQ(request->value("Authorization"), "Bearer tok-7");
  EXPECT_EQ(request->value("X-User-Id"), "77");
  EXPECT_TRUE(request->httpBody.isEmpty());
}
