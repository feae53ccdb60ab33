#include "Vevirir/Common/SharedResponseModels.h"
#include "Vevirir/Search/EquitySearchApiRouter.h"
#include "Vevirir/Search/ScripSearchResponseModel.h"
#include "Vevirir/Watchlist/WatchlistRequestModels.h"
#include "Vevirir/tests/Support/SentRequests.h"

#include <gtest/gtest.h>

#include <functional>

using namespace vevirir;
using namespace vevirir::test;
using networking::HTTPMethod;

namespace {

class EquitySearchRouter : public ::testing::Test {
protected:
  void TearDown() override { networking::APIClient::resetForTesting(); }
};

} // namespace

TEST_F(EquitySearchRouter, EveryCaseIsSentAsDescribed) {
  using R = EquitySearchApiRouter;
  struct Case {
    const char* name;
    std::function<R()> make;
    ExpectedRequest expected;
  };
  const Case cases[] = {
      {"suggest",
       [] { return R::suggest("arvind", "false", "E"); },
       {HTTPMethod::get, "/data/v2/suggest", "is-advanced-user=false&q=arvind&search-scope=E", std::nullopt}},
      {"suggest, empty text still sent",
       [] { return R::suggest("", "true", "ALL"); },
       {HTTPMethod::get, "/data/v2/suggest", "is-advanced-user=true&q=&search-scope=ALL", std::nullopt}},
      {"suggest, text with separators stays one value",
       [] { return R::suggest("m&m fin=1 ", "false", "FUT"); },
       {HTTPMethod::get, "/data/v2/suggest", "is-advanced-user=false&q=m%26m%20fin%3D1%20&search-scope=FUT",
        std::nullopt}},
      {"add to watchlist 7",
       [] { return R::addStockTo(7, AddStockToWatchlistRequest("5002885")); },
       {HTTPMethod::post, "/marketwatch/api/v1/watchlist/7/security", "", R"({"security_id":"5002885"})"}},
      {"remove from watchlist 7",
       [] { return R::deleteStockFrom(7, "5002885"); },
       {HTTPMethod::delete_, "/marketwatch/api/v1/watchlist/7/security/5002885", "", std::nullopt}},
      {"remove from watchlist -1",
       [] { return R::deleteStockFrom(-1, "9000013"); },
       {HTTPMethod::delete_, "/marketwatch/api/v1/watchlist/-1/security/9000013", "", std::nullopt}},
      {"recent", [] { return R::recent(); }, {HTTPMethod::get, "/data/v2/recent/viewed", "", std::nullopt}},
      {"popular", [] { return R::popular(); }, {HTTPMethod::get, "/data/v2/popular", "", std::nullopt}},
      {"user event", [] { return R::userEvent("5002885"); }, {HTTPMethod::put, "/v1/user_event", "", std::nullopt}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    expectSentAsDescribed(c.make(), c.expected, kPrimaryHosts);
  }
}

TEST_F(EquitySearchRouter, SuggestionsAndWatchlistChangesDecodeAsTheirCallersReadThem) {
  const auto found = answer<ScripSearchResponseModel>(
      EquitySearchApiRouter::suggest("arv", "false", "E"),
      R"({"results":[{"id":"5002885","name":"Arvind Cement","exchange":"NSE","security_id":2885,"symbol":"ARVCEM"}]})");
  ASSERT_TRUE(found) << found.error().what();
  EXPECT_EQ(found->data->results->at(0).symbol, "ARVCEM");

  EXPECT_TRUE(answer<EmptyResponseModel>(EquitySearchApiRouter::deleteStockFrom(7, "5002885"), "null"));
  const auto refused = answer<EmptyResponseModel>(
      EquitySearchApiRouter::addStockTo(7, AddStockToWatchlistRequest("5002885")), "{}", 409);
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().kind(), networking::APIClientError::Kind::serverError);
}
