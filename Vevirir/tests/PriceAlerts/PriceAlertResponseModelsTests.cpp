#include "Vevirir/PriceAlerts/PriceAlertResponseModels.h"
#include "platform/foundation/JSONDecoder.h"

#include <gtest/gtest.h>

using namespace vevirir;
using foundation::JSONDecoder;

TEST(PriceAlertAggrigatedList, ReadsOneEntryPerScrip) {
  const auto decoded = JSONDecoder::decode<PriceAlertAggrigatedList>(
      R"({"results":[{"name":"NIFTY FUT","id":"8100045","exchange":"NSE","instrument_type":"futidx","count":3,)"
      R"("security_id":35001,"segment":"D"},{"name":"Arvind Cement"}]})");
  ASSERT_TRUE(decoded) << decoded.error().message;
  const auto& first = decoded->results->at(0);
  EXPECT_EQ(first.name, "NIFTY FUT");
  EXPECT_EQ(first.id, "8100045");
  EXPECT_EQ(first.exchange, "NSE");
  EXPECT_EQ(first.instrumentType(), InstrumentType::indexFutures);
  EXPECT_EQ(first.count, 3);
  EXPECT_EQ(first.securityID, 35001);
  EXPECT_EQ(first.segment, "D");
  const auto& second = decoded->results->at(1);
  EXPECT_FALSE(second.instrumentType() || second.count || second.securityID);
  EXPECT_FALSE(JSONDecoder::decode<PriceAlertAggrigatedList>("{}")->results);
  EXPECT_FALSE(JSONDecoder::decode<PriceAlertAggrigatedList>(R"({"results":null})")->results);
}

TEST(CompanyPriceAlertResponseModel, ReadsTheAlertsOfAScrip) {
  const auto decoded = JSONDecoder::decode<CompanyPriceAlertResponseModel>(
      R"({"results":[{"id":"pa-77f0","stock_id":"5002885","name":"Arvind Cement","trigger_price":101,)"
      R"("ltp":99.5,"sign":">=","alert_enabled":true},{"id":"pa-77f1","alert_enabled":null}]})");
  ASSERT_TRUE(decoded) << decoded.error().message;
  const auto& first = decoded->results->at(0);
  EXPECT_EQ(first.id, "pa-77f0");
  EXPECT_EQ(first.stockID, "5002885");
  EXPECT_EQ(first.name, "Arvind Cement");
  EXPECT_EQ(first.triggerPrice, 101.0);
  EXPECT_EQ(first.ltp, 99.5);
  EXPECT_EQ(first.sign, ">=");
  EXPECT_EQ(first.alertEnabled, true);
  EXPECT_FALSE(decoded->results->at(1).alertEnabled.has_value());
}

TEST(PriceAlertResponseModels, AValueOfTheWrongTypeFailsTheWholeReply) {
  for (const char* alert : {R"({"trigger_price":"101"})", R"({"ltp":"99.5"})", R"({"id":77})", R"({"stock_id":1})",
                            R"({"sign":1})", R"({"alert_enabled":"true"})", R"({"alert_enabled":1})"}) {
    EXPECT_FALSE(JSONDecoder::decode<CompanyPriceAlertResponseModel>(std::string(R"({"results":[)") + alert + "]}"))
        << alert;
  }
  for (const char* entry : {R"({"count":"2"})", R"({"count":2.5})", R"({"security_id":"2885"})",
                            R"({"security_id":1.5})", R"({"id":5002885})", R"({"instrument_type":1})"}) {
    EXPECT_FALSE(JSONDecoder::decode<PriceAlertAggrigatedList>(std::string(R"({"results":[)") + entry + "]}")) << entry;
  }
}
