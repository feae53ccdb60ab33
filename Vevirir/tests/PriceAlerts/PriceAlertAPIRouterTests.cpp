#include "Vevirir/PriceAlerts/PriceAlertAPIRouter.h"
#include "Vevirir/PriceAlerts/PriceAlertResponseModels.h"
#include "Vevirir/tests/Support/SentRequests.h"

#include <gtest/gtest.h>

#include <functional>

using namespace vevirir;
using namespace vevirir::test;
using networking::HTTPMethod;

namespace {

class PriceAlertRouter : public ::testing::Test {
protected:
  void TearDown() override { networking::APIClient::resetForTesting(); }
};

} // namespace

TEST_F(PriceAlertRouter, EveryCaseSendsItsParametersInTheQueryAndNoBody) {
  using R = PriceAlertAPIRouter;
  struct Case {
    const char* name;
    std::function<R()> make;
    ExpectedRequest expected;
  };
  const Case cases[] = {
      {"create",
       [] { return R::create("1234", "101.00", "99.50"); },
       {HTTPMethod::put, "/data/v1/price-alert", "id=1234&ltp=99.50&tp=101.00", std::nullopt}},
      {"modify",
       [] { return R::modify("1234", "pa-77f0", "105.00", "99.50"); },
       {HTTPMethod::put, "/data/v1/price-alert", "doc_id=pa-77f0&id=1234&ltp=99.50&tp=105.00", std::nullopt}},
      {"modify, empty values kept",
       [] { return R::modify("1234", "", "", ""); },
       {HTTPMethod::put, "/data/v1/price-alert", "doc_id=&id=1234&ltp=&tp=", std::nullopt}},
      {"delete",
       [] { return R::delete_("pa-77f0"); },
       {HTTPMethod::delete_, "/data/v1/delete-price-alert", "doc_id=pa-77f0", std::nullopt}},
      {"list", [] { return R::getAggrigated(); }, {HTTPMethod::get, "/data/v1/get-agg-price-alert", "", std::nullopt}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    expectSentAsDescribed(c.make(), c.expected, kPrimaryHosts);
  }
}

TEST_F(PriceAlertRouter, RepliesDecodeAsTheirCallersReadThem) {
  const auto created = answer<std::vector<std::int64_t>>(PriceAlertAPIRouter::create("1234", "101.00", "99.50"), "[1]");
  ASSERT_TRUE(created) << created.error().what();
  EXPECT_EQ(created->data, (std::vector<std::int64_t>{1}));
  const auto deleted = answer<std::vector<std::int64_t>>(PriceAlertAPIRouter::delete_("pa-77f0"), "null");
  ASSERT_TRUE(deleted);
  EXPECT_FALSE(deleted->data);

  const auto list = answer<PriceAlertAggrigatedList>(
      PriceAlertAPIRouter::getAggrigated(),
      R"({"results":[{"name":"Arvind Cement","id":"5002885","exchange":"NSE","instrument_type":"ES","count":2,)"
      R"("security_id":2885,"segment":"E"}]})");
  ASSERT_TRUE(list) << list.error().what();
  EXPECT_EQ(list->data->results->at(0).count, 2);
}
