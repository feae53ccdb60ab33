// The positions router's order-history request: path, method, parameters and the host of each environment.
#include "Vevirir/Portfolio/PositionsAPIRouter.h"
#include "Vevirir/tests/Orders/RouterTestSupport.h"
#include "platform/networking/URLRequest.h"

#include <gtest/gtest.h>

using namespace vevirir;
using namespace vevirir::test;
using networking::APIClientEnvironment;
using networking::QueryParameters;

namespace {

class PositionsRouter : public ::testing::Test {
protected:
  void TearDown() override { networking::APIClient::resetForTesting(); }
};

} // namespace

TEST_F(PositionsRouter, OrderHistoryAsksForTheDaysTradesOfOnePosition) {
  struct Case {
    const char* name;
    PositionsAPIRouter router;
    QueryParameters query;
  };
  const std::vector<Case> cases = {
      {"a position",
       PositionsAPIRouter::orderHistory("2885", "I", "NSE"),
       {{"security_id", "2885"}, {"product", "I"}, {"exchange", "NSE"}}},
      // Values go in unchanged: an empty one stays, and none reaches the path.
      {"an empty security id",
       PositionsAPIRouter::orderHistory("", "c", " BSE"),
       {{"security_id", ""}, {"product", "c"}, {"exchange", " BSE"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.router.endpoint(), "/order/info/v1/positiondetails");
    EXPECT_EQ(c.router.method(), networking::HTTPMethod::get);
    const auto shape = shapeOf(c.router.requestType());
    EXPECT_EQ(shape.position, 1u);
    EXPECT_EQ(shape.query, c.query);
    EXPECT_FALSE(shape.body);
    EXPECT_FALSE(shape.contentType);
    EXPECT_TRUE(c.router.headers().empty());
  }
}

TEST_F(PositionsRouter, TheHostIsTheOrderHostExceptInDevelopment) {
  // production, staging, develop (its primary host, not its order host), pre-production, none.
  const std::array<const char*, 5> hosts{"order.duduv.test", "order-staging.duduv.test", "equity-develop.duduv.test",
                                         "order-staging.duduv.test", ""};
  const auto router = PositionsAPIRouter::orderHistory("2885", "I", "NSE");
  for (std::size_t e = 0; e < kEnvironments.size(); ++e) {
    setEnvironment(kEnvironments[e]);
    EXPECT_EQ(router.customHost(), hosts[e]) << "environment " << e;
  }

  setEnvironment(APIClientEnvironment::production);
  const auto request = networking::makeURLRequest(router);
  ASSERT_TRUE(request) << request.error().what();
  EXPECT_EQ(request->httpMethod, "GET");
  EXPECT_EQ(request->url,
            "https://order.duduv.test/order/info/v1/positiondetails?exchange=NSE&product=I&security_id=2885");
}
