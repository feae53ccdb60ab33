#include "Vevirir/Orders/OrderVocabulary.h"
#include "platform/foundation/JSONDecoder.h"
#include "platform/foundation/JSONEncoder.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vevirir;
using foundation::DecodingError;
using foundation::JSONDecoder;
using foundation::JSONEncoder;

namespace {

template <class E>
void expectRawValues(const std::vector<std::pair<E, std::string_view>>& table) {
  for (const auto& [value, raw] : table) {
    EXPECT_EQ(rawValue(value), raw);
    EXPECT_EQ(fromRawValue<E>(raw), value) << raw;
  }
}

} // namespace

TEST(OrderVocabulary, RawValuesReadBackToTheirCases) {
  expectRawValues<TransactionType>({{TransactionType::buy, "B"}, {TransactionType::sell, "S"}});
  expectRawValues<OrderType>({{OrderType::market, "MKT"},
                              {OrderType::limit, "LMT"},
                              {OrderType::stopLoss, "SL"},
                              {OrderType::stopLossMarket, "SLM"}});
  expectRawValues<MarketSegment>({{MarketSegment::derivatives, "D"}, {MarketSegment::cash, "E"}});
  expectRawValues<Product>({{Product::bracket, "B"},
                            {Product::cover, "V"},
                            {Product::delivery, "C"},
                            {Product::intraday, "I"},
                            {Product::overnight, "M"}});
  expectRawValues<DisplayProductName>({{DisplayProductName::intraday, "Intraday"},
                                       {DisplayProductName::delivery, "Delivery"},
                                       {DisplayProductName::bracket, "Bracket Order"},
                                       {DisplayProductName::cover, "Cover Order"}});
  EXPECT_EQ(rawValue(DisplayProductName::margin), "Overnight");
  expectRawValues<OptionType>({{OptionType::call, "CE"}, {OptionType::put, "PE"}, {OptionType::fut, "XX"}});
  expectRawValues<RMSOrderType>({{RMSOrderType::cancelled, "Cancelled"},
                                 {RMSOrderType::cancelledAmo, "O-Cancelled"},
                                 {RMSOrderType::expired, "Expired"},
                                 {RMSOrderType::failed, "Failed"},
                                 {RMSOrderType::frozen, "Frozen"},
                                 {RMSOrderType::modified, "Modified"},
                                 {RMSOrderType::modifiedAmo, "O-Modified"},
                                 {RMSOrderType::partTraded, "Part-Traded"},
                                 {RMSOrderType::pending, "Pending"},
                                 {RMSOrderType::pendingAmo, "O-Pending"},
                                 {RMSOrderType::rejected, "Rejected"},
                                 {RMSOrderType::traded, "Traded"},
                                 {RMSOrderType::transit, "Transit"},
                                 {RMSOrderType::triggered, "Triggered"}});
  expectRawValues<OrderStatus>({{OrderStatus::pending, "pending"},
                                {OrderStatus::successful, "successful"},
                                {OrderStatus::failed, "failed"},
                                {OrderStatus::cancelled, "cancelled"}});
}

TEST(OrderVocabulary, OnlyMarketSegmentIgnoresLetterCase) {
  EXPECT_EQ(fromRawValue<MarketSegment>("e"), MarketSegment::cash);
  EXPECT_EQ(fromRawValue<MarketSegment>("d"), MarketSegment::derivatives);
  EXPECT_EQ(rawValue(MarketSegment::cash), "E");
  EXPECT_EQ(fromRawValue<MarketSegment>("X"), std::nullopt);
  EXPECT_EQ(fromRawValue<Product>("b"), std::nullopt);
  EXPECT_EQ(fromRawValue<TransactionType>("s"), std::nullopt);
  EXPECT_EQ(fromRawValue<RMSOrderType>("pending"), std::nullopt);
  EXPECT_EQ(fromRawValue<DisplayProductName>("bracket order"), std::nullopt);
  EXPECT_EQ(fromRawValue<OrderType>(""), std::nullopt);
}

TEST(OrderVocabulary, DisplayNames) {
  EXPECT_EQ(displayName(OrderType::market), "Market");
  EXPECT_EQ(displayName(OrderType::limit), "Limit");
  EXPECT_EQ(displayName(OrderType::stopLoss), "Stop Loss Limit");
  EXPECT_EQ(displayName(OrderType::stopLossMarket), "Stop Loss Market");
  EXPECT_EQ(displayName(Product::bracket), "Bracket");
  EXPECT_EQ(displayName(Product::cover), "Cover");
  EXPECT_EQ(displayName(Product::delivery), "Delivery");
  EXPECT_EQ(displayName(Product::intraday), "Intraday");
  EXPECT_EQ(displayName(Product::overnight), "Overnight");
  EXPECT_EQ(displayName(OptionType::call), "CALL");
  EXPECT_EQ(displayName(OptionType::put), "PUT");
  EXPECT_EQ(displayName(OptionType::fut), "FUT");
}

TEST(OrderVocabulary, DisplayProductNameFromAProductWordNeverFails) {
  const std::pair<const char*, DisplayProductName> cases[] = {
      {"CNC", DisplayProductName::delivery},      {"cnc", DisplayProductName::delivery},
      {"Intraday", DisplayProductName::intraday}, {"BO", DisplayProductName::bracket},
      {"co", DisplayProductName::cover},          {"MARGIN", DisplayProductName::margin},
      {"", DisplayProductName::delivery},         {"Delivery", DisplayProductName::delivery},
      {"bo ", DisplayProductName::delivery},      {"M\xC3\x84RGIN", DisplayProductName::delivery},
  };
  for (const auto& [word, expected] : cases) {
    EXPECT_EQ(displayProductNameWith(word), expected) << word;
  }
}

TEST(OrderVocabulary, BackOfficeStatesFoldIntoFourGroups) {
  const std::pair<RMSOrderType, OrderStatus> cases[] = {
      {RMSOrderType::cancelled, OrderStatus::cancelled}, {RMSOrderType::cancelledAmo, OrderStatus::cancelled},
      {RMSOrderType::expired, OrderStatus::failed},      {RMSOrderType::failed, OrderStatus::failed},
      {RMSOrderType::frozen, OrderStatus::failed},       {RMSOrderType::rejected, OrderStatus::failed},
      {RMSOrderType::traded, OrderStatus::successful},   {RMSOrderType::modified, OrderStatus::pending},
      {RMSOrderType::modifiedAmo, OrderStatus::pending}, {RMSOrderType::partTraded, OrderStatus::pending},
      {RMSOrderType::pending, OrderStatus::pending},     {RMSOrderType::pendingAmo, OrderStatus::pending},
      {RMSOrderType::transit, OrderStatus::pending},     {RMSOrderType::triggered, OrderStatus::pending},
  };
  ASSERT_EQ(std::size(cases), allCases<RMSOrderType>.size());
  for (const auto& [rms, status] : cases) {
    EXPECT_EQ(orderStatusWithRMSOrderType(rms), status) << rawValue(rms);
  }
}

TEST(OrderVocabulary, OrderStatusPagesAndTitles) {
  EXPECT_EQ(orderStatusWith(0), OrderStatus::pending);
  EXPECT_EQ(orderStatusWith(1), OrderStatus::successful);
  EXPECT_EQ(orderStatusWith(2), OrderStatus::failed);
  EXPECT_EQ(orderStatusWith(3), OrderStatus::cancelled);
  EXPECT_EQ(orderStatusWith(4), std::nullopt);
  EXPECT_EQ(orderStatusWith(-1), std::nullopt);
  EXPECT_EQ(capitalisedCases<OrderStatus>(),
            (std::vector<std::string>{"Pending", "Successful", "Failed", "Cancelled"}));
  EXPECT_EQ(allCases<RMSOrderType>.front(), RMSOrderType::cancelled);
  EXPECT_EQ(allCases<RMSOrderType>.back(), RMSOrderType::triggered);
}

TEST(OrderVocabulary, JSONTravelsAsRawStrings) {
  EXPECT_EQ(JSONEncoder::encode(Product::cover).value(), "\"V\"");
  EXPECT_EQ(JSONEncoder::encode(OrderType::stopLossMarket).value(), "\"SLM\"");
  EXPECT_EQ(JSONEncoder::encode(DisplayProductName::margin).value(), "\"Overnight\"");
  EXPECT_EQ(JSONDecoder::decode<Product>("\"M\"").value(), Product::overnight);
  EXPECT_EQ(JSONDecoder::decode<MarketSegment>("\"e\"").value(), MarketSegment::cash);
  EXPECT_EQ(JSONDecoder::decode<RMSOrderType>("\"O-Pending\"").value(), RMSOrderType::pendingAmo);
  EXPECT_EQ(JSONDecoder::decode<OptionType>("\"XX\"").value(), OptionType::fut);

  EXPECT_EQ(JSONDecoder::decode<Product>("\"X\"").error().kind, DecodingError::Kind::dataCorrupted);
  EXPECT_EQ(JSONDecoder::decode<RMSOrderType>("\"pending\"").error().kind, DecodingError::Kind::dataCorrupted);
  EXPECT_EQ(JSONDecoder::decode<TransactionType>("1").error().kind, DecodingError::Kind::typeMismatch);
}
