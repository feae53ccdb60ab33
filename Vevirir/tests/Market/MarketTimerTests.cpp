#include "Vevirir/Market/MarketTimeResponseModel.h"
#include "Vevirir/Market/MarketTimerAPIRouter.h"
#include "Vevirir/tests/Support/SentRequests.h"
#include "platform/foundation/JSONDecoder.h"

#include <gtest/gtest.h>

using namespace vevirir;
using namespace vevirir::test;
using foundation::JSONDecoder;

namespace {
class MarketTimer : public ::testing::Test {
protected:
  void TearDown() override { networking::APIClient::resetForTesting(); }
};
} // namespace

TEST_F(MarketTimer, FetchIsAPlainGetOnThePrimaryHost) {
  const auto router = MarketTimerAPIRouter::fetchMarketData();
  expectSentAsDescribed(router, {networking::HTTPMethod::get, "/exchange/alert/api/timer", "", std::nullopt},
                        kPrimaryHosts);
  EXPECT_EQ(router, MarketTimerAPIRouter::fetchMarketData());
  EXPECT_EQ(std::hash<MarketTimerAPIRouter>{}(router), std::hash<MarketTimerAPIRouter>{}(MarketTimerAPIRouter()));
}

TEST_F(MarketTimer, TimingsDecodeInsideTheEnvelope) {
  const auto reply = answer<MarketTimeResponseModel>(
      MarketTimerAPIRouter::fetchMarketData(),
      R"({"mkt_status_timer_config":[{"exchange":"NSE","segment":"E","product":"C","cur_date_time":1765940400000.5,)"
      R"("trading_holiday":false,"mkt_open_time":"9:15","open_count_down_time":30,"open_msg":"Market opens in",)"
      R"("mkt_close_time":"15:30","close_count_down_time":15,"close_msg":"Market closes in"}],)"
      R"("square_off_timer_config":[{"segment":"e","product":"I","square_off_time":"15:20",)"
      R"("square_off_count_down_time":10,"square_off_timer_msg":"Intraday square-off in"}]})");
  ASSERT_TRUE(reply) << reply.error().what();
  const auto& open = reply->data->openTimeConfig->at(0);
  EXPECT_EQ(open.exchange, "NSE");
  EXPECT_EQ(open.segment, "E");
  EXPECT_EQ(open.product, "C");
  EXPECT_EQ(open.currentEpoch, 1765940400000.5);
  EXPECT_EQ(open.tradingHoliday, false);
  EXPECT_EQ(open.marketOpenTime, "9:15");
  EXPECT_EQ(open.openCountDownTime, 30);
  EXPECT_EQ(open.openMessage, "Market opens in");
  EXPECT_EQ(open.marketCloseTime, "15:30");
  EXPECT_EQ(open.closeCountDownTime, 15);
  EXPECT_EQ(open.closeMessage, "Market closes in");
  const auto& squareOff = reply->data->squareOffTimeConfig->at(0);
  EXPECT_EQ(squareOff.squareOffTime, "15:20");
  EXPECT_EQ(squareOff.squareOffCountDownTime, 10);
  EXPECT_EQ(squareOff.squareOffMessage, "Intraday square-off in");
  EXPECT_FALSE(squareOff.exchange || squareOff.tradingHoliday || squareOff.marketOpenTime);
}

TEST_F(MarketTimer, AbsentEmptyAndUncheckedValues) {
  const auto empty = JSONDecoder::decode<MarketTimeResponseModel>("{}");
  ASSERT_TRUE(empty);
  EXPECT_FALSE(empty->openTimeConfig || empty->squareOffTimeConfig);
  const auto emptyList = JSONDecoder::decode<MarketTimeResponseModel>(R"({"mkt_status_timer_config":[]})");
  ASSERT_TRUE(emptyList && emptyList->openTimeConfig);
  EXPECT_TRUE(emptyList->openTimeConfig->empty());

  const auto odd = JSONDecoder::decode<MarketTimeDetailModel>(
      R"({"segment":"E","mkt_open_time":"09:15:00","open_count_down_time":-5,"open_msg":"","trading_holiday":null})");
  ASSERT_TRUE(odd);
  EXPECT_EQ(odd->marketOpenTime, "09:15:00");
  EXPECT_EQ(odd->openCountDownTime, -5);
  EXPECT_EQ(odd->openMessage, "");
  EXPECT_FALSE(odd->tradingHoliday.has_value());
  EXPECT_FALSE(odd->currentEpoch || odd->exchange);
}

TEST_F(MarketTimer, AValueOfTheWrongTypeFailsTheWholeReply) {
  for (const char* entry :
       {R"({"cur_date_time":"1765940400000"})", R"({"open_count_down_time":1.5})", R"({"trading_holiday":"false"})",
        R"({"mkt_open_time":915})", R"({"square_off_count_down_time":"10"})"}) {
    EXPECT_FALSE(
        JSONDecoder::decode<MarketTimeResponseModel>(std::string(R"({"square_off_timer_config":[)") + entry + "]}"))
        << entry;
  }
  EXPECT_FALSE(JSONDecoder::decode<MarketTimeResponseModel>(R"({"mkt_status_timer_config":{}})"));
}
