#include "Vevirir/Watchlist/RecentlyViewedStocksResponse.h"
#include "Vevirir/Watchlist/WatchlistResponse.h"
#include "platform/foundation/JSONDecoder.h"

#include <gtest/gtest.h>

using namespace vevirir;
using foundation::JSONDecoder;

namespace {
constexpr const char* kArvind =
    R"({"id":"5002885","name":"Arvind Cement","exchange":"NSE","segment":"E","security_id":2885,"lot_size":1,)"
    R"("isin":"INE000A01010","instrument_type":"equity","extra":true})";
constexpr const char* kNifty = R"({"id":"9000013","name":"NIFTY 50","exchange":"NSE","segment":"I",)"
                               R"("security_id":13,"instrument_type":"I"})";
} // namespace

TEST(WatchlistResponse, ReadsWatchlistsWithTheirScrips) {
  const auto decoded = JSONDecoder::decode<WatchlistResponse>(
      std::string(R"({"watchlist_count":2,"watchlists":[{"id":7,"name":"Cement","security_count":2,"securities":[)") +
      kArvind + "," + kNifty + R"(]},{"id":8,"name":"Empty","security_count":0,"securities":[]}]})");
  ASSERT_TRUE(decoded) << decoded.error().message;
  EXPECT_EQ(decoded->watchlistCount, 2);
  const auto& cement = decoded->arrWatchlists->at(0);
  EXPECT_EQ(cement.id, 7);
  EXPECT_EQ(cement.name, "Cement");
  EXPECT_EQ(cement.securityCount, 2);
  const auto& arvind = cement.securities->at(0);
  EXPECT_EQ(arvind.id, "5002885");
  EXPECT_EQ(arvind.name, "Arvind Cement");
  EXPECT_EQ(arvind.exchange, "NSE");
  EXPECT_EQ(arvind.segment, "E");
  EXPECT_EQ(arvind.securityID, 2885);
  EXPECT_EQ(arvind.lotSize, 1);
  EXPECT_EQ(arvind.isin, "INE000A01010");
  EXPECT_EQ(arvind.instrumentType(), InstrumentType::stock);
  EXPECT_EQ(cement.securities->at(1).instrumentType(), InstrumentType::index);
  EXPECT_TRUE(decoded->arrWatchlists->at(1).securities->empty());
}

TEST(WatchlistResponse, AbsentAndNullLeaveFieldsEmpty) {
  const auto lists = JSONDecoder::decode<WatchlistResponse>("{}");
  ASSERT_TRUE(lists);
  EXPECT_FALSE(lists->watchlistCount || lists->arrWatchlists);
  EXPECT_FALSE(JSONDecoder::decode<WatchlistResponse>(R"({"watchlist_count":null})")->watchlistCount);

  const auto one = JSONDecoder::decode<WatchlistDetailResponse>("{}");
  ASSERT_TRUE(one);
  EXPECT_FALSE(one->id || one->name || one->securityCount || one->securities);

  const auto stock = JSONDecoder::decode<StockResponse>(R"({"instrument_type":"BOND","security_id":null})");
  ASSERT_TRUE(stock);
  EXPECT_FALSE(stock->instrumentType() || stock->securityID || stock->id);
  EXPECT_FALSE(JSONDecoder::decode<StockResponse>("{}")->instrumentType());
}

TEST(WatchlistResponse, AValueOfTheWrongTypeFailsTheWholeReply) {
  for (const char* json : {
           R"({"watchlists":[{"securities":[{"security_id":"2885"}]}]})",
           R"({"watchlists":[{"securities":[{"id":5002885}]}]})",
           R"({"watchlists":[{"id":"7"}]})",
           R"({"watchlists":[{"securities":{}}]})",
           R"({"watchlists":{}})",
           R"({"watchlist_count":"2"})",
       }) {
    EXPECT_FALSE(JSONDecoder::decode<WatchlistResponse>(json)) << json;
  }
}

TEST(StockResponseModel, SecuritiesAreRequired) {
  EXPECT_FALSE(JSONDecoder::decode<StockResponseModel>("{}"));
  EXPECT_FALSE(JSONDecoder::decode<StockResponseModel>(R"({"securities":null})"));
  const auto empty = JSONDecoder::decode<StockResponseModel>(R"({"securities":[]})");
  ASSERT_TRUE(empty);
  EXPECT_TRUE(empty->securities.empty());
  const auto one = JSONDecoder::decode<StockResponseModel>(std::string(R"({"securities":[)") + kArvind + "]}");
  ASSERT_TRUE(one);
  EXPECT_EQ(one->securities.at(0).securityID, 2885);
}

TEST(RecentlyViewedStocksResponse, ResultsAreRequired) {
  const auto decoded =
      JSONDecoder::decode<RecentlyViewedStocksResponse>(std::string(R"({"results":[)") + kNifty + "," + kArvind + "]}");
  ASSERT_TRUE(decoded) << decoded.error().message;
  ASSERT_EQ(decoded->results.size(), 2u);
  EXPECT_EQ(decoded->results[0].name, "NIFTY 50");
  EXPECT_EQ(decoded->results[1].name, "Arvind Cement");
  EXPECT_TRUE(JSONDecoder::decode<RecentlyViewedStocksResponse>(R"({"results":[]})")->results.empty());
  for (const char* json : {"{}", R"({"results":null})", R"({"results":[{"security_id":"13"}]})"}) {
    EXPECT_FALSE(JSONDecoder::decode<RecentlyViewedStocksResponse>(json)) << json;
  }
}
