#include "platform/foundation/NumberFormatter.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace foundation {
namespace {

using Style = NumberFormatter::Style;

NumberFormatter make(Style style, const char* locale = "en_IN") {
  NumberFormatter f;
  f.setLocale(Locale(locale));
  f.setNumberStyle(style);
  return f;
}

std::string str(const NumberFormatter& f, double v) {
  return f.string(v).value_or("<none>");
}

TEST(NumberFormatter, IndianGrouping) {
  struct Case {
    double value;
    const char* decimal;
    const char* currency;
    const char* noFraction;
  };
  const Case cases[] = {
      {0, "0", "₹0.00", "0"},
      {999, "999", "₹999.00", "999"},
      {1000, "1,000", "₹1,000.00", "1,000"},
      {100000, "1,00,000", "₹1,00,000.00", "1,00,000"},
      {1234567.891, "12,34,567.891", "₹12,34,567.89", "12,34,568"},
      {-1234567.891, "-12,34,567.891", "-₹12,34,567.89", "-12,34,568"},
      {123456789012.5, "1,23,45,67,89,012.5", "₹1,23,45,67,89,012.50", "1,23,45,67,89,012"},
      {-0.5, "-0.5", "-₹0.50", "-0"},
  };
  const auto decimal = make(Style::decimal);
  const auto currency = make(Style::currency);
  auto noFraction = make(Style::decimal);
  noFraction.setMaximumFractionDigits(0);
  for (const auto& c : cases) {
    EXPECT_EQ(str(decimal, c.value), c.decimal) << c.value;
    EXPECT_EQ(str(currency, c.value), c.currency) << c.value;
    EXPECT_EQ(str(noFraction, c.value), c.noFraction) << c.value;
  }
  // Western grouping for comparison.
  EXPECT_EQ(str(make(Style::decimal, "en_US"), 1234567.891), "1,234,567.891");
}

TEST(NumberFormatter, CurrencySymbolAndCode) {
  auto f = make(Style::currency);
  EXPECT_EQ(f.currencySymbol(), "₹");
  EXPECT_EQ(f.currencyCode(), "INR");
  EXPECT_EQ(f.positivePrefix(), "₹");
  EXPECT_EQ(f.negativePrefix(), "-₹");
  f.setCurrencySymbol("");
  EXPECT_EQ(str(f, 1234567.891), "12,34,567.89");
  EXPECT_EQ(str(f, -1234567.891), "-12,34,567.89");
  f.setCurrencySymbol("Rs. ");
  EXPECT_EQ(str(f, 1500), "Rs. 1,500.00");
  f.setCurrencySymbol(std::nullopt);
  f.setCurrencyCode("USD");
  EXPECT_EQ(f.currencyCode(), "USD");
  EXPECT_EQ(str(f, 1500), "$1,500.00");
  f.setCurrencyCode("JPY"); // a currency without minor units
  EXPECT_EQ(str(f, 1500.4), "JP¥1,500");
  f.setCurrencyCode("bogus");
  EXPECT_FALSE(f.string(1.0).has_value());
}

TEST(NumberFormatter, FractionDigitsAndRoundingModes) {
  struct Case {
    double value;
    RoundingMode mode;
    const char* text;
  };
  using enum RoundingMode;
  const Case cases[] = {
      {0.125, halfEven, "0.12"}, {0.135, halfEven, "0.14"}, {-0.125, halfEven, "-0.12"}, {0.125, halfUp, "0.13"},
      {0.135, halfUp, "0.14"},   {-0.125, halfUp, "-0.13"}, {0.125, down, "0.12"},       {0.135, down, "0.13"},
      {-0.125, down, "-0.12"},   {0.125, halfDown, "0.12"}, {0.135, halfDown, "0.13"},   {-0.125, halfDown, "-0.12"},
      {0.121, up, "0.13"},       {-0.121, up, "-0.13"},     {-0.125, ceiling, "-0.12"},  {-0.125, floor, "-0.13"},
      {0.121, ceiling, "0.13"},  {2.5, halfEven, "2.50"},
  };
  for (const auto& c : cases) {
    auto f = make(Style::decimal);
    f.setMinimumFractionDigits(2);
    f.setMaximumFractionDigits(2);
    f.setRoundingMode(c.mode);
    EXPECT_EQ(str(f, c.value), c.text) << c.value << " mode " << static_cast<int>(c.mode);
    EXPECT_EQ(f.roundingMode(), c.mode);
  }
  // Currency with no fraction: halves go to the even rupee.
  auto whole = make(Style::currency);
  whole.setMinimumFractionDigits(0);
  whole.setMaximumFractionDigits(0);
  EXPECT_EQ(str(whole, 1500.5), "₹1,500");
  EXPECT_EQ(str(whole, 1501.5), "₹1,502");
  EXPECT_EQ(str(whole, 1500.75), "₹1,501");
}

TEST(NumberFormatter, SettingsSurviveAStyleChangeInAnyOrder) {
  // Set up before the style and the locale, as some callers do.
  NumberFormatter f;
  f.setMaximumFractionDigits(4);
  f.setMinimumIntegerDigits(1);
  f.setMinimumFractionDigits(4);
  f.setLocale(Locale("en_IN"));
  f.setNumberStyle(Style::currency);
  EXPECT_EQ(str(f, 12.5), "₹12.5000");
  EXPECT_EQ(f.maximumFractionDigits(), 4);
  // Unset settings follow the style.
  const auto plain = make(Style::currency);
  EXPECT_EQ(plain.minimumFractionDigits(), 2);
  EXPECT_EQ(plain.maximumFractionDigits(), 2);
  EXPECT_TRUE(plain.usesGroupingSeparator());
  EXPECT_FALSE(make(Style::none).usesGroupingSeparator());
}

TEST(NumberFormatter, IntegerDigitsGroupingAndPrefixes) {
  auto f = make(Style::decimal);
  f.setMinimumIntegerDigits(3);
  EXPECT_EQ(str(f, 7), "007");
  f.setMinimumIntegerDigits(1);
  f.setMaximumIntegerDigits(2);
  EXPECT_EQ(str(f, 1234), "34");
  f = make(Style::decimal);
  f.setUsesGroupingSeparator(false);
  EXPECT_EQ(str(f, 1234567.5), "1234567.5");
  f.setPositivePrefix("+");
  f.setNegativePrefix("−");
  EXPECT_EQ(str(f, 12.5), "+12.5");
  EXPECT_EQ(str(f, -12.5), "−12.5");
}

TEST(NumberFormatter, NoneStylePercentAndOrdinal) {
  const auto none = make(Style::none);
  EXPECT_EQ(str(none, 1234.5), "1234");
  EXPECT_EQ(str(none, 1235.5), "1236");
  const auto percent = make(Style::percent);
  EXPECT_EQ(str(percent, 0.25), "25%");
  EXPECT_EQ(str(percent, -0.123), "-12%");
  EXPECT_EQ(str(percent, 1234.5), "1,23,450%");
  auto twoPlaces = make(Style::percent);
  twoPlaces.setMinimumFractionDigits(2);
  twoPlaces.setMaximumFractionDigits(2);
  twoPlaces.setRoundingMode(RoundingMode::down);
  EXPECT_EQ(str(twoPlaces, 0.12349), "12.34%");
  EXPECT_EQ(str(twoPlaces, -0.12349), "-12.34%");
  const auto ordinal = make(Style::ordinal, "en_US");
  const std::pair<double, const char*> ordinals[] = {{1, "1st"},   {2, "2nd"},     {3, "3rd"},    {4, "4th"},
                                                     {11, "11th"}, {12, "12th"},   {13, "13th"},  {21, "21st"},
                                                     {22, "22nd"}, {101, "101st"}, {111, "111th"}};
  for (const auto& [n, text] : ordinals) {
    EXPECT_EQ(str(ordinal, n), text) << n;
  }
}

TEST(NumberFormatter, DecimalsFormatExactly) {
  auto f = make(Style::decimal);
  f.setMaximumFractionDigits(20);
  EXPECT_EQ(f.string(*Decimal::parse("12345678901234567.123456789")), "12,34,56,78,90,12,34,567.123456789");
  auto currency = make(Style::currency);
  EXPECT_EQ(currency.string(*Decimal::parse("0.125")), "₹0.12");
  EXPECT_EQ(currency.string(*Decimal::parse("-1234567.895")), "-₹12,34,567.90");
  EXPECT_EQ(currency.string(Decimal::fromDouble(static_cast<double>(1234.55f))), "₹1,234.55");
}

TEST(NumberFormatter, ReadsItsOwnFormat) {
  const auto currency = make(Style::currency);
  EXPECT_EQ(currency.number("₹12,34,567.89"), 1234567.89);
  EXPECT_EQ(currency.number("-₹1,000.00"), -1000.0);
  EXPECT_EQ(currency.decimalNumber("₹12,34,567.89"), Decimal::parse("1234567.89"));
  const auto decimal = make(Style::decimal);
  EXPECT_EQ(decimal.number("12,34,567.891"), 1234567.891);
  EXPECT_EQ(decimal.number("-42"), -42.0);
  EXPECT_EQ(make(Style::percent).number("25%"), 0.25);
  EXPECT_EQ(make(Style::ordinal, "en_US").number("22nd"), 22.0);
  for (const char* bad : {"", "abc", "12abc", "₹12,34,567.89 extra", "--5", "NaN", "∞"}) {
    EXPECT_FALSE(decimal.number(bad).has_value()) << bad;
    EXPECT_FALSE(currency.number(bad).has_value()) << bad;
  }
  EXPECT_FALSE(currency.number("12,34,567.89").has_value()); // currency text needs the symbol
}

TEST(NumberFormatter, SharedAcrossThreads) {
  const auto f = make(Style::currency);
  std::atomic<int> wrong{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < 300; ++i) {
        if (f.string(1234567.891) != "₹12,34,567.89" || f.number("₹1,000.00") != 1000.0) {
          ++wrong;
        }
      }
    });
  }
  for (auto& th : threads) {
    th.join();
  }
  EXPECT_EQ(wrong.load(), 0);
}

} // namespace
} // namespace foundation
