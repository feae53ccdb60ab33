// A header's price line from a scrip's packets, and the hub update's price helpers.
#include "Dazizo/Theme/Colors.h"
#include "Razeve/LivePrice/IndexHeader.h"
#include "Razeve/LivePrice/PricePackets.h"
#include "Razeve/LivePrice/ScripDataHolder.h"
#include "Razeve/LivePrice/StockPriceComputer.h"
#include "Razeve/LivePrice/TradeHeader.h"

#include <gtest/gtest.h>

#include <bit>

using namespace razeve;
using foundation::Decimal;

namespace {

void putFloat(std::vector<std::uint8_t>& bytes, std::size_t offset, float value) {
  const auto bits = std::bit_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i) {
    bytes[offset + i] = static_cast<std::uint8_t>(bits >> (8 * i));
  }
}

std::shared_ptr<const StockModelBuildable> trade(float price, std::uint32_t volume) {
  std::vector<std::uint8_t> payload(TradeHeader::payloadSize, 0);
  putFloat(payload, 0, price);
  for (int i = 0; i < 4; ++i) {
    payload[6 + i] = static_cast<std::uint8_t>(volume >> (8 * i));
  }
  return std::make_shared<TradeHeader>(*TradeHeader::fromData(payload));
}

std::shared_ptr<const StockModelBuildable> previousClose(float price) {
  std::vector<std::uint8_t> payload(8, 0);
  putFloat(payload, 0, price);
  return std::make_shared<PreviousCloseHeader>(*PreviousCloseHeader::fromData(payload));
}

std::shared_ptr<const StockModelBuildable> index(float last, float close) {
  std::vector<std::uint8_t> payload(IndexHeader::payloadSize, 0);
  putFloat(payload, 0, last);
  putFloat(payload, 8, close);
  return std::make_shared<IndexHeader>(*IndexHeader::fromData(payload));
}

std::string hexOf(const ui::AttributedString& text) {
  return text.runs().at(0).attributes.foregroundColor->hexString();
}

std::string hexOf(dazizo::EQColors colour) {
  return dazizo::Colors::eq(colour).uiColor().hexString();
}

} // namespace

TEST(StockPriceComputerTest, PriceLineCases) {
  struct Case {
    float last;
    float close;
    const char* text;
    const char* difference;
    const char* percent;
    bool gaining;
    dazizo::EQColors colour;
  };
  const std::vector<Case> cases = {
      {105.5f, 100.0f, "5.50 (5.5%)", "5.5", "5.5", true, dazizo::EQColors::profitGreen},
      {98.0f, 100.0f, "2.00 (2%)", "2", "2", false, dazizo::EQColors::sellRed},
      {100.0f, 100.0f, "0.00 (0%)", "0", "0", false, dazizo::EQColors::sellRed},
      {100.004f, 100.0f, "0.00 (0%)", "0", "0", false, dazizo::EQColors::sellRed},
      {12.5f, 0.0f, "-- ", "12.5", "0", true, dazizo::EQColors::labels},
      // The change is rounded half to even (0.125 gives 0.12, not 0.13), both ways.
      {100.125f, 100.0f, "0.12 (0.12%)", "0.12", "0.12", true, dazizo::EQColors::profitGreen},
      {99.875f, 100.0f, "0.12 (0.12%)", "0.12", "0.12", false, dazizo::EQColors::sellRed},
      // The percentage is of the rounded change: 0.01 of 2 is 0.5%, where the raw 0.006 would give 0.3%.
      {2.006f, 2.0f, "0.01 (0.5%)", "0.01", "0.5", true, dazizo::EQColors::profitGreen},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    ScripDataHolder holder;
    holder.addValueFor(StockHeaderPacket::trade, trade(c.last, 1200));
    holder.addValueFor(StockHeaderPacket::prevClose, previousClose(c.close));
    StockPriceComputer computer;
    const auto model = computer.computeModel(holder);
    ASSERT_TRUE(model);
    EXPECT_EQ(model->displayablePriceDifference.string(), c.text);
    EXPECT_EQ(model->priceDifference, *Decimal::parse(c.difference));
    EXPECT_EQ(model->percentDifference, *Decimal::parse(c.percent));
    EXPECT_EQ(model->isGaining, c.gaining);
    EXPECT_EQ(model->volume, 1200);
    EXPECT_EQ(hexOf(model->displayablePriceDifference), hexOf(c.colour));
  }
}

TEST(StockPriceComputerTest, RemembersValuesSeenInEarlierHolders) {
  StockPriceComputer computer;
  ScripDataHolder empty;
  EXPECT_FALSE(computer.computeModel(empty));
  ScripDataHolder closeOnly;
  closeOnly.addValueFor(StockHeaderPacket::prevClose, previousClose(100.0f));
  EXPECT_FALSE(computer.computeModel(closeOnly));
  ScripDataHolder tradeOnly;
  tradeOnly.addValueFor(StockHeaderPacket::trade, trade(1234.5f, 7));
  const auto model = computer.computeModel(tradeOnly);
  ASSERT_TRUE(model);
  EXPECT_EQ(model->displayableCurrentPrice(), "1234.50");
  EXPECT_TRUE(model->isGaining);
}

TEST(StockPriceHelpersTest, PriceAndChangeOfAnUpdate) {
  auto holder = std::make_shared<ScripDataHolder>();
  const StockManagerDataModel update{"2885", holder, 1};
  EXPECT_FALSE(priceUsing(update, vevirir::InstrumentType::stock));
  holder->addValueFor(StockHeaderPacket::trade, trade(98.0f, 1));
  holder->addValueFor(StockHeaderPacket::prevClose, previousClose(100.0f));
  const auto price = priceUsing(update, std::nullopt);
  ASSERT_TRUE(price);
  EXPECT_EQ(price->price, Decimal(98));
  EXPECT_EQ(price->strPrice, "98.00");
  EXPECT_FALSE(priceUsing(update, vevirir::InstrumentType::index)); // no index packet
  const auto change = pricePercentDifference(update, vevirir::InstrumentType::stock);
  ASSERT_TRUE(change);
  EXPECT_EQ(change->priceDifference, Decimal(-2));
  EXPECT_EQ(hexOf(change->strPriceDifference), hexOf(dazizo::EQColors::sellRed));
  // A change below half a paisa rounds to no change.
  EXPECT_EQ(representationColor(Decimal::parse("0.004")->rounded(2)), dazizo::Colors::eq(dazizo::EQColors::labels));
  EXPECT_EQ(representationColor(Decimal(0)), dazizo::Colors::eq(dazizo::EQColors::labels));
}

TEST(StockPriceHelpersTest, PriceDifferenceAndIndicatorImage) {
  struct Case {
    const char* name;
    std::optional<float> last, close, indexLast, indexClose;
    std::optional<vevirir::InstrumentType> type;
    std::optional<const char*> difference; // none: no change record
    const char* image;
  };
  using vevirir::InstrumentType;
  const std::vector<Case> cases = {
      {"rising", 105.5f, 100.0f, {}, {}, InstrumentType::stock, "5.5", "stockGaining"},
      {"falling", 98.0f, 100.0f, {}, {}, std::nullopt, "-2", "stockLosing"},
      {"unchanged", 100.0f, 100.0f, {}, {}, InstrumentType::stock, "0", "stockEqual"},
      {"zero previous close", 12.5f, 0.0f, {}, {}, InstrumentType::stock, "0", "stockEqual"},
      {"no previous close", 98.0f, {}, {}, {}, InstrumentType::stock, {}, ""},
      {"index uses its own packet", 98.0f, 100.0f, 202.0f, 200.0f, InstrumentType::index, "2", "stockGaining"},
      {"index without its packet", 98.0f, 100.0f, {}, {}, InstrumentType::index, {}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto holder = std::make_shared<ScripDataHolder>();
    if (c.last) {
      holder->addValueFor(StockHeaderPacket::trade, trade(*c.last, 1));
    }
    if (c.close) {
      holder->addValueFor(StockHeaderPacket::prevClose, previousClose(*c.close));
    }
    if (c.indexLast) {
      holder->addValueFor(StockHeaderPacket::index, index(*c.indexLast, *c.indexClose));
    }
    const auto result = priceDifferenceAndIndicatorImage(StockManagerDataModel{"2885", holder, 1}, c.type);
    ASSERT_EQ(result.has_value(), c.difference.has_value());
    if (result) {
      EXPECT_EQ(result->priceDifference, *Decimal::parse(*c.difference));
      EXPECT_EQ(result->image.name(), c.image);
    }
  }
}
