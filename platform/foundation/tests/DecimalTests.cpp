#include "platform/foundation/Decimal.h"

#include <gtest/gtest.h>

#include <unordered_set>

namespace foundation {
namespace {

Decimal dec(std::string_view text) {
  auto d = Decimal::parse(text);
  EXPECT_TRUE(d.has_value()) << text;
  return d.value_or(Decimal::notANumber());
}

TEST(Decimal, ParsesAndWritesPlainText) {
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {"0", "0"},
      {"-0", "0"},
      {"+3", "3"},
      {"12.50", "12.5"},
      {"-1234.567", "-1234.567"},
      {".5", "0.5"},
      {"5.", "5"},
      {"0.001", "0.001"},
      {"000123.4500", "123.45"},
      {"1e3", "1000"},
      {"1.5E-3", "0.0015"},
      {"-2e+2", "-200"},
      {"99999999999999999999999999999999999999", "99999999999999999999999999999999999999"},
      // 40 digits: rounded half-even to 38 significant digits.
      {"1234567890123456789012345678901234567850", "1234567890123456789012345678901234567800"},
      {"1234567890123456789012345678901234567851", "1234567890123456789012345678901234567900"},
      {"0.00000000000000000000000000000000000000000001", "0.00000000000000000000000000000000000000000001"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(dec(c.in).toString(), c.out) << c.in;
  }
}

TEST(Decimal, RefusesBadText) {
  for (const char* bad : {"",    "-",  "+",   ".",    "abc", "1.2.3", "1,000",  " 1",  "1 ",  "1e",
                          "1e+", "e5", "--1", "0x10", "12a", "1e999", "1e-999", "NaN", "inf", "1.5e200"}) {
    EXPECT_FALSE(Decimal::parse(bad).has_value()) << '"' << bad << '"';
  }
}

TEST(Decimal, ConvertsDoublesByShortestText) {
  EXPECT_EQ(Decimal::fromDouble(0.1).toString(), "0.1");
  EXPECT_EQ(Decimal::fromDouble(-1234.55).toString(), "-1234.55");
  EXPECT_EQ(Decimal::fromDouble(1e-7).toString(), "0.0000001");
  // A float widened to double keeps its binary value.
  EXPECT_EQ(Decimal::fromDouble(static_cast<double>(1234.55f)).toString(), "1234.550048828125");
  EXPECT_TRUE(Decimal::fromDouble(std::numeric_limits<double>::infinity()).isNaN());
  EXPECT_TRUE(Decimal::fromDouble(std::nan("")).isNaN());
  EXPECT_TRUE(Decimal::fromDouble(1e300).isNaN());
  EXPECT_TRUE(Decimal::fromDouble(1e-300).isZero());
  for (double v : {0.1, 1234.55, -3.14159, 1e20, 5e-100, 123456789.123}) {
    EXPECT_EQ(Decimal::fromDouble(v).toDouble(), v);
  }
}

TEST(Decimal, ArithmeticIsExact) {
  EXPECT_EQ(dec("0.1") + dec("0.2"), dec("0.3"));
  EXPECT_EQ((dec("0.1") + dec("0.2")).toString(), "0.3");
  EXPECT_EQ(dec("10") - dec("10.01"), dec("-0.01"));
  EXPECT_EQ(dec("1234.55") * Decimal(100), Decimal(123455));
  EXPECT_EQ(dec("-1.5") * dec("-1.5"), dec("2.25"));
  EXPECT_EQ(Decimal(10) / dec("4"), dec("2.5"));
  EXPECT_EQ(Decimal(1) / Decimal(8), dec("0.125"));
  EXPECT_EQ((Decimal(1) / Decimal(3)).toString(), "0.33333333333333333333333333333333333333");
  EXPECT_EQ((Decimal(2) / Decimal(3)).toString(), "0.66666666666666666666666666666666666667");
  EXPECT_EQ((Decimal(-2) / Decimal(3)).toString(), "-0.66666666666666666666666666666666666667");
  EXPECT_EQ(dec("1e127") + dec("1e-128"), dec("1e127")); // far apart: the small one is below the precision
  Decimal sum;
  for (int i = 0; i < 1000; ++i) {
    sum += dec("0.01");
  }
  EXPECT_EQ(sum, Decimal(10));
}

TEST(Decimal, FailuresBecomeNotANumberAndStaySo) {
  const Decimal byZero = Decimal(1) / Decimal(0);
  EXPECT_TRUE(byZero.isNaN());
  EXPECT_TRUE((byZero + Decimal(1)).isNaN());
  EXPECT_TRUE((Decimal(2) * byZero).isNaN());
  const Decimal big = dec("9e164");
  EXPECT_FALSE(big.isNaN());
  EXPECT_TRUE((big * Decimal(10)).isNaN());
  EXPECT_EQ(byZero.toString(), "NaN");
  EXPECT_EQ(byZero, Decimal::notANumber());
  EXPECT_LT(byZero, dec("-1e100"));
}

TEST(Decimal, RoundsTiesByMode) {
  struct Case {
    const char* value;
    int scale;
    RoundingMode mode;
    const char* expected;
  };
  using enum RoundingMode;
  const Case cases[] = {
      {"2.345", 2, halfEven, "2.34"},   {"2.355", 2, halfEven, "2.36"},
      {"2.3451", 2, halfEven, "2.35"},  {"-2.345", 2, halfEven, "-2.34"},
      {"0.125", 2, halfEven, "0.12"},   {"0.135", 2, halfEven, "0.14"},
      {"-0.125", 2, halfEven, "-0.12"}, {"2.5", 0, halfEven, "2"},
      {"3.5", 0, halfEven, "4"},        {"-2.5", 0, halfEven, "-2"},
      {"0.005", 2, halfEven, "0"},      {"0.015", 2, halfEven, "0.02"},
      {"0.125", 2, halfUp, "0.13"},     {"0.135", 2, halfUp, "0.14"},
      {"-0.125", 2, halfUp, "-0.13"},   {"2.5", 0, halfUp, "3"},
      {"0.125", 2, down, "0.12"},       {"-0.125", 2, down, "-0.12"},
      {"0.139", 2, down, "0.13"},       {"0.125", 2, halfDown, "0.12"},
      {"0.1251", 2, halfDown, "0.13"},  {"0.121", 2, up, "0.13"},
      {"-0.121", 2, up, "-0.13"},       {"-0.125", 2, ceiling, "-0.12"},
      {"-0.125", 2, floor, "-0.13"},    {"0.121", 2, ceiling, "0.13"},
      {"9.999", 2, halfEven, "10"},     {"1234.567", 2, halfEven, "1234.57"},
      {"1250", -2, halfEven, "1200"},   {"1350", -2, halfEven, "1400"},
      {"7", 2, halfEven, "7"},          {"0.0004", 2, up, "0.01"},
      {"0.0004", 2, halfUp, "0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(dec(c.value).rounded(c.scale, c.mode).toString(), c.expected)
        << c.value << " scale " << c.scale << " mode " << static_cast<int>(c.mode);
  }
}

TEST(Decimal, ComparesAndHashesByValue) {
  EXPECT_EQ(dec("2.50"), dec("2.5"));
  EXPECT_EQ(std::hash<Decimal>{}(dec("2.50")), std::hash<Decimal>{}(dec("2.5")));
  EXPECT_EQ(Decimal(0), dec("-0.000"));
  EXPECT_LT(dec("-10"), dec("-9.99"));
  EXPECT_LT(dec("0.001"), dec("0.01"));
  EXPECT_GT(dec("1e20"), dec("99999999999999999999"));
  EXPECT_LT(dec("-1e20"), dec("1e-20"));
  std::unordered_set<Decimal> set{dec("1.0"), dec("1"), dec("1.00"), dec("2")};
  EXPECT_EQ(set.size(), 2u);
}

TEST(Decimal, SignsAndConversions) {
  EXPECT_TRUE(Decimal().isZero());
  EXPECT_FALSE(dec("0.0001").isZero());
  EXPECT_EQ(dec("-3.5").abs(), dec("3.5"));
  EXPECT_EQ(-dec("3.5"), dec("-3.5"));
  EXPECT_EQ(dec("-3.5").sign(), -1);
  EXPECT_EQ(Decimal(INT64_MIN).toString(), "-9223372036854775808");
  EXPECT_EQ(Decimal(UINT64_MAX).toString(), "18446744073709551615");
  EXPECT_EQ(Decimal(INT64_MIN).toInt64(), INT64_MIN);
  EXPECT_EQ(dec("-12.9").toInt64(), -12);
  EXPECT_EQ(dec("9223372036854775808").toInt64(), std::nullopt);
  EXPECT_EQ(Decimal::fromMantissa(-12345, -2).toString(), "-123.45");
  EXPECT_DOUBLE_EQ(dec("-1234.5").toDouble(), -1234.5);
}

} // namespace
} // namespace foundation

namespace foundation {
namespace {

// Arbitrary short texts from number-like characters: whatever parses writes back to the same value.
TEST(Decimal, AnythingParsedRoundTripsThroughText) {
  const char alphabet[] = "0123456789.-+eE x";
  std::uint32_t seed = 12345;
  auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
  int parsed = 0;
  for (int i = 0; i < 20000; ++i) {
    std::string text;
    const auto length = next() % 12;
    for (std::uint32_t j = 0; j < length; ++j) {
      text += alphabet[(next() >> 8) % (sizeof alphabet - 1)];
    }
    const auto d = Decimal::parse(text);
    if (!d) {
      continue;
    }
    ++parsed;
    ASSERT_FALSE(d->isNaN()) << text;
    ASSERT_EQ(Decimal::parse(d->toString()), d) << text;
  }
  EXPECT_GT(parsed, 1000);
}

} // namespace
} // namespace foundation
