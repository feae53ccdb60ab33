#include "platform/foundation/JSONDecoder.h"
#include "platform/foundation/JSONValue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

using namespace foundation;

namespace {

enum class Side { buy, sell };
std::optional<Side> sideFromRawValue(const std::string& raw) {
  if (raw == "BUY")
    return Side::buy;
  if (raw == "SELL")
    return Side::sell;
  return std::nullopt;
}

struct Leg {
  std::optional<double> price;
  std::optional<std::int32_t> quantity;
  static Leg decode(KeyedDecodingContainer& c) {
    Leg l;
    l.price = c.decodeIfPresent<double>("price");
    l.quantity = c.decodeIfPresent<std::int32_t>("quantity");
    return l;
  }
};

struct Order {
  std::string orderNumber;
  std::optional<std::string> exchange;
  std::optional<std::int64_t> quantity;
  std::optional<double> price;
  std::optional<bool> amo;
  std::optional<Side> side;
  std::optional<std::vector<Leg>> legs;
  std::optional<std::map<std::string, std::string>> tags;
  static Order decode(KeyedDecodingContainer& c) {
    Order o;
    o.orderNumber = c.decode<std::string>("order_no");
    o.exchange = c.decodeIfPresent<std::string>("exchange");
    o.quantity = c.decodeIfPresent<std::int64_t>("quantity");
    o.price = c.decodeIfPresent<double>("price");
    o.amo = c.decodeIfPresent<bool>("amo");
    o.side = c.decodeIfPresent<std::string>("txn_type", sideFromRawValue);
    o.legs = c.decodeIfPresent<std::vector<Leg>>("legs");
    o.tags = c.decodeIfPresent<std::map<std::string, std::string>>("tags");
    return o;
  }
};

struct OrderBook {
  std::vector<Order> orders;
  static OrderBook decode(KeyedDecodingContainer& c) { return OrderBook{c.decode<std::vector<Order>>("orders")}; }
};

struct Envelope {
  std::optional<std::string> status;
  std::optional<OrderBook> data;
  static Envelope decode(KeyedDecodingContainer& c) {
    Envelope e;
    e.status = c.decodeIfPresent<std::string>("status");
    e.data = c.decodeIfPresent<OrderBook>("data");
    return e;
  }
};

} // namespace

TEST(JSONDecoder, DecodesRecordWithKeysInAnyOrderAndIgnoresUnknownKeys) {
  auto order = JSONDecoder::decode<Order>(
      R"({"tags":{"a":"1","b":"2"},"legs":[{"price":1.5,"quantity":2},{"quantity":3}],"txn_type":"SELL",
          "unknown":{"deep":[1,2,{"x":null}]},"amo":true,"price":250.5,"quantity":10,"exchange":"NSE",
          "order_no":"A1"})");
  ASSERT_TRUE(order.has_value()) << order.error().message;
  EXPECT_EQ(order->orderNumber, "A1");
  EXPECT_EQ(order->exchange, "NSE");
  EXPECT_EQ(order->quantity, 10);
  EXPECT_EQ(order->price, 250.5);
  EXPECT_EQ(order->amo, true);
  EXPECT_EQ(order->side, Side::sell);
  ASSERT_TRUE(order->legs);
  ASSERT_EQ(order->legs->size(), 2u);
  EXPECT_EQ((*order->legs)[0].price, 1.5);
  EXPECT_EQ((*order->legs)[1].price, std::nullopt);
  EXPECT_EQ((*order->legs)[1].quantity, 3);
  EXPECT_EQ(order->tags, (std::map<std::string, std::string>{{"a", "1"}, {"b", "2"}}));
}

TEST(JSONDecoder, MissingKeyAndNullLeaveOptionalFieldsAbsent) {
  auto order = JSONDecoder::decode<Order>(R"({"order_no":"A1","exchange":null,"legs":null})");
  ASSERT_TRUE(order.has_value()) << order.error().message;
  EXPECT_EQ(order->exchange, std::nullopt);
  EXPECT_EQ(order->quantity, std::nullopt);
  EXPECT_EQ(order->legs, std::nullopt);
}

TEST(JSONDecoder, FailuresNameTheKeyPath) {
  struct Case {
    const char* json;
    DecodingError::Kind kind;
    const char* message;
  };
  const Case cases[] = {
      {R"({"data":{"orders":[{"order_no":"1"},{"order_no":"2","price":"12"}]}})", DecodingError::Kind::typeMismatch,
       "data.orders[1].price: expected number, found string"},
      {R"({"data":{"orders":[{"order_no":"1","legs":[{},{"quantity":1.5}]}]}})", DecodingError::Kind::typeMismatch,
       "data.orders[0].legs[1].quantity: expected integer, found number 1.5"},
      {R"({"data":{"orders":[{"exchange":"NSE"}]}})", DecodingError::Kind::keyNotFound,
       "data.orders[0].order_no: key not found"},
      {R"({"data":{"orders":[{"order_no":null}]}})", DecodingError::Kind::valueNotFound,
       "data.orders[0].order_no: expected string, found null"},
      {R"({"data":{"orders":{}}})", DecodingError::Kind::typeMismatch, "data.orders: expected array, found object"},
      {R"({"data":{"orders":[{"order_no":"1","txn_type":"HOLD"}]}})", DecodingError::Kind::dataCorrupted,
       "data.orders[0].txn_type: no case matches \"HOLD\""},
      {R"({"data":{"orders":[{"order_no":"1","tags":{"k":5}}]}})", DecodingError::Kind::typeMismatch,
       "data.orders[0].tags.k: expected string, found number 5"},
      {R"({"data":{"orders":[{"order_no":"1","legs":[{"quantity":3000000000}]}]}})", DecodingError::Kind::dataCorrupted,
       "data.orders[0].legs[0].quantity: number 3000000000 does not fit in int32"},
      {R"({"data":{"orders":[{"order_no":"1","amo":1}]}})", DecodingError::Kind::typeMismatch,
       "data.orders[0].amo: expected bool, found number 1"},
      {R"([1])", DecodingError::Kind::typeMismatch, "expected object, found array"},
  };
  for (const auto& c : cases) {
    auto result = JSONDecoder::decode<Envelope>(c.json);
    ASSERT_FALSE(result.has_value()) << c.json;
    EXPECT_EQ(result.error().kind, c.kind) << c.json;
    EXPECT_EQ(result.error().message, c.message) << c.json;
  }
}

TEST(JSONDecoder, MalformedDocumentsFailWithoutCrashing) {
  const char* cases[] = {
      "",
      "   ",
      "{",
      R"({"order_no":"1")",
      R"({"order_no":"1"} {})",
      R"({"order_no":"1"} x)",
      R"({"order_no":"1",})",
      R"({"order_no":"1" "price":1})",
      R"({"order_no":"1","price":1.})",
      R"({"order_no":"1","price":01})",
      R"({"order_no":"1","price":-})",
      R"({"order_no":"1","exchange":"a\x"})",
      R"({"order_no":"1","exchange":"\ud800"})",
      R"({"order_no":"1","legs":[{"price":1},]})",
      R"({"order_no":"1","legs":[{"price":1} {"price":2}]})",
      R"({"order_no":"1","legs":[{"price":1}})",
      "{\"order_no\":\"\xff\"}",
      "{\"order_no\":\"a\nb\"}",
      R"({"order_no":tru})",
  };
  for (const char* json : cases) {
    auto result = JSONDecoder::decode<Order>(json);
    EXPECT_FALSE(result.has_value()) << json;
  }
}

TEST(JSONDecoder, ScalarsIntegersAndBigNumbers) {
  EXPECT_EQ(JSONDecoder::decode<std::int64_t>("9223372036854775807").value(), INT64_MAX);
  EXPECT_EQ(JSONDecoder::decode<std::int64_t>("-9223372036854775808").value(), INT64_MIN);
  EXPECT_EQ(JSONDecoder::decode<std::uint64_t>("18446744073709551615").value(), UINT64_MAX);
  EXPECT_FALSE(JSONDecoder::decode<std::int64_t>("9223372036854775808").has_value());
  EXPECT_FALSE(JSONDecoder::decode<std::uint64_t>("-1").has_value());
  EXPECT_FALSE(JSONDecoder::decode<std::int64_t>("123456789012345678901234567890").has_value());
  EXPECT_DOUBLE_EQ(JSONDecoder::decode<double>("123456789012345678901234567890").value(), 1.2345678901234568e29);
  EXPECT_EQ(JSONDecoder::decode<double>(" 1e3 ").value(), 1000.0);
  EXPECT_EQ(JSONDecoder::decode<bool>("true").value(), true);
  EXPECT_EQ(JSONDecoder::decode<std::string>(R"("x")").value(), "x");
  EXPECT_EQ(JSONDecoder::decode<std::optional<int>>("null").value(), std::nullopt);
  EXPECT_FALSE(JSONDecoder::decode<int>("1 2").has_value());
  EXPECT_FALSE(JSONDecoder::decode<int>("null").has_value());
  EXPECT_EQ(JSONDecoder::decode<std::vector<std::optional<int>>>("[1,null,3]").value(),
            (std::vector<std::optional<int>>{1, std::nullopt, 3}));
  EXPECT_EQ(JSONDecoder::decode<std::vector<std::vector<int>>>("[[1],[],[2,3]]").value(),
            (std::vector<std::vector<int>>{{1}, {}, {2, 3}}));
}

TEST(JSONDecoder, UnicodeEscapesAndSurrogatePairs) {
  EXPECT_EQ(JSONDecoder::decode<std::string>(R"("\u20b9 \ud83d\ude00 \"q\" \\ \/ \n")").value(),
            "\u20b9 \U0001F600 \"q\" \\ / \n");
  EXPECT_EQ(JSONDecoder::decode<std::string>("\"\xe2\x82\xb9\"").value(), "\u20b9");
  for (const char* bad : {R"("\ud83d")", R"("\ude00")", R"("\ud83dx")", R"("\u12")", "\"\xc0\xaf\"", "\"\xed\xa0\x80\"",
                          "\"\xf4\x90\x80\x80\""}) {
    EXPECT_FALSE(JSONDecoder::decode<std::string>(bad).has_value()) << bad;
  }
}

TEST(JSONDecoder, DeepNestingFailsCleanly) {
  std::string deep(5000, '[');
  deep += std::string(5000, ']');
  auto result = JSONDecoder::decode<JSONValue>(deep);
  EXPECT_FALSE(result.has_value());
  std::string ok(100, '[');
  ok += std::string(100, ']');
  EXPECT_TRUE(JSONDecoder::decode<JSONValue>(ok).has_value());
}

TEST(JSONDecoder, ExactNumberTextAndBase64Data) {
  // Number text comes from the value's own source, trailing spaces removed.
  struct Num {
    std::string text;
    static Num decode(SingleValueDecodingContainer& c) { return Num{c.decodeNumberText()}; }
  };
  auto nums = JSONDecoder::decode<std::vector<Num>>("[0.1 , 1e3,-0,  12345678901234567890.123456789 ]");
  ASSERT_TRUE(nums.has_value()) << nums.error().message;
  ASSERT_EQ(nums->size(), 4u);
  EXPECT_EQ((*nums)[0].text, "0.1");
  EXPECT_EQ((*nums)[1].text, "1e3");
  EXPECT_EQ((*nums)[2].text, "-0");
  EXPECT_EQ((*nums)[3].text, "12345678901234567890.123456789");
  EXPECT_FALSE(JSONDecoder::decode<Num>(R"("1")").has_value());

  EXPECT_EQ(JSONDecoder::decode<Data>(R"("AQID")").value(), Data(std::vector<std::uint8_t>{1, 2, 3}));
  EXPECT_FALSE(JSONDecoder::decode<Data>(R"("AQI*")").has_value());
}

TEST(JSONDecoder, ContainsAndDecodeNil) {
  struct Probe {
    bool hasA, hasB, nilA;
    static Probe decode(KeyedDecodingContainer& c) {
      Probe p;
      p.hasA = c.contains("a");
      p.hasB = c.contains("b");
      p.nilA = c.decodeNil("a");
      return p;
    }
  };
  auto p = JSONDecoder::decode<Probe>(R"({"a":null})");
  ASSERT_TRUE(p.has_value());
  EXPECT_TRUE(p->hasA);
  EXPECT_FALSE(p->hasB);
  EXPECT_TRUE(p->nilA);
}

TEST(JSONDecoder, ThreadsDecodeIndependently) {
  std::vector<std::thread> threads;
  std::atomic<int> good{0};
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([t, &good] {
      for (int i = 0; i < 200; ++i) {
        const std::string json =
            R"({"order_no":")" + std::to_string(t * 1000 + i) + R"(","quantity":)" + std::to_string(i) + "}";
        auto o = JSONDecoder::decode<Order>(json);
        if (o && o->orderNumber == std::to_string(t * 1000 + i) && o->quantity == i) {
          ++good;
        }
      }
    });
  }
  for (auto& th : threads)
    th.join();
  EXPECT_EQ(good.load(), 800);
}

TEST(JSONDecoder, DecodeInsideDecodeUsesItsOwnParser) {
  struct Wrapper {
    std::optional<Order> inner;
    static Wrapper decode(KeyedDecodingContainer& c) {
      auto text = c.decode<std::string>("payload");
      auto inner = JSONDecoder::decode<Order>(text);
      Wrapper w;
      if (inner)
        w.inner = *inner;
      w.inner->exchange = c.decode<std::string>("after");
      return w;
    }
  };
  auto w = JSONDecoder::decode<Wrapper>(R"({"payload":"{\"order_no\":\"N\"}","after":"BSE"})");
  ASSERT_TRUE(w.has_value()) << w.error().message;
  EXPECT_EQ(w->inner->orderNumber, "N");
  EXPECT_EQ(w->inner->exchange, "BSE");
}

TEST(JSONDecoder, ObjectsOfOneListWithDifferentLayouts) {
  // Where a key was found in one element is only a guess for the next: moved, missing and repeated keys.
  auto orders = JSONDecoder::decode<std::vector<Order>>(
      R"([{"order_no":"1","exchange":"NSE","price":1.5,"legs":[{"quantity":1}],"quantity":2},
          {"quantity":3,"price":2.5,"order_no":"2","exchange":"BSE"},
          {"legs":[{"price":9}],"order_no":"3"},
          {"exchange":"NSE","order_no":"4","tags":{"a\"b":"x","\u0063":"y","plain":"z"}},
          {"order_no":"5","order_no":"6"}])");
  ASSERT_TRUE(orders.has_value()) << orders.error().message;
  ASSERT_EQ(orders->size(), 5u);
  EXPECT_EQ((*orders)[0].quantity, 2);
  EXPECT_EQ((*orders)[0].legs->at(0).quantity, 1);
  EXPECT_EQ((*orders)[1].orderNumber, "2");
  EXPECT_EQ((*orders)[1].exchange, "BSE");
  EXPECT_EQ((*orders)[1].price, 2.5);
  EXPECT_EQ((*orders)[1].legs, std::nullopt);
  EXPECT_EQ((*orders)[2].exchange, std::nullopt);
  EXPECT_EQ((*orders)[2].legs->at(0).price, 9.0);
  EXPECT_EQ((*orders)[3].tags, (std::map<std::string, std::string>{{"a\"b", "x"}, {"c", "y"}, {"plain", "z"}}));
  EXPECT_EQ((*orders)[4].orderNumber, "5");

  // The same failures inside a later element still name their element.
  auto bad = JSONDecoder::decode<std::vector<Order>>(
      R"([{"order_no":"1","price":1},{"price":2,"order_no":"2"},{"order_no":"3","price":"x"}])");
  ASSERT_FALSE(bad.has_value());
  EXPECT_EQ(bad.error().message, "[2].price: expected number, found string");
}

namespace foundation {
namespace {

// An optional record may stand at the top of a document, as a stored value that can be null.
TEST(JSONDecoder, OptionalRecordAtTheTop) {
  auto some = JSONDecoder::decode<std::optional<Leg>>(R"({"quantity":2,"price":10.5})");
  ASSERT_TRUE(some.has_value()) << some.error().message;
  ASSERT_TRUE(some->has_value());
  auto none = JSONDecoder::decode<std::optional<Leg>>("null");
  ASSERT_TRUE(none.has_value());
  EXPECT_FALSE(none->has_value());
  auto list = JSONDecoder::decode<std::optional<std::vector<int>>>("[1,2]");
  ASSERT_TRUE(list.has_value());
  EXPECT_EQ(list->value(), (std::vector<int>{1, 2}));
  EXPECT_FALSE(JSONDecoder::decode<std::optional<Leg>>(R"({"quantity":"x"})").has_value());
}

} // namespace
} // namespace foundation
