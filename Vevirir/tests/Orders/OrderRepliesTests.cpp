#include "Vevirir/Common/SharedResponseModels.h"
#include "Vevirir/Orders/OrderResponseModel.h"
#include "Vevirir/Orders/PastOrdersResponseModel.h"
#include "Vevirir/Orders/TradeDetail.h"
#include "platform/foundation/JSONDecoder.h"
#include "platform/foundation/JSONEncoder.h"
#include "platform/networking/APIClientResponseModel.h"

#include <gtest/gtest.h>

using namespace vevirir;
using foundation::JSONDecoder;

namespace {

template <class T>
T decode(const std::string& json) {
  auto value = JSONDecoder::decode<T>(json);
  EXPECT_TRUE(value) << json << ": " << (value ? "" : value.error().message);
  return value ? std::move(*value) : T{};
}

template <class T>
bool fails(const std::string& json) {
  return !JSONDecoder::decode<T>(json).has_value();
}

} // namespace

TEST(OrderResponseModel, SuccessIsTheStatusInAnyLetterCase) {
  const std::pair<const char*, bool> cases[] = {
      {R"({"status":"success"})", true},      {R"({"status":"SUCCESS"})", true},     {R"({"status":"Success"})", true},
      {R"({"status":"\u017Fuccess"})", true}, // long s upper-cases to S
      {R"({"status":" SUCCESS"})", false},    {R"({"status":"SUCCESSFUL"})", false}, {R"({"status":""})", false},
      {R"({"status":"FAILURE"})", false},     {R"({"status":null})", false},         {"{}", false},
  };
  for (const auto& [json, success] : cases) {
    EXPECT_EQ(decode<OrderResponseModel>(json).isSuccess(), success) << json;
    EXPECT_EQ(decode<BaseDerirudivResponseModel>(json).isSuccess(), success) << json;
  }
}

TEST(OrderResponseModel, LowFundsIsAnEntryWithTheOrderManagementCode) {
  const std::pair<const char*, bool> cases[] = {
      {R"({"status":"FAILURE","data":[{"order_no":"1","oms_error_code":"E0001"}]})", true},
      {R"({"status":"SUCCESS","data":[{"order_no":"1"},{"oms_error_code":"E0001"}]})", true},
      {R"({"status":"FAILURE","error_code":"E0001"})", false},
      {R"({"data":[{"oms_error_code":"e0001"}]})", false},
      {R"({"data":[]})", false},
      {R"({"data":null})", false},
      {R"({"low_funds_error_code":"E0002","data":[{"oms_error_code":"E0002"}]})", false},
      {R"({"lowFundsErrorCode":"E0002","data":[{"oms_error_code":"E0001"}]})", true},
  };
  for (const auto& [json, lowFunds] : cases) {
    EXPECT_EQ(decode<OrderResponseModel>(json).isLowFundsError(), lowFunds) << json;
  }
  const auto both = decode<OrderResponseModel>(R"({"status":"SUCCESS","message":"Placed",)"
                                               R"("data":[{"order_no":"1","oms_error_code":"E0001"}]})");
  EXPECT_TRUE(both.isSuccess());
  EXPECT_TRUE(both.isLowFundsError());
  EXPECT_EQ(both.errorDescription(), "Placed");
  EXPECT_EQ(both.data(), (std::vector<OrderResponse>{{"1", "E0001"}}));
}

TEST(OrderResponseModel, MissingOrNullKeysAreAbsentWrongTypesFailTheReply) {
  const auto empty = decode<OrderResponseModel>("{}");
  EXPECT_FALSE(empty.status() || empty.message() || empty.data() || empty.errorCode());
  EXPECT_FALSE(empty.errorDescription());
  const auto nulls = decode<OrderResponseModel>(R"({"status":null,"message":null,"data":null,"error_code":null})");
  EXPECT_FALSE(nulls.status() || nulls.message() || nulls.data() || nulls.errorCode());
  for (const char* json : {R"({"status":200})", R"({"message":true})", R"({"data":{}})", R"({"data":[{"order_no":5}]})",
                           R"({"error_code":1})", "[]"}) {
    EXPECT_TRUE(fails<OrderResponseModel>(json)) << json;
  }
}

TEST(OrderResponse, EncodesOnlyPresentValues) {
  EXPECT_EQ(foundation::JSONEncoder::encode(OrderResponse()).value(), "{}");
  EXPECT_EQ(foundation::JSONEncoder::encode(OrderResponse("7", std::nullopt)).value(), R"({"order_no":"7"})");
  EXPECT_EQ(foundation::JSONEncoder::encode(OrderResponse("7", "E0001")).value(),
            R"({"order_no":"7","oms_error_code":"E0001"})");
}

TEST(BaseDerirudivResponseModel, ThreeOptionalTextsMessageIsTheDescription) {
  const auto model = decode<BaseDerirudivResponseModel>(
      R"({"status":"FAILURE","message":"Order not found","error_code":"RS-404","extra":[1]})");
  EXPECT_EQ(model.status, "FAILURE");
  EXPECT_EQ(model.errorCode, "RS-404");
  EXPECT_EQ(model.errorDescription(), "Order not found");
  const auto empty = decode<BaseDerirudivResponseModel>("{}");
  EXPECT_FALSE(empty.status || empty.message || empty.errorCode || empty.errorDescription());
  for (const char* json : {R"({"error_code":404})", R"({"status":true})", R"({"message":{}})", "[]", "\"ok\""}) {
    EXPECT_TRUE(fails<BaseDerirudivResponseModel>(json)) << json;
  }
}

TEST(EmptyResponseModel, DecodesFromAnyReply) {
  for (const char* json : {"{}", "[]", R"({"a":[1,{"b":null}]})", "[1,2]", "3", "\"text\"", "null", "true"}) {
    EXPECT_TRUE(JSONDecoder::decode<EmptyResponseModel>(json)) << json;
  }
  // Inside the envelope, as the API client reads it.
  const auto envelope =
      decode<networking::APIClientResponseModel<EmptyResponseModel>>(R"({"meta":{"code":"200"},"data":[{"x":1}]})");
  EXPECT_TRUE(envelope.data);
  EXPECT_EQ(envelope.meta->code, "200");
}

TEST(TradeDetail, ReadsPresentKeysAndFailsTheWholePageOnAWrongType) {
  const auto trade = decode<TradeDetail>(R"({"trade_no":"T-9","quantity":10,"traded_price":101.5,"client_id":null})");
  EXPECT_EQ(trade, TradeDetail(std::nullopt, std::nullopt, std::nullopt, std::nullopt, 10, "T-9", 101.5));
  EXPECT_EQ(decode<TradeDetail>(R"({"traded_price":101})").tradedPrice, 101.0);
  const auto full = decode<TradeDetail>(
      R"({"client_id":"C1","exch_order_no":"X1","exch_order_time":"2024-03-15 09:15:02",)"
      R"("exch_trade_time":"15/03/2024 09:15:03","quantity":4,"trade_no":"T1","traded_price":99.95})");
  EXPECT_EQ(full, TradeDetail("C1", "X1", "2024-03-15 09:15:02", "15/03/2024 09:15:03", 4, "T1", 99.95));
  for (const char* json :
       {R"({"quantity":"10"})", R"({"quantity":10.5})", R"({"traded_price":"1"})", R"({"trade_no":7})"}) {
    EXPECT_TRUE(fails<TradeDetail>(json)) << json;
  }
  using Page = PastOrderTradeDetail;
  const auto page = decode<Page>(R"({"totalCount":3,"results":[]})");
  EXPECT_EQ(page.totalCount, 3);
  EXPECT_EQ(page.results, std::vector<TradeDetail>{});
  EXPECT_FALSE(decode<Page>(R"({"total_count":3})").totalCount);
  EXPECT_TRUE(fails<Page>(R"({"results":[{"trade_no":"1"},7]})"));
  EXPECT_TRUE(fails<networking::APIClientResponseModel<std::vector<TradeDetail>>>(
      R"({"data":[{"trade_no":"1"},{"quantity":"2"}]})"));
}

TEST(PastOrdersResponseModel, PagesOfOrders) {
  const auto page = decode<PastOrdersResponseModel>(R"({"total_count":0,"results":[]})");
  EXPECT_EQ(page.totalCount, 0);
  EXPECT_EQ(page.orders, std::vector<Order>{});
  EXPECT_FALSE(decode<PastOrdersResponseModel>(R"({"total_count":2})").orders);
  EXPECT_FALSE(decode<PastOrdersResponseModel>(R"({"results":[]})").totalCount);
  const auto two = decode<PastOrdersResponseModel>(
      R"({"total_count":120,"results":[{"order_no":"1","status":"Traded"},{"order_no":"2","status":"O-Pending"}]})");
  ASSERT_EQ(two.orders->size(), 2u);
  EXPECT_EQ((*two.orders)[1].orderStatus, RMSOrderType::pendingAmo);
  for (const char* json : {R"({"total_count":"12"})", R"({"total_count":1.5})", R"({"results":{}})",
                           R"({"results":[{"order_no":"1","status":"Open"}]})"}) {
    EXPECT_TRUE(fails<PastOrdersResponseModel>(json)) << json;
  }
}
