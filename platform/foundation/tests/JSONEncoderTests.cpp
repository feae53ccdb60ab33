#include "platform/foundation/JSONDecoder.h"
#include "platform/foundation/JSONEncoder.h"
#include "platform/foundation/JSONValue.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace foundation;

namespace {
struct Leg {
  std::optional<double> price;
  int quantity = 0;
  void encode(KeyedEncodingContainer& c) const {
    c.encodeIfPresent("price", price);
    c.encode("quantity", quantity);
  }
};

struct PlaceOrder {
  std::string symbol;
  std::optional<std::string> tag;
  std::optional<std::int64_t> disclosed;
  bool amo = false;
  std::vector<Leg> legs;
  std::optional<std::map<std::string, std::string>> meta;
  std::optional<Data> blob;
  void encode(KeyedEncodingContainer& c) const {
    c.encode("symbol", symbol);
    c.encodeIfPresent("tag", tag);
    c.encodeIfPresent("disclosed", disclosed);
    c.encode("amo", amo);
    c.encode("legs", legs);
    c.encodeIfPresent("meta", meta);
    c.encodeIfPresent("blob", blob);
  }
};
} // namespace

TEST(JSONEncoder, AbsentFieldsAreLeftOutAndKeysKeepTheRecordsOrder) {
  PlaceOrder full{"RELIANCE\"\n",
                  "t1",
                  5,
                  true,
                  {{101.25, 2}, {std::nullopt, 3}},
                  {{{"b", "2"}, {"a", "1"}}},
                  Data::fromString("\x01\x02")};
  EXPECT_EQ(JSONEncoder::encode(full).value(),
            R"({"symbol":"RELIANCE\"\n","tag":"t1","disclosed":5,"amo":true,)"
            R"("legs":[{"price":101.25,"quantity":2},{"quantity":3}],"meta":{"a":"1","b":"2"},"blob":"AQI="})");
  PlaceOrder bare{"TCS", std::nullopt, std::nullopt, false, {}, std::nullopt, std::nullopt};
  EXPECT_EQ(JSONEncoder::encode(bare).value(), R"({"symbol":"TCS","amo":false,"legs":[]})");
}

TEST(JSONEncoder, ScalarsEscapesAndFailures) {
  EXPECT_EQ(JSONEncoder::encode(0.1).value(), "0.1");
  EXPECT_EQ(JSONEncoder::encode(1e21).value(), "1e+21");
  EXPECT_EQ(JSONEncoder::encode(std::int64_t{INT64_MIN}).value(), "-9223372036854775808");
  EXPECT_EQ(JSONEncoder::encode(std::uint64_t{UINT64_MAX}).value(), "18446744073709551615");
  EXPECT_EQ(JSONEncoder::encode(std::string("\x01\t\u20b9\\")).value(), "\"\\u0001\\t\u20b9\\\\\"");
  EXPECT_EQ(JSONEncoder::encode(std::vector<std::optional<int>>{1, std::nullopt}).value(), "[1,null]");

  struct Bad {
    double price;
    void encode(KeyedEncodingContainer& c) const { c.encode("legs", std::vector<Leg>{{price, 1}}); }
  };
  auto nan = JSONEncoder::encode(Bad{std::nan("")});
  ASSERT_FALSE(nan);
  EXPECT_EQ(nan.error().message, "legs[0].price: a number that is not finite has no JSON form");
  EXPECT_FALSE(JSONEncoder::encode(std::string("\xff")).has_value());
}

TEST(JSONEncoder, EncodedBodiesDecodeBack) {
  struct Row {
    std::optional<std::string> name;
    std::optional<std::vector<std::int64_t>> values;
    void encode(KeyedEncodingContainer& c) const {
      c.encodeIfPresent("name", name);
      c.encodeIfPresent("values", values);
    }
    static Row decode(KeyedDecodingContainer& c) {
      return Row{c.decodeIfPresent<std::string>("name"), c.decodeIfPresent<std::vector<std::int64_t>>("values")};
    }
    bool operator==(const Row&) const = default;
  };
  const Row rows[] = {{"a\u00e9\U0001F600", std::vector<std::int64_t>{INT64_MAX, -1}}, {std::nullopt, std::nullopt}};
  for (const auto& row : rows) {
    auto text = JSONEncoder::encode(row);
    ASSERT_TRUE(text);
    EXPECT_EQ(JSONDecoder::decode<Row>(*text).value(), row) << *text;
  }
}

TEST(JSONValue, ParsesSerialisesAndKeepsIntegersExact) {
  auto v = JSONValue::parse(R"({"b":[1,2.5,"x",null,true],"a":{"n":9007199254740993},"u":18446744073709551615})");
  ASSERT_TRUE(v) << v.error().message;
  EXPECT_EQ(v->find("a")->find("n")->integerValue(), 9007199254740993);
  EXPECT_EQ(v->find("b")->arrayValue()->size(), 5u);
  EXPECT_EQ(v->find("u")->kind(), JSONValue::Kind::number);
  EXPECT_EQ(v->serialized().value(),
            R"({"a":{"n":9007199254740993},"b":[1,2.5,"x",null,true],"u":18446744073709551616})");
  EXPECT_EQ(JSONValue::parse(v->serialized().value()).value(), *v);
  EXPECT_FALSE(JSONValue::parse("{\"a\":}").has_value());
  EXPECT_FALSE(JSONValue(std::nan("")).serialized().has_value());
  EXPECT_EQ(JSONValue(JSONValue::Object{{"k", JSONValue(JSONValue::Array{})}}).serialized().value(), R"({"k":[]})");
}

#include "platform/foundation/Decimal.h"

TEST(JSONDecimal, NumbersDecodeExactlyFromTheirText) {
  struct Case {
    const char* json;
    const char* expected;
  };
  const Case cases[] = {{"0.1", "0.1"},
                        {"1e3", "1000"},
                        {"-0", "0"},
                        {"101.50", "101.5"},
                        {"-2.5E-3", "-0.0025"},
                        {"12345678901234567890.123456789", "12345678901234567890.123456789"},
                        {"99999999999999999999999999999", "99999999999999999999999999999"}};
  for (const auto& c : cases) {
    auto d = JSONDecoder::decode<Decimal>(c.json);
    ASSERT_TRUE(d) << c.json << ": " << d.error().message;
    EXPECT_EQ(d->toString(), c.expected) << c.json;
  }
  EXPECT_EQ(JSONDecoder::decode<Decimal>("0.1").value(), Decimal::parse("0.1").value());
  EXPECT_EQ(JSONDecoder::decode<Decimal>("\"0.1\"").error().message, "expected number, found string");
  EXPECT_EQ(JSONDecoder::decode<Decimal>("1e999").error().kind, DecodingError::Kind::dataCorrupted);
}

TEST(JSONDecimal, MarginLikeRecordRoundTripsWithoutDoubles) {
  struct Margin {
    std::optional<Decimal> total, span;
    static Margin decode(KeyedDecodingContainer& c) {
      return Margin{c.decodeIfPresent<Decimal>("t_total_margin"), c.decodeIfPresent<Decimal>("t_span_margin")};
    }
    void encode(KeyedEncodingContainer& c) const {
      c.encodeIfPresent("t_total_margin", total);
      c.encodeIfPresent("t_span_margin", span);
    }
  };
  auto m = JSONDecoder::decode<Margin>(R"({"t_total_margin":1234567.891234567891234,"t_span_margin":null})");
  ASSERT_TRUE(m) << m.error().message;
  EXPECT_EQ(m->span, std::nullopt);
  EXPECT_EQ(JSONEncoder::encode(*m).value(), R"({"t_total_margin":1234567.891234567891234})");
  EXPECT_EQ(JSONDecoder::decode<Margin>(R"({"t_total_margin":"12"})").error().message,
            "t_total_margin: expected number, found string");
  EXPECT_FALSE(JSONEncoder::encode(Margin{Decimal::notANumber(), std::nullopt}).has_value());
}
