#include "Vevirir/Orders/OrderHistoryResponse.h"
#include "platform/foundation/JSONDecoder.h"
#include "platform/foundation/JSONEncoder.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vevirir;
using foundation::Decimal;
using foundation::JSONDecoder;
using foundation::JSONEncoder;

TEST(OrderHistoryResponse, DecodesPresentKeysAndLeavesTheRestAbsent) {
  struct Case {
    const char* json;
    OrderHistoryResponse expected;
  };
  const Case cases[] = {
      {"{}", {}},
      {R"({"traded_qty":null,"avg_traded_price":null})", {}},
      {R"({"traded_qty":25,"avg_traded_price":101.05,"txn_type":"s","last_updated_time":"2024-03-15 09:15:05",)"
       R"("other":[1]})",
       {25, Decimal::parse("101.05").value(), "s", "2024-03-15 09:15:05"}},
  };
  for (const auto& c : cases) {
    const auto decoded = JSONDecoder::decode<OrderHistoryResponse>(c.json);
    ASSERT_TRUE(decoded) << c.json << ": " << decoded.error().message;
    EXPECT_EQ(*decoded, c.expected) << c.json;
  }
}

TEST(OrderHistoryResponse, WrongJSONTypeFailsTheEntryAndTheList) {
  for (const char* json : {R"({"traded_qty":"25"})", R"({"avg_traded_price":"101.05"})", R"({"txn_type":1})",
                           R"({"last_updated_time":false})"}) {
    EXPECT_FALSE(JSONDecoder::decode<OrderHistoryResponse>(json)) << json;
  }
  EXPECT_FALSE(JSONDecoder::decode<std::vector<OrderHistoryResponse>>(R"([{},{"traded_qty":"1"}])"));
}

TEST(OrderHistoryResponse, EncodesOnlyPresentFields) {
  EXPECT_EQ(JSONEncoder::encode(OrderHistoryResponse{}).value(), "{}");
  const OrderHistoryResponse entry{10, Decimal::parse("99.50").value(), "B", "2024-03-15 09:15:05"};
  EXPECT_EQ(JSONEncoder::encode(entry).value(),
            R"({"traded_qty":10,"avg_traded_price":99.5,"txn_type":"B","last_updated_time":"2024-03-15 09:15:05"})");
}
