// A document that is not JSON is refused as a whole, even where the fault lies in a member no record reads.
#include "platform/foundation/JSONDecoder.h"
#include "platform/foundation/JSONValue.h"

#include <gtest/gtest.h>

#include <expected>
#include <string>
#include <vector>

using namespace foundation;

namespace {

// Reads two members and never looks at any other.
struct Quote {
  std::string symbol;
  double lastPrice = 0;
  static Quote decode(KeyedDecodingContainer& c) {
    Quote q;
    q.symbol = c.decode<std::string>("symbol");
    q.lastPrice = c.decode<double>("ltp");
    return q;
  }
};

// Where the unread member stands: between the members read, or after them in an element of a list.
struct Layout {
  const char* before;
  const char* after;
  bool list;
};
const Layout kLayouts[] = {
    {R"({"symbol":"TCS","extra":)", R"(,"ltp":3510.5})", false},
    {R"([{"symbol":"TCS","ltp":3510.5,"extra":)", "}]", true},
};

std::expected<Quote, DecodingError> decodeQuote(const std::string& json, bool list) {
  if (!list) {
    return JSONDecoder::decode<Quote>(json);
  }
  auto quotes = JSONDecoder::decode<std::vector<Quote>>(json);
  if (!quotes) {
    return std::unexpected(quotes.error());
  }
  return quotes->at(0);
}

struct BrokenMember {
  std::string broken;
  std::string fixed;
  std::size_t faultAt; // in `broken`
  const char* what;
};

const BrokenMember kBrokenMembers[] = {
    // literals
    {"[tru]", "[true]", 1, "invalid literal"},
    {"nul", "null", 0, "invalid literal"},
    {"falsey", "false", 0, "invalid literal"},
    {"[True]", "[true]", 1, "expected a value"},
    // numbers
    {"-01", "-1", 0, "invalid number"},
    {"0.3e", "0.3e1", 0, "invalid number"},
    {"[1.]", "[1.0]", 1, "invalid number"},
    {"-", "-0", 0, "invalid number"},
    {"0x1F", "31", 0, "invalid number"},
    {"+1", "1", 0, "expected a value"},
    {".2e-3", "0.2e-3", 0, "expected a value"},
    // strings
    {R"("a\x")", R"("a\\x")", 0, "invalid escape in string"},
    {R"("\u12G4")", R"("\u1234")", 0, "invalid escape in string"},
    {R"(["\ud800"])", R"(["\ud800\udc00"])", 1, "invalid escape in string"},
    {R"({"k\q":1})", R"({"kq":1})", 1, "invalid escape in string"},
    {"\"a\tb\"", "\"a\\tb\"", 2, "unescaped control character in string"},
    {"[\"\x01\"]", "[\"\\u0001\"]", 2, "unescaped control character in string"},
    {"\"\xff\"", "\"\xc3\xbf\"", 1, "invalid UTF-8"},
    {"\"\xe2\x82\"", "\"\xe2\x82\xb9\"", 1, "invalid UTF-8"},
    {"\"\xc0\xaf\"", "\"/\"", 1, "invalid UTF-8"},
    // missing and extra commas, colons and values
    {"", "null", 0, "expected a value"},
    {"[1,,2]", "[1,2]", 3, "expected a value"},
    {"[1,]", "[1]", 3, "expected a value"},
    {"[,1]", "[1]", 1, "expected a value"},
    {"[1 2]", "[1,2]", 3, "expected ',' or ']'"},
    {R"({"a":1,})", R"({"a":1})", 7, "expected a key"},
    {R"({"a" 1})", R"({"a":1})", 5, "expected ':'"},
    {R"({"a":})", R"({"a":null})", 5, "expected a value"},
    {R"({"a":1 "b":2})", R"({"a":1,"b":2})", 7, "expected ',' or '}'"},
    {"{1:2}", R"({"1":2})", 1, "expected a key"},
    // truncated and mismatched containers
    {"[1}", "[1]", 2, "expected ',' or ']'"},
    {R"({"a":[1,2})", R"({"a":[1,2]})", 9, "expected ',' or ']'"},
};

} // namespace

TEST(JSONSyntax, FaultInAnUnreadMemberFailsTheDecodeAndNamesItsPlace) {
  for (const Layout& layout : kLayouts) {
    for (const BrokenMember& c : kBrokenMembers) {
      const std::string json = layout.before + c.broken + layout.after;
      auto result = decodeQuote(json, layout.list);
      if (result.has_value()) {
        ADD_FAILURE() << "accepted " << json;
        continue;
      }
      EXPECT_EQ(result.error().kind, DecodingError::Kind::invalidJSON) << json;
      const std::size_t offset = std::string(layout.before).size() + c.faultAt;
      EXPECT_EQ(result.error().message, "malformed JSON at byte " + std::to_string(offset) + " (" + c.what + ")")
          << json;
    }
  }
}

TEST(JSONSyntax, SameMemberMendedDecodes) {
  for (const Layout& layout : kLayouts) {
    for (const BrokenMember& c : kBrokenMembers) {
      const std::string json = layout.before + c.fixed + layout.after;
      auto result = decodeQuote(json, layout.list);
      ASSERT_TRUE(result.has_value()) << json << ": " << result.error().message;
      EXPECT_EQ(result->symbol, "TCS");
      EXPECT_EQ(result->lastPrice, 3510.5);
    }
  }
}

TEST(JSONSyntax, MalformedDocumentWinsOverAnEarlierTypeMismatch) {
  // The whole text is checked before any member is read, so the reply counts as broken, not as mistyped.
  auto result = JSONDecoder::decode<Quote>(R"({"symbol":7,"ltp":1,"extra":[tru]})");
  ASSERT_FALSE(result.has_value());
  EXPECT_EQ(result.error().kind, DecodingError::Kind::invalidJSON);
  EXPECT_EQ(result.error().message, "malformed JSON at byte 29 (invalid literal)");
}

TEST(JSONSyntax, DocumentLevelFaultsNameTheirPlace) {
  struct Case {
    const char* json;
    const char* message;
  };
  const Case cases[] = {
      {"", "malformed JSON at byte 0 (empty document)"},
      {" \n ", "malformed JSON at byte 0 (empty document)"},
      {R"({"symbol":"TCS")", "malformed JSON at byte 15 (unexpected end of the document)"},
      {R"({"symbol":"TCS",)", "malformed JSON at byte 16 (unexpected end of the document)"},
      {"[", "malformed JSON at byte 1 (unexpected end of the document)"},
      {R"({"symbol":"TCS"} x)", "malformed JSON at byte 17 (unexpected content after the value)"},
      {R"({"a":1}])", "malformed JSON at byte 7 (unexpected content after the value)"},
      {"1,2", "malformed JSON at byte 1 (unexpected content after the value)"},
      {"]", "malformed JSON at byte 0 (expected a value)"},
      {R"({"symbol":"TCS)", "malformed JSON at byte 10 (unclosed string)"},
  };
  for (const Case& c : cases) {
    auto result = JSONDecoder::decode<JSONValue>(c.json);
    ASSERT_FALSE(result.has_value()) << c.json;
    EXPECT_EQ(result.error().kind, DecodingError::Kind::invalidJSON) << c.json;
    EXPECT_EQ(result.error().message, c.message) << c.json;
  }
}

TEST(JSONSyntax, EveryFormOfValidJSONInAnUnreadMemberIsAccepted) {
  const std::string deep = std::string(600, '[') + std::string(600, ']');
  const std::string extras[] = {
      R"([0,-0,1e5,1E+2,-0.5e-3,2.50,123456789012345678901234567890,1e400])",
      R"(["","\"\\\/\b\f\n\r\t","\u00e9\ud83d\ude00","plain text longer than one word","₹ 1,234.50"])",
      R"({"":{},"a":[],"b":[[],{}],"c":{"d":{"e":null}},"t":true,"f":false})",
      " \t\r\n [ 1 , { \"k\" : \"v\" } ] \n",
      deep,
  };
  for (const std::string& extra : extras) {
    const std::string json = R"({"symbol":"TCS","extra":)" + extra + R"(,"ltp":3510.5})";
    auto result = JSONDecoder::decode<Quote>(json);
    ASSERT_TRUE(result.has_value()) << json << ": " << result.error().message;
    EXPECT_EQ(result->lastPrice, 3510.5);
  }
  for (const char* scalar : {"1", " -2.5e3 ", "\"x\"", "true", "null"}) {
    EXPECT_TRUE(JSONValue::parse(scalar).has_value()) << scalar;
  }
}
