#include "Vevirir/Orders/Order.h"
#include "platform/foundation/JSONDecoder.h"

#include <gtest/gtest.h>

#include <unordered_set>
#include <vector>

using namespace vevirir;
using foundation::DecodingError;
using foundation::JSONDecoder;

namespace {

constexpr const char* kFullOrder = R"({
  "algo_ord_no": "ALGO-1", "avg_traded_price": 250.25, "display_order_type": "Limit",
  "display_product": "Intraday", "display_status": "Pending", "display_validity": "Day", "exchange": "NSE",
  "exch_order_no": "1100000012345678", "exch_order_time": "2024-03-15 09:15:02", "expiry_date": "2024-03-28",
  "group_id": 7, "instrument": "OPTIDX", "last_updated_time": "2024-03-15 09:15:05", "leg_no": "1",
  "lot_size": 50, "off_mkt_flag": "N", "mkt_type": "NL", "opt_type": "PE", "order_no": "112308123456",
  "status": "Pending", "order_date_time": "2024-03-15 09:15:00", "order_type": "LMT", "product": "I",
  "quantity": 70000, "reason_description": "", "ref_ltp": 251.1, "remaining_quantity": 100,
  "security_id": "43521", "segment": "D", "serial_no": 3, "display_name": "NIFTY 28 MAR 21500 PE",
  "strike_price": 21500, "price": 250.5, "traded_qty": 69900, "txn_type": "S", "trigger_price": 249.5,
  "tick_size": 0.05, "validity": "DAY", "unknown_key": {"nested": [1, 2]}
})";

Order decode(const char* json) {
  auto order = JSONDecoder::decode<Order>(json);
  EXPECT_TRUE(order) << json << ": " << order.error().message;
  return order.value_or(Order{});
}

} // namespace

TEST(OrderJSON, DecodesEveryKey) {
  const Order expected("ALGO-1", 250.25, "Limit", "Intraday", "Pending", "Day", "NSE", "1100000012345678",
                       "2024-03-15 09:15:02", "2024-03-28", 7, "OPTIDX", "2024-03-15 09:15:05", "1", 50, "N", "NL",
                       OptionType::put, "112308123456", "2024-03-15 09:15:00", OrderType::limit, Product::intraday,
                       70000, "", 251.1, 100, "43521", "D", 3, "NIFTY 28 MAR 21500 PE", 21500, 0.05, 250.5, 69900,
                       TransactionType::sell, 249.5, "DAY", RMSOrderType::pending);
  const Order order = decode(kFullOrder);
  EXPECT_EQ(order, expected);
  EXPECT_EQ(order.instrument, "OPTIDX");
  EXPECT_EQ(order.strikePrice, 21500);
  EXPECT_EQ(order.tickSize, 0.05);
  EXPECT_EQ(order.orderStatus, RMSOrderType::pending);
  EXPECT_EQ(std::hash<Order>{}(order), std::hash<Order>{}(expected));
}

TEST(OrderJSON, EmptyObjectGivesAllFieldsMissingAndAccessorDefaults) {
  const Order order = decode("{}");
  EXPECT_EQ(order, Order{});
  EXPECT_EQ(order.getAvgTradedPrice(), 0);
  EXPECT_EQ(order.getEquityOrderStatus(), OrderStatus::pending);
  EXPECT_EQ(order.getExchange(), "");
  EXPECT_EQ(order.getExchangeOrderID(), "-");
  EXPECT_EQ(order.getOrderNumber(), "-");
  EXPECT_EQ(order.getOrderTimeStamp(), "-");
  EXPECT_EQ(order.getOrderType(), OrderType::market);
  EXPECT_EQ(order.getProduct(), Product::delivery);
  EXPECT_EQ(order.getQuantity(), 0);
  EXPECT_EQ(order.getReasonDescription(), "");
  EXPECT_EQ(order.getSecurityId(), "");
  EXPECT_EQ(order.getStockName(), "");
  EXPECT_EQ(order.getTradedPrice(), 0);
  EXPECT_EQ(order.getTradedQuantity(), 0);
  EXPECT_EQ(order.getValidity(), "");
  EXPECT_EQ(order.instrumentType(), std::nullopt);
  EXPECT_EQ(order.equityOrderStatus(), std::nullopt);
}

TEST(OrderJSON, AccessorsGivePresentValuesUnchanged) {
  const Order order = decode(kFullOrder);
  EXPECT_EQ(order.getAvgTradedPrice(), 250.25);
  EXPECT_EQ(order.getEquityOrderStatus(), OrderStatus::pending);
  EXPECT_EQ(order.getExchange(), "NSE");
  EXPECT_EQ(order.getExchangeOrderID(), "1100000012345678");
  EXPECT_EQ(order.getOrderNumber(), "112308123456");
  EXPECT_EQ(order.getOrderTimeStamp(), "2024-03-15 09:15:00");
  EXPECT_EQ(order.getOrderType(), OrderType::limit);
  EXPECT_EQ(order.getProduct(), Product::intraday);
  EXPECT_EQ(order.getQuantity(), 70000);
  EXPECT_EQ(order.getReasonDescription(), "");
  EXPECT_EQ(order.getSecurityId(), "43521");
  EXPECT_EQ(order.getStockName(), "NIFTY 28 MAR 21500 PE");
  EXPECT_EQ(order.getTradedPrice(), 250.5);
  EXPECT_EQ(order.getTradedQuantity(), 69900);
  EXPECT_EQ(order.getValidity(), "DAY");

  // A present empty text is not replaced by the default.
  EXPECT_EQ(decode(R"({"exch_order_no":"","order_no":"","order_date_time":""})").getExchangeOrderID(), "");
  EXPECT_EQ(decode(R"({"order_no":""})").getOrderNumber(), "");
}

TEST(OrderJSON, PriceWithoutStrikePrice) {
  const Order order = decode(R"({"price":250.5})");
  EXPECT_EQ(order.tradedPrice, 250.5);
  EXPECT_EQ(order.getTradedPrice(), 250.5);
  EXPECT_EQ(order.strikePrice, std::nullopt);
}

TEST(OrderJSON, StatusesAndTheirGroups) {
  const std::tuple<const char*, RMSOrderType, OrderStatus> cases[] = {
      {"O-Pending", RMSOrderType::pendingAmo, OrderStatus::pending},
      {"Traded", RMSOrderType::traded, OrderStatus::successful},
      {"O-Cancelled", RMSOrderType::cancelledAmo, OrderStatus::cancelled},
      {"Rejected", RMSOrderType::rejected, OrderStatus::failed},
      {"Frozen", RMSOrderType::frozen, OrderStatus::failed},
  };
  for (const auto& [status, rms, group] : cases) {
    const Order order = decode((std::string(R"({"status":")") + status + "\"}").c_str());
    EXPECT_EQ(order.orderStatus, rms) << status;
    EXPECT_EQ(order.equityOrderStatus(), group) << status;
    EXPECT_EQ(order.getEquityOrderStatus(), group) << status;
  }
}

TEST(OrderJSON, InstrumentTypeParsesTheInstrumentText) {
  EXPECT_EQ(decode(R"({"instrument":"optstk"})").instrumentType(), InstrumentType::stockOptions);
  EXPECT_EQ(decode(R"({"instrument":"EQUITY"})").instrumentType(), InstrumentType::stock);
  EXPECT_EQ(decode(R"({"instrument":""})").instrumentType(), std::nullopt);
  EXPECT_EQ(decode(R"({"instrument":"BOND"})").instrumentType(), std::nullopt);
}

TEST(OrderJSON, NullLeavesAFieldMissing) {
  const Order order = decode(R"({"quantity":null,"status":null,"exchange":null,"price":null})");
  EXPECT_EQ(order, Order{});
  EXPECT_EQ(order.getQuantity(), 0);
}

TEST(OrderJSON, WrongTypesAndUnknownRawValuesFailTheWholeOrder) {
  struct Case {
    const char* json;
    DecodingError::Kind kind;
  };
  const Case cases[] = {
      {R"({"quantity":"70000"})", DecodingError::Kind::typeMismatch},
      {R"({"exchange":1})", DecodingError::Kind::typeMismatch},
      {R"({"price":"250.5"})", DecodingError::Kind::typeMismatch},
      {R"({"leg_no":1})", DecodingError::Kind::typeMismatch},
      {R"({"validity":{}})", DecodingError::Kind::typeMismatch},
      {R"({"status":"Settled"})", DecodingError::Kind::dataCorrupted},
      {R"({"status":"pending"})", DecodingError::Kind::dataCorrupted},
      {R"({"opt_type":"CALL"})", DecodingError::Kind::dataCorrupted},
      {R"({"order_type":"Limit"})", DecodingError::Kind::dataCorrupted},
      {R"({"product":"CNC"})", DecodingError::Kind::dataCorrupted},
      {R"({"txn_type":"b"})", DecodingError::Kind::dataCorrupted},
  };
  for (const auto& c : cases) {
    const auto order = JSONDecoder::decode<Order>(c.json);
    ASSERT_FALSE(order) << c.json;
    EXPECT_EQ(order.error().kind, c.kind) << c.json << ": " << order.error().message;
  }
  EXPECT_FALSE(JSONDecoder::decode<Order>("[]"));
  EXPECT_FALSE(JSONDecoder::decode<std::vector<Order>>(R"([{"quantity":1},{"quantity":1.5}])"));
}

TEST(OrderJSON, EqualityAndHashingCoverEveryField) {
  const Order a = decode(kFullOrder);
  const Order b = decode(kFullOrder);
  EXPECT_EQ(a, b);
  EXPECT_EQ(std::hash<Order>{}(a), std::hash<Order>{}(b));

  const Order missingReason = decode(R"({"order_no":"1"})");
  const Order emptyReason = decode(R"({"order_no":"1","reason_description":""})");
  EXPECT_NE(missingReason, emptyReason);

  std::unordered_set<Order> set{a, b, missingReason, emptyReason};
  EXPECT_EQ(set.size(), 3u);

  Order other = a;
  other.instrument = "OPTSTK";
  EXPECT_NE(other, a);
  other = a;
  other.tickSize = 0.1;
  EXPECT_NE(other, a);
}
