#include "platform/foundation/RegularExpression.h"

#include <gtest/gtest.h>

namespace foundation {
namespace {

RegularExpression regex(std::string_view pattern, RegexOptions options = {}) {
  auto r = RegularExpression::make(pattern, options);
  EXPECT_TRUE(r.has_value()) << pattern << ": " << (r ? "" : r.error().message);
  return *r;
}

TEST(RegularExpression, BadPatternsAreRefusedWithTheirFault) {
  struct Case {
    const char* pattern;
    const char* message;
  };
  const Case cases[] = {
      {"(abc", "U_REGEX_MISMATCHED_PAREN"},      {"[a-", "U_REGEX_INVALID_RANGE"}, {"a**", "U_REGEX_RULE_SYNTAX"},
      {"(?<=a+)b", "U_REGEX_LOOK_BEHIND_LIMIT"}, // look-behind must have a bounded length
      {"\\", "U_REGEX_BAD_ESCAPE_SEQUENCE"},     {"a{2,1}", "U_REGEX_MAX_LT_MIN"},
  };
  for (const auto& c : cases) {
    const auto r = RegularExpression::make(c.pattern);
    ASSERT_FALSE(r.has_value()) << c.pattern;
    EXPECT_EQ(r.error().message, c.message) << c.pattern;
  }
  EXPECT_TRUE(RegularExpression::make("").has_value());
}

TEST(RegularExpression, LookBehindAndPossessiveQuantifiers) {
  // Amounts after a rupee sign only.
  const auto amounts = regex("(?<=\u20B9)[0-9,]+");
  const auto found = amounts.matches("Paid \u20B91,500 of 2,000; fee \u20B912");
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].string(), "1,500");
  EXPECT_EQ(found[1].string(), "12");
  EXPECT_EQ(regex("(?<!-)\\b\\d+").numberOfMatches("-5 7 -9 11"), 2u);
  // A possessive quantifier never gives back: "a++a" can never match.
  EXPECT_EQ(regex("a++a").numberOfMatches("aaaa"), 0u);
  EXPECT_EQ(regex("a+a").numberOfMatches("aaaa"), 1u);
  EXPECT_EQ(regex("\"[^\"]*+\"").firstMatch("say \"hi\" now")->string(), "\"hi\"");
}

TEST(RegularExpression, RangesAreInUtf16Units) {
  const std::string rocket = "\U0001F680";
  const std::string hindi = "\u0928\u092E\u0938\u094D\u0924\u0947";
  const std::string text = rocket + " NIFTY " + hindi + " 50";
  const auto words = regex("[\\p{L}\\p{M}\\p{N}]+");
  const auto all = words.matches(text);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].range(), (TextRange{3, 5})); // after the 2-unit emoji and a space
  EXPECT_EQ(all[1].range(), (TextRange{9, 6}));
  EXPECT_EQ(all[1].string(), hindi);
  EXPECT_EQ(all[2].range(), (TextRange{16, 2}));
  EXPECT_EQ(string_format::substring(text, all[1].range()), hindi);
  // Searching only a part of the text.
  EXPECT_EQ(words.numberOfMatches(text, TextRange{9, 9}), 2u);
  EXPECT_EQ(words.rangeOfFirstMatch(text, TextRange{10, 3}), (TextRange{10, 3}));
  EXPECT_EQ(words.numberOfMatches(text, TextRange{15, 100}), 0u); // past the end: nothing
  EXPECT_FALSE(words.firstMatch("   ").has_value());
  EXPECT_EQ(words.rangeOfFirstMatch("   "), TextRange{});
}

TEST(RegularExpression, CaptureGroupsAndOptions) {
  const auto r = regex("(\\w+)@(\\w+)(\\.com)?", {RegexOption::caseInsensitive});
  EXPECT_EQ(r.numberOfCaptureGroups(), 3u);
  const auto m = r.firstMatch("mail ME@Example now");
  ASSERT_TRUE(m);
  EXPECT_EQ(m->numberOfRanges(), 4u);
  EXPECT_EQ(m->string(1), "ME");
  EXPECT_EQ(m->string(2), "Example");
  EXPECT_FALSE(m->range(3).found()); // the optional group took no part
  EXPECT_EQ(m->string(3), std::nullopt);
  EXPECT_EQ(m->string(9), std::nullopt);
  EXPECT_EQ(
      regex("^nse$", {RegexOption::caseInsensitive, RegexOption::anchorsMatchLines}).numberOfMatches("NSE\nbse\nnse"),
      2u);
  EXPECT_EQ(regex("a.b").numberOfMatches("a\nb"), 0u);
  EXPECT_EQ(regex("a.b", {RegexOption::dotMatchesLineSeparators}).numberOfMatches("a\nb"), 1u);
  EXPECT_EQ(regex("1+1", {RegexOption::ignoreMetacharacters}).numberOfMatches("1+1=2"), 1u);
}

TEST(RegularExpression, ReplacesWithTemplates) {
  const auto dates = regex("(\\d{2})-(\\d{2})-(\\d{4})");
  EXPECT_EQ(dates.stringByReplacingMatches("from 05-03-2021 to 06-03-2021", "$3/$2/$1"),
            "from 2021/03/05 to 2021/03/06");
  EXPECT_EQ(dates.stringByReplacingMatches("none here", "$1"), "none here");
  EXPECT_EQ(regex("\\s+").stringByReplacingMatches(" a  b ", ""), "ab");
  EXPECT_EQ(regex("x").stringByReplacingMatches("x1", "\\$0"), "$01");
  EXPECT_EQ(regex("x").stringByReplacingMatches("xyx", "[$0]", TextRange{1, 2}), "xy[x]");
  const auto bad = dates.stringByReplacingMatches("05-03-2021", "$7");
  ASSERT_FALSE(bad.has_value());
  EXPECT_FALSE(bad.error().message.empty());
  EXPECT_EQ(regex("\\d").stringByReplacingMatches("a1", RegularExpression::escapedTemplate("$1\\")), "a$1\\");
}

TEST(RegularExpression, EscapedPatternMatchesItself) {
  const std::string literal = "₹(1,000.50)+[x]*? a|b ^$ {2} \\d";
  const auto r = regex(RegularExpression::escapedPattern(literal));
  const auto m = r.firstMatch("pay " + literal + " now");
  ASSERT_TRUE(m);
  EXPECT_EQ(m->string(), literal);
}

} // namespace
} // namespace foundation

namespace foundation {
namespace {

// Arbitrary patterns either compile and search safely or are refused with a reason.
TEST(RegularExpression, ArbitraryPatternsNeverCrash) {
  const char alphabet[] = "a()[]{}*+?|\\^$.-,0123<=!:#pP";
  std::uint32_t seed = 99;
  auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
  for (int i = 0; i < 5000; ++i) {
    std::string pattern;
    const auto length = next() % 10;
    for (std::uint32_t j = 0; j < length; ++j) {
      pattern += alphabet[(next() >> 8) % (sizeof alphabet - 1)];
    }
    const auto r = RegularExpression::make(pattern);
    if (r) {
      const auto all = r->matches("aa(1,2)[a]{3}");
      EXPECT_EQ(all.size(), r->numberOfMatches("aa(1,2)[a]{3}")) << pattern;
    } else {
      EXPECT_FALSE(r.error().message.empty()) << pattern;
    }
  }
}

} // namespace
} // namespace foundation
