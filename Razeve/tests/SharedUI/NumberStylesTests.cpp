#include "Razeve/SharedUI/NumberConversions.h"
#include "Razeve/SharedUI/NumberStyles.h"
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

using namespace razeve;
using foundation::Decimal;

TEST(SafeConvert, GivesZeroWhenTheTargetCannotHoldTheValue) {
  EXPECT_EQ(safeConvert<std::int8_t>(std::uint8_t{200}), 0);
  EXPECT_EQ(safeConvert<std::int8_t>(std::uint8_t{128}), 0);
  EXPECT_EQ(safeConvert<std::int8_t>(std::uint8_t{127}), 127);
  EXPECT_EQ(safeConvert<std::int8_t>(35), 35);
  EXPECT_EQ(safeConvert<std::int8_t>(300), 0);
  EXPECT_EQ(safeConvert<std::int8_t>(1), 1);
}

TEST(ToDecimal, WidensTheFloatWithoutRounding) {
  EXPECT_EQ(toDecimal(101.5f), Decimal::fromDouble(101.5));
  EXPECT_NE(toDecimal(0.1f), *Decimal::parse("0.1"));
  EXPECT_EQ(toDecimal(0.1f).rounded(2), *Decimal::parse("0.1"));
  EXPECT_EQ(toDecimal(2345.65f), *Decimal::parse("2345.64990234375"));
  EXPECT_TRUE(toDecimal(std::numeric_limits<float>::quiet_NaN()).isNaN());
}

TEST(NumberStyles, PriceTextHasTwoDigitsAndIndianGrouping) {
  const std::pair<double, const char*> cases[] = {
      {1234567.891, "12,34,567.89"}, {0.5, "0.50"}, {-0.5, "-0.50"}, {7, "7.00"}, {0, "0.00"},
      {10000000, "1,00,00,000.00"},
  };
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(NumberStyles().priceRepresentation(value), text) << value;
  }
}

TEST(NumberStyles, DiffWorkedExamples) {
  using dazizo::EQColors;
  struct Case {
    int previous, current, value, percent;
    const char* sign;
    const char* priceWithPercent;
    EQColors color;
    const char* image;
  };
  const Case cases[] = {
      {200, 210, 10, 5, "+", "+10.00  (5.00%)", EQColors::profitGreen, "stockGaining"},
      {200, 190, -10, 5, "-", "-10.00  (5.00%)", EQColors::sellRed, "stockLosing"},
      {100, 100, 0, 0, "", "0.00  (0.00%)", EQColors::labels, "stockEqual"},
      {0, 5, 5, 0, "+", "+5.00  (0.00%)", EQColors::profitGreen, "stockGaining"},
      {-100, -50, 50, -50, "+", "+50.00  (-50.00%)", EQColors::profitGreen, "stockGaining"},
  };
  for (const auto& c : cases) {
    const auto d = diff(Decimal(c.previous), Decimal(c.current));
    EXPECT_EQ(d.value, Decimal(c.value)) << c.previous << "->" << c.current;
    EXPECT_EQ(d.absValue, Decimal(c.value).abs());
    EXPECT_EQ(d.percentValue, Decimal(c.percent));
    EXPECT_EQ(d.sign, c.sign);
    EXPECT_EQ(d.priceStrWithPercent(), c.priceWithPercent);
    EXPECT_EQ(d.color, c.color);
    EXPECT_EQ(d.image.name(), c.image);
  }
  EXPECT_EQ(diff(Decimal(200), Decimal(190)).percentValueWithSign, Decimal(-5));
  EXPECT_EQ(diff(Decimal(0), Decimal(5)).percentStr, "0.00%");
}

TEST(NumberStyles, DiffImageIsTheModuleAssetOrAnEmptyImage) {
  // Without the asset the mark is an empty image, never a failure.
  const auto missing = diff(Decimal(1), Decimal(2)).image;
  EXPECT_FALSE(missing.hasPixels());
  EXPECT_EQ(missing.size(), ui::Size{});

  auto pixels = std::make_shared<ui::Bitmap>(ui::Bitmap{2, 2, std::vector<std::uint32_t>(4, 0xff00ff00u)});
  ui::ImageRegistry::registerImage("Razeve", "stockGaining", ui::Image::fromBitmap(pixels));
  const auto found = diff(Decimal(1), Decimal(2)).image;
  ui::ImageRegistry::unregisterAll();
  EXPECT_EQ(found.bitmap(), pixels);
  EXPECT_EQ(found.size(), (ui::Size{2, 2}));
}
