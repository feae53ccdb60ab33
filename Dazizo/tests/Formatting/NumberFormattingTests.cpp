// Rupee amounts, lakh and crore, percentages and changes, colours and two-font amounts.
#include "Dazizo/Formatting/NumberFormatting.h"
#include "platform/foundation/Locale.h"
#include "platform/ui/Font.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <thread>
#include <vector>

using namespace dazizo;
using namespace dazizo::number_format;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

class NumberFormattingTest : public ::testing::Test {
protected:
  void SetUp() override { foundation::Locale::setCurrent(foundation::Locale("en_US")); }
  void TearDown() override { foundation::Locale::setCurrent(std::nullopt); }
};

TEST_F(NumberFormattingTest, RupeeAmountsInIndianGroupingOverEdgeValues) {
  struct Case {
    double value;
    int digits;
    std::optional<std::string> text;
  };
  for (const Case& c : {
           Case{1234567.891, 2, "₹12,34,567.89"},
           Case{-1234.5, 2, "-₹1,234.50"},
           Case{0.5, 2, "₹0.50"},
           Case{0, 2, "₹0.00"},
           Case{2.5, 0, "₹2"},
           Case{3.5, 0, "₹4"},
           Case{0.125, 2, "₹0.12"},
           Case{99999999999.99, 2, "₹99,99,99,99,999.99"},
           Case{kNaN, 2, std::nullopt},
       }) {
    EXPECT_EQ(currencify(c.value, c.digits), c.text) << c.value;
  }
}

TEST_F(NumberFormattingTest, GroupedWholeNumbersAndFundUnits) {
  EXPECT_EQ(commaRepresentationWithoutFraction(1234567.6), "12,34,568");
  EXPECT_EQ(commaRepresentationWithoutFraction(-500), "-500");
  EXPECT_EQ(commaRepresentationWithoutFraction(kNaN), std::nullopt);
  EXPECT_EQ(fundUnitsRepresentation(12.3456), "12.346");
  EXPECT_EQ(fundUnitsRepresentation(1234.5), "1234.500");
  EXPECT_EQ(fundUnitsRepresentation(kNaN), std::nullopt);
}

TEST_F(NumberFormattingTest, PercentTextsTruncateAndNeverShowNegativeZero) {
  using T = PercentageRepresentationType;
  struct Case {
    double value;
    T type;
    const char* text;
    const char* change;
  };
  for (const Case& c : {
           Case{0, T::noFraction, "0.00%", "0.00%"},
           Case{-0.0, T::twoDigitFraction, "0.00%", "0.00%"},
           Case{-0.004, T::twoDigitFraction, "0.00%", "0.00%"},
           Case{12.349, T::twoDigitFraction, "12.34%", "+12.34%"},
           Case{-12.349, T::twoDigitFraction, "-12.34%", "-12.34%"},
           Case{12.9, T::noFraction, "12%", "+12%"},
           Case{1.5, T::twoDigitFraction, "1.50%", "+1.50%"},
           Case{0.001, T::twoDigitFraction, "0.00%", "+0.00%"},
           Case{-0.001, T::twoDigitFraction, "0.00%", "0.00%"},
           Case{123456.789, T::twoDigitFraction, "123,456.78%", "+123,456.78%"},
           Case{kNaN, T::twoDigitFraction, "0.00%", "0.00%"},
       }) {
    EXPECT_EQ(toPercentRepresentation(c.value, c.type), c.text) << c.value;
    EXPECT_EQ(toPercentChangeRepresentation(c.value, c.type), c.change) << c.value;
  }
}

TEST_F(NumberFormattingTest, GoalAchievedIsCappedAtAHundredAndFloorsAtZero) {
  EXPECT_EQ(toGoalAchievedPercentRepresentation(150, PercentageRepresentationType::twoDigitFraction), "100.00%");
  EXPECT_EQ(toGoalAchievedPercentRepresentation(-3, PercentageRepresentationType::twoDigitFraction), "0.00%");
  EXPECT_EQ(toGoalAchievedPercentRepresentation(-3, PercentageRepresentationType::noFraction), "0%");
  EXPECT_EQ(toGoalAchievedPercentRepresentation(42.5, PercentageRepresentationType::noFraction), "42%");
}

TEST_F(NumberFormattingTest, ProfitLossColourFollowsTheSign) {
  EXPECT_EQ(profitLossNeutralColors(0), Colors::mf(MFColors::battleshipGrey));
  EXPECT_EQ(profitLossNeutralColors(-0.0), Colors::mf(MFColors::battleshipGrey));
  EXPECT_EQ(profitLossNeutralColors(0.01), Colors::mf(MFColors::kermitGreen));
  EXPECT_EQ(profitLossNeutralColors(-0.01), Colors::mf(MFColors::fadedRed));
  EXPECT_EQ(profitLossNeutralColors(kNaN), Colors::mf(MFColors::fadedRed));

  const auto text = toFormattedPercentChangeRepresentation(-1.5, PercentageRepresentationType::twoDigitFraction,
                                                           Font::mf(MFFont::muliBold, ZMFontSizes::fontSize14));
  EXPECT_EQ(text.string(), "-1.50%");
  ASSERT_EQ(text.runs().size(), 1u);
  EXPECT_EQ(text.runs()[0].attributes.foregroundColor->hexString(),
            Colors::mf(MFColors::fadedRed).uiColor().hexString());
  EXPECT_TRUE(text.runs()[0].attributes.font.has_value());
}

TEST_F(NumberFormattingTest, CompactLakhAndCroreBandsGoBySizeSoLossesMatchGains) {
  struct Case {
    double value;
    std::optional<std::string> text;
  };
  for (const Case& c : {
           Case{0, "₹0.00"},
           Case{99'999.99, "₹99,999.99"},
           Case{-99'999.99, "-₹99,999.99"},
           Case{99'999.994, "₹99,999.99"},
           Case{99'999.995, "₹1.00 Lakh"},
           Case{100'000, "₹1.00 Lakh"},
           Case{150'000, "₹1.50 Lakh"},
           Case{-150'000, "-₹1.50 Lakh"},
           Case{-2'500'000, "-₹25.00 Lakh"},
           Case{9'999'999.99, "₹100.00 Lakh"},
           Case{10'000'000, "₹1.00 Cr"},
           Case{-10'000'000, "-₹1.00 Cr"},
           Case{25'000'000, "₹2.50 Cr"},
           Case{1.2345e13, "₹12,34,500.00 Cr"},
           Case{kNaN, std::nullopt},
       }) {
    EXPECT_EQ(toIndianNumberingSystemRepresentation(c.value, 2), c.text) << c.value;
  }
}

ui::Font fontAt(const ui::AttributedString& text, std::size_t index) {
  return *text.attributes(index).font;
}

TEST_F(NumberFormattingTest, TwoFontAmountsSplitAtTheFirstPoint) {
  ui::FontRegistry::registerAppFaces();
  const auto amount = toFormattedCurrencyRepresentation(1234.5, currency_visual::Default{});
  EXPECT_EQ(amount.amountInString, "₹1,234.50");
  EXPECT_EQ(fontAt(amount.amountInAttributedString, 0),
            Font::mf(MFFont::robotoCondensedRegular, ZMFontSizes::fontSize12).uiFont());
  EXPECT_EQ(fontAt(amount.amountInAttributedString, 6),
            Font::mf(MFFont::robotoCondensedLight, ZMFontSizes::fontSize12).uiFont());
  EXPECT_EQ(fontAt(amount.amountInAttributedString, 5), fontAt(amount.amountInAttributedString, 0));

  const auto bold = toFormattedCurrencyRepresentation(
      10.25, currency_visual::BoldCurrencyRepresentation{ZMFontSizes::fontSize20, std::nullopt});
  EXPECT_EQ(fontAt(bold.amountInAttributedString, 0),
            Font::mf(MFFont::robotoCondensedBold, ZMFontSizes::fontSize20).uiFont());
  EXPECT_EQ(fontAt(bold.amountInAttributedString, 3),
            Font::mf(MFFont::robotoCondensedRegular, ZMFontSizes::fontSize12).uiFont());

  const auto whole = toFormattedCurrencyRepresentation(1234.5, currency_visual::Default{ZMFontSizes::fontSize16},
                                                       CurrencyDecimalRepresentationType::noDecimalsRequired);
  EXPECT_EQ(whole.amountInString, "₹1,234");
  ASSERT_EQ(whole.amountInAttributedString.runs().size(), 1u);
  EXPECT_FALSE(whole.amountInAttributedString.runs()[0].attributes.font.has_value());

  const auto lakh = toFormattedCurrencyRepresentation(150'000, currency_visual::DefaultWithIndianNumberingSystem{},
                                                      CurrencyDecimalRepresentationType::nav);
  EXPECT_EQ(lakh.amountInString, "₹1.50 Lakh");

  const auto missing = toFormattedCurrencyRepresentation(kNaN);
  EXPECT_EQ(missing.amountInString, std::nullopt);
  EXPECT_EQ(missing.amountInAttributedString.length(), 0u);
}

TEST_F(NumberFormattingTest, AmountsWithoutRupeeAndSplitPercentages) {
  const auto units =
      toFormattedRepresentationWithoutRupee(1234.5678, CurrencyDecimalRepresentationType::nav, ZMFontSizes::fontSize14);
  EXPECT_EQ(units.amountInString, "1234.5678");
  // The shared formatter's earlier settings do not leak into the next call.
  (void)fundUnitsRepresentation(1.0);
  EXPECT_EQ(
      toFormattedRepresentationWithoutRupee(2.5, CurrencyDecimalRepresentationType::default_, ZMFontSizes::fontSize14)
          .amountInString,
      "2.50");

  const Font pre = Font::mf(MFFont::muliBold, ZMFontSizes::fontSize16);
  const Font post = Font::mf(MFFont::muliLight, ZMFontSizes::fontSize10);
  const auto percent = renderVariableFontPercentage(12.349, CurrencyDecimalRepresentationType::nav, pre, post);
  EXPECT_EQ(percent.amountInString, "12.34%");
  EXPECT_EQ(fontAt(percent.amountInAttributedString, 1), pre.uiFont());
  EXPECT_EQ(fontAt(percent.amountInAttributedString, 2), post.uiFont());
}

TEST_F(NumberFormattingTest, SharedFormattersKeepEachCallsSettingsAcrossThreads) {
  std::vector<std::thread> threads;
  std::atomic<int> wrong{0};
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < 200; ++i) {
        const int digits = (t + i) % 2 == 0 ? 0 : 2;
        const auto text = currencify(1234.5, digits);
        if (text != (digits == 0 ? "₹1,234" : "₹1,234.50")) {
          ++wrong;
        }
      }
    });
  }
  for (auto& thread : threads) {
    thread.join();
  }
  EXPECT_EQ(wrong.load(), 0);
}

TEST(NumberArithmeticTest, RoundingDivisibilityAndGrowth) {
  EXPECT_DOUBLE_EQ(rounded(0.125, 2), 0.13);
  EXPECT_DOUBLE_EQ(rounded(-1.25, 1), -1.3);
  EXPECT_DOUBLE_EQ(rounded(1.005, 2), 1.0);

  EXPECT_TRUE(isDivisibleBy(10, 2.5));
  EXPECT_FALSE(isDivisibleBy(10, 3));
  EXPECT_FALSE(isDivisibleBy(10, 0));
  EXPECT_FALSE(isDivisibleBy(1e300, 1e-300));

  EXPECT_DOUBLE_EQ(calculateSimpleInterest(10'000, 12, 12), 1'200);
  EXPECT_NEAR(calculateCompoundInterest(10'000, 12, 12), 1'200, 1e-6);
  EXPECT_NEAR(calculateCompoundInterest(10'000, 12, 18), 10'000 * (std::pow(1.12, 1.5) - 1), 1e-6);
  EXPECT_NEAR(sipCalculator(1'000, 12, 12), 12'809.33, 0.01);
  EXPECT_TRUE(std::isnan(sipCalculator(1'000, 0, 12)));
}

TEST(DecimalHelpersTest, WholeNumbersAndMultiples) {
  using foundation::Decimal;
  EXPECT_TRUE(decimal_ext::isWholeNumber(Decimal(0)));
  EXPECT_TRUE(decimal_ext::isWholeNumber(Decimal(42)));
  EXPECT_FALSE(decimal_ext::isWholeNumber(*Decimal::parse("4.2")));
  EXPECT_FALSE(decimal_ext::isWholeNumber(Decimal::notANumber()));
  EXPECT_TRUE(decimal_ext::isMultipleOf(Decimal(10), *Decimal::parse("2.5")));
  EXPECT_FALSE(decimal_ext::isMultipleOf(Decimal(10), Decimal(3)));
  EXPECT_TRUE(decimal_ext::isMultipleOf(Decimal(0), Decimal(5)));
  EXPECT_FALSE(decimal_ext::isMultipleOf(Decimal(10), Decimal(0)));
  EXPECT_DOUBLE_EQ(decimal_ext::doubleValue(*Decimal::parse("12.5")), 12.5);
}

TEST(OptionalArithmeticTest, AnAbsentSideLeavesThePresentOneUnchanged) {
  using namespace dazizo::optional_ops;
  using O = std::optional<double>;
  EXPECT_EQ(O() + O(5), O(5));
  EXPECT_EQ(O() - O(5), O(5));
  EXPECT_EQ(O(7) - O(), O(7));
  EXPECT_EQ(O(7) - O(5), O(2));
  EXPECT_EQ(O(7) + O(5), O(12));
  EXPECT_EQ(O() + O(), O());
  EXPECT_EQ(toDecimal(std::nullopt), std::nullopt);
  EXPECT_EQ(toDecimal(2.5), foundation::Decimal::fromDouble(2.5));
}

TEST_F(NumberFormattingTest, CallerFontsAndCompactUnitsSplitAtThePoint) {
  ui::FontRegistry::registerAppFaces();
  const Font before = Font::eq(EQFont::latoBold, ZMFontSizes::fontSize22);
  const Font after = Font::eq(EQFont::latoRegular, ZMFontSizes::fontSize10);
  const auto amount = toFormattedCurrencyRepresentation(1234.5, currency_visual::VariableFontType{before, after});
  EXPECT_EQ(amount.amountInString, "₹1,234.50");
  EXPECT_EQ(fontAt(amount.amountInAttributedString, 0), before.uiFont());
  EXPECT_EQ(fontAt(amount.amountInAttributedString, 6), after.uiFont());

  // In compact units the rupee sign and whole part take the first font; the point, fraction and unit the second.
  const auto lakh = toFormattedCurrencyRepresentation(250'000, currency_visual::DefaultWithIndianNumberingSystem{});
  EXPECT_EQ(lakh.amountInString, "₹2.50 Lakh");
  EXPECT_EQ(fontAt(lakh.amountInAttributedString, 1),
            Font::mf(MFFont::robotoCondensedRegular, ZMFontSizes::fontSize12).uiFont());
  EXPECT_EQ(fontAt(lakh.amountInAttributedString, 6),
            Font::mf(MFFont::robotoCondensedLight, ZMFontSizes::fontSize12).uiFont());
  EXPECT_EQ(toFormattedCurrencyRepresentation(30'000'000, currency_visual::DefaultWithIndianNumberingSystem{})
                .amountInString,
            "₹3.00 Cr");
}

TEST(RepresentationTypesTest, FractionDigitsAndRawValues) {
  EXPECT_EQ(getMinFractionDigits(PercentageRepresentationType::twoDigitFraction), 2);
  EXPECT_EQ(getMaxFractionDigits(PercentageRepresentationType::noFraction), 0);
  EXPECT_EQ(currencyDecimalRepresentationFromRawValue(4), CurrencyDecimalRepresentationType::nav);
  EXPECT_EQ(currencyDecimalRepresentationFromRawValue(0), CurrencyDecimalRepresentationType::noDecimalsRequired);
  EXPECT_EQ(currencyDecimalRepresentationFromRawValue(3), std::nullopt);
}

} // namespace
