#include "Vevirir/Common/SharedResponseModels.h"
#include "Vevirir/Watchlist/ManageWatchlistAPIRouter.h"
#include "Vevirir/Watchlist/ManageWatchlistResponseModel.h"
#include "Vevirir/Watchlist/WatchlistAPIRouter.h"
#include "Vevirir/Watchlist/WatchlistRequestModels.h"
#include "Vevirir/Watchlist/WatchlistResponse.h"
#include "Vevirir/tests/Support/SentRequests.h"
#include "platform/foundation/JSONEncoder.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

using namespace vevirir;
using namespace vevirir::test;
using foundation::JSONEncoder;
using networking::HTTPMethod;

namespace {

class WatchlistRouters : public ::testing::Test {
protected:
  void TearDown() override { networking::APIClient::resetForTesting(); }
};

struct Case {
  const char* name;
  std::function<std::unique_ptr<networking::APIRequestable>()> make;
  ExpectedRequest expected;
};

template <class R>
std::function<std::unique_ptr<networking::APIRequestable>()> maker(std::function<R()> f) {
  return [f] { return std::make_unique<R>(f()); };
}

} // namespace

TEST_F(WatchlistRouters, ReadsAreGetsOnThePrimaryHost) {
  using R = WatchlistAPIRouter;
  const Case cases[] = {
      {"stocks of watchlist 7",
       maker<R>([] { return R::fetchWatchListStocks("7"); }),
       {HTTPMethod::get, "/marketwatch/api/v1/watchlist/7/security", "", std::nullopt}},
      {"watchlists",
       maker<R>([] { return R::fetchWatchlists("0"); }),
       {HTTPMethod::get, "/marketwatch/api/v1/watchlist", "verbose=0", std::nullopt}},
      {"market movers",
       maker<R>([] { return R::marketMoverStockList("NSE", "NIFTY50", "top_gainer", "25"); }),
       {HTTPMethod::get, "/marketmovers/api/v1/top_gainer", "count=25&exchange=NSE&index=NIFTY50", std::nullopt}},
      {"market movers, empty keys sent empty",
       maker<R>([] { return R::marketMoverStockList("", "", "top_loser", ""); }),
       {HTTPMethod::get, "/marketmovers/api/v1/top_loser", "count=&exchange=&index=", std::nullopt}},
      {"recently viewed",
       maker<R>([] { return R::recentlyViewed(); }),
       {HTTPMethod::get, "/data/v2/recent/viewed", "", std::nullopt}},
      {"market-mover configuration",
       maker<R>([] { return R::marketMoverIndices(); }),
       {HTTPMethod::get, "/marketmovers/api/v1/config", "", std::nullopt}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    expectSentAsDescribed(*c.make(), c.expected, kPrimaryHosts);
  }
}

TEST_F(WatchlistRouters, ChangesSendTheirBodiesAndDevelopGoesToStaging) {
  using R = ManageWatchlistAPIRouter;
  const Case cases[] = {
      {"add",
       maker<R>([] { return R::addWatchlist("Cement \"picks\""); }),
       {HTTPMethod::post, "/marketwatch/api/v1/watchlist", "", R"({"name":"Cement \"picks\""})"}},
      {"rename 42",
       maker<R>([] { return R::renameWatchlist(42, "Banks"); }),
       {HTTPMethod::put, "/marketwatch/api/v1/watchlist/42/rename", "", R"({"name":"Banks"})"}},
      {"reorder",
       maker<R>([] {
         return R::reorderWatchlist({42, 7, 1001});
       }),
       {HTTPMethod::put, "/marketwatch/api/v1/watchlist/reorder", "", R"({"watchlists":[42,7,1001]})"}},
      {"reorder nothing",
       maker<R>([] { return R::reorderWatchlist({}); }),
       {HTTPMethod::put, "/marketwatch/api/v1/watchlist/reorder", "", R"({"watchlists":[]})"}},
      {"delete 42",
       maker<R>([] { return R::deleteWatchlist(42); }),
       {HTTPMethod::delete_, "/marketwatch/api/v1/watchlist/42", "", std::nullopt}},
      {"delete -3",
       maker<R>([] { return R::deleteWatchlist(-3); }),
       {HTTPMethod::delete_, "/marketwatch/api/v1/watchlist/-3", "", std::nullopt}},
      {"list",
       maker<R>([] { return R::getAllWatchlist(); }),
       {HTTPMethod::get, "/marketwatch/api/v1/watchlist", "verbose=0", std::nullopt}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    expectSentAsDescribed(*c.make(), c.expected, kPrimaryHostsStagingForDevelop);
  }
}

TEST_F(WatchlistRouters, AddingAScripSendsItsZmlIdAsText) {
  EXPECT_EQ(JSONEncoder::encode(AddStockToWatchlistRequest("22")).value(), R"({"security_id":"22"})");
  EXPECT_EQ(JSONEncoder::encode(AddStockToWatchlistRequest("")).value(), R"({"security_id":""})");
}

TEST_F(WatchlistRouters, RepliesDecodeAsTheirCallersReadThem) {
  const auto watchlists = answer<WatchlistResponse>(
      WatchlistAPIRouter::fetchWatchlists("0"),
      R"({"watchlist_count":2,"watchlists":[{"id":7,"name":"Cement","security_count":1,)"
      R"("securities":[{"id":"5002885","name":"Arvind Cement","exchange":"NSE","segment":"E","security_id":2885,)"
      R"("lot_size":1,"isin":"INE000A01010","instrument_type":"ES"}]},{"id":8,"name":"Indices"}]})");
  ASSERT_TRUE(watchlists) << watchlists.error().what();
  EXPECT_EQ(watchlists->data->watchlistCount, 2);
  ASSERT_EQ(watchlists->data->arrWatchlists->size(), 2u);
  EXPECT_EQ(watchlists->data->arrWatchlists->at(0).securities->at(0).id, "5002885");

  const auto movers = answer<std::map<std::string, std::vector<StockResponse>>>(
      WatchlistAPIRouter::marketMoverStockList("NSE", "NIFTY50", "top_gainer", "25"),
      R"({"top_gainer":[{"id":"5002885","security_id":2885}]})");
  ASSERT_TRUE(movers) << movers.error().what();
  EXPECT_EQ(movers->data->at("top_gainer").at(0).securityID, 2885);

  const auto added = answer<AddWatchlistResponseModel>(ManageWatchlistAPIRouter::addWatchlist("Banks"),
                                                       R"({"watchlist":{"id":9,"name":"Banks"}})");
  ASSERT_TRUE(added) << added.error().what();
  EXPECT_EQ(added->data->watchlist.id, 9);

  const auto deleted = answer<EmptyResponseModel>(ManageWatchlistAPIRouter::deleteWatchlist(9), "{}");
  EXPECT_TRUE(deleted);
}

TEST_F(WatchlistRouters, ACreateReplyWithoutItsWatchlistFailsTheCall) {
  const auto added = answer<AddWatchlistResponseModel>(ManageWatchlistAPIRouter::addWatchlist("Banks"), "{}");
  ASSERT_FALSE(added);
  EXPECT_EQ(added.error().kind(), networking::APIClientError::Kind::underlyingError);
}
