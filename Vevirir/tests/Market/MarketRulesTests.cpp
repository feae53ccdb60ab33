#include "Vevirir/Market/MarketRules.h"
#include "platform/foundation/JSONDecoder.h"
#include "platform/foundation/JSONEncoder.h"

#include <gtest/gtest.h>

using namespace vevirir;
using foundation::JSONDecoder;
using foundation::JSONEncoder;

namespace {

MarketStatusList markets(const char* json) {
  auto decoded = JSONDecoder::decode<MarketStatusList>(json);
  EXPECT_TRUE(decoded) << json;
  return decoded.value_or(MarketStatusList{});
}

constexpr Product kProducts[] = {Product::bracket, Product::cover, Product::delivery, Product::intraday,
                                 Product::overnight};

} // namespace

TEST(MarketResModel, DecodesAndEncodesTheSameKeys) {
  const char* json = R"([{"exchange":"NSE","segment":"E","status":1,"message":"Market is open",)"
                     R"("C":["MKT","LMT"],"I":["MKT"],"B":[],"V":["SL"],"other":7}])";
  const auto list = markets(json);
  ASSERT_EQ(list.size(), 1u);
  const auto& nse = list[0];
  EXPECT_EQ(nse.status, 1);
  EXPECT_EQ(nse.message, "Market is open");
  EXPECT_EQ(nse.cashNCarryDelivery, (std::vector<std::string>{"MKT", "LMT"}));
  EXPECT_TRUE(nse.bracket && nse.bracket->empty());
  EXPECT_FALSE(nse.margin);
  EXPECT_EQ(JSONEncoder::encode(nse).value(), R"({"exchange":"NSE","segment":"E","status":1,)"
                                              R"("message":"Market is open","C":["MKT","LMT"],"I":["MKT"],"B":[],)"
                                              R"("V":["SL"]})");
  EXPECT_EQ(JSONEncoder::encode(MarketResModel{}).value(), "{}");
  for (const char* bad :
       {R"([{"status":"2"}])", R"([{"status":1.5}])", R"([{"C":"MKT"}])", R"([{"M":[1]}])", R"([{"exchange":1}])"}) {
    EXPECT_FALSE(JSONDecoder::decode<MarketStatusList>(bad)) << bad;
  }
}

TEST(MarketRules, AnEmptyListAllowsWhatTheSegmentPermits) {
  const MarketStatusList none;
  const auto closed = isMarketClosed(none, "NSE", "E");
  EXPECT_FALSE(closed.isClosed);
  EXPECT_EQ(closed.message, "");
  EXPECT_FALSE(marketStatus(none, "NSE", "E"));
  EXPECT_TRUE(isBoAllowed(none, "NSE", "E"));
  EXPECT_TRUE(isCoAllowed(none, "NSE", "D"));
  EXPECT_TRUE(isIntradayAllowed(none, "NSE", "E"));
  EXPECT_TRUE(isInvestAllowed(none, "NSE", "E"));
  EXPECT_FALSE(isInvestAllowed(none, "NSE", "D"));
  EXPECT_TRUE(isOvernightAllowed(none, "NSE", "D"));
  EXPECT_FALSE(isOvernightAllowed(none, "NSE", "E"));
  EXPECT_FALSE(isOrderAllowed(none, OrderType::limit, Product::delivery, "NSE", "E"));
  EXPECT_EQ(defaultOrder(none, Product::delivery, "NSE", "E"), OrderType::market);
  EXPECT_EQ(defaultProduct(none, "NSE", "E"), Product::delivery);
  EXPECT_EQ(defaultProduct(none, "NSE", "D"), Product::overnight);
  EXPECT_EQ(defaultProduct(none, "NSE", "X"), Product::intraday);
}

TEST(MarketRules, TheFirstRecordOfAPairAloneCountsAndCaseMatters) {
  const auto list = markets(R"([{"exchange":"NSE","segment":"E","status":2,"message":"Closed","B":[],"C":[]},)"
                            R"({"exchange":"NSE","segment":"E","status":1,"B":["MKT"]},)"
                            R"({"exchange":"BSE","segment":"E","status":1}])");
  EXPECT_TRUE(isMarketClosed(list, "NSE", "E").isClosed);
  EXPECT_FALSE(isBoAllowed(list, "NSE", "E"));
  EXPECT_FALSE(marketResModel(list, "nse", "E"));
  // "e" finds no record, so the list rule allows; the segment test upper-cases and sees cash.
  EXPECT_TRUE(isInvestAllowed(list, "NSE", "e"));
  EXPECT_FALSE(isInvestAllowed(list, "NSE", "E"));
  EXPECT_EQ(marketStatus(list, "BSE", "E"), MarketStatus::open);
}

TEST(MarketRules, ClosedTestAndStateFollowTheStatusNumber) {
  struct Case {
    const char* record;
    bool closed;
    const char* message;
    std::optional<MarketStatus> state;
  };
  // Members of the NSE cash record.
  const Case cases[] = {
      {R"("status":2,"message":"Closed for the day")", true, "Closed for the day", MarketStatus::close},
      {R"("status":2)", true, "", MarketStatus::close},
      {R"("status":0,"message":"Pre-open")", false, "Pre-open", MarketStatus::preOpen},
      {R"("status":1,"message":"Open")", false, "Open", MarketStatus::open},
      {R"("status":3,"message":"Post-close")", false, "Post-close", MarketStatus::postClose},
      {R"("status":7,"message":"Odd")", false, "Odd", std::nullopt},
      {R"("message":"No status")", false, "", std::nullopt},
  };
  for (const auto& c : cases) {
    const auto list = markets((std::string(R"([{"exchange":"NSE","segment":"E",)") + c.record + "}]").c_str());
    const auto state = isMarketClosed(list, "NSE", "E");
    EXPECT_EQ(state.isClosed, c.closed) << c.record;
    EXPECT_EQ(state.message, c.message) << c.record;
    EXPECT_EQ(marketStatus(list, "NSE", "E"), c.state) << c.record;
  }
}

TEST(MarketRules, ProductListsAbsentEmptyOrWithEntries) {
  const auto absent = markets(R"([{"exchange":"NSE","segment":"D"}])");
  const auto empty = markets(R"([{"exchange":"NSE","segment":"D","B":[],"V":[],"C":[],"I":[],"M":[]}])");
  const auto full = markets(R"([{"exchange":"NSE","segment":"D","B":["x"],"V":["x"],"C":["x"],"I":["x"],"M":["x"]}])");
  for (const Product product : kProducts) {
    SCOPED_TRACE(rawValue(product));
    // Delivery is never allowed on derivatives, whatever its list says.
    const bool segmentPermits = product != Product::delivery;
    EXPECT_EQ(isAllowed(absent, product, "NSE", "D"), segmentPermits);
    EXPECT_FALSE(isAllowed(empty, product, "NSE", "D"));
    EXPECT_EQ(isAllowed(full, product, "NSE", "D"), segmentPermits);
  }
}

TEST(MarketRules, OrderTypesCompareUpperCasedButTheDefaultMatchesExactly) {
  const auto list = markets(R"([{"exchange":"NSE","segment":"D","M":["LMT"],"I":["lmt","SL"],"B":[]}])");
  EXPECT_EQ(isOrderAllowed(list, OrderType::limit, Product::overnight, "NSE", "D"), true);
  EXPECT_EQ(isOrderAllowed(list, OrderType::market, Product::overnight, "NSE", "D"), false);
  EXPECT_EQ(defaultOrder(list, Product::overnight, "NSE", "D"), OrderType::limit);
  EXPECT_EQ(isOrderAllowed(list, OrderType::limit, Product::intraday, "NSE", "D"), true);
  EXPECT_EQ(defaultOrder(list, Product::intraday, "NSE", "D"), OrderType::market);
  EXPECT_EQ(isOrderAllowed(list, OrderType::market, Product::bracket, "NSE", "D"), false);
  EXPECT_EQ(defaultOrder(list, Product::bracket, "NSE", "D"), OrderType::market);
  EXPECT_FALSE(isOrderAllowed(list, OrderType::market, Product::cover, "NSE", "D"));
  EXPECT_EQ(defaultOrder(list, Product::cover, "NSE", "D"), OrderType::market);
}

TEST(MarketRules, DefaultProductTakesTheFirstAllowedStep) {
  struct Case {
    const char* list;
    const char* segment;
    Product expected;
  };
  const Case cases[] = {
      {R"([{"exchange":"NSE","segment":"E","C":["MKT"],"I":["MKT"]}])", "E", Product::delivery},
      {R"([{"exchange":"NSE","segment":"E","C":[],"I":["MKT"]}])", "E", Product::intraday},
      {R"([{"exchange":"NSE","segment":"E","C":[],"I":[],"V":["SL"]}])", "E", Product::cover},
      {R"([{"exchange":"NSE","segment":"E","C":[],"I":[],"V":[],"B":["LMT"]}])", "E", Product::bracket},
      {R"([{"exchange":"NSE","segment":"E","C":[],"I":[],"V":[],"B":[],"M":[]}])", "E", Product::delivery},
      {R"([{"exchange":"NSE","segment":"D","C":[],"I":[],"V":[],"B":[],"M":[]}])", "D", Product::overnight},
      {R"([{"exchange":"NSE","segment":"D","M":["LMT"],"I":["MKT"]}])", "D", Product::overnight},
      {R"([{"exchange":"NSE","segment":"D","M":[],"I":["MKT"]}])", "D", Product::intraday},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(defaultProduct(markets(c.list), "NSE", c.segment), c.expected) << c.list;
  }
}
