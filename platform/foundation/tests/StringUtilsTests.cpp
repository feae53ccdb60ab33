#include "platform/foundation/StringUtils.h"

#include <gtest/gtest.h>

namespace foundation {
namespace {

using namespace string_format;

// Texts used below, spelled by code point so the source stays plain.
const std::string kCafe = "cafe\u0301";   // e + combining acute: 5 code points, 4 characters
const std::string kRocket = "\U0001F680"; // one emoji outside the BMP: 2 UTF-16 units
const std::string kFamily = "\U0001F468\u200D\U0001F469\u200D\U0001F467"; // joined emoji: 1 character, 8 units
const std::string kFlag = "\U0001F1EE\U0001F1F3";                         // India's flag: 1 character, 4 units
const std::string kHindi = "\u0928\u092E\u0938\u094D\u0924\u0947";        // "namaste" in Devanagari: 3 characters

TEST(StringUtils, CountsCharactersAndUtf16Units) {
  struct Case {
    std::string text;
    std::size_t graphemes;
    std::size_t units;
  };
  const Case cases[] = {
      {"", 0, 0},
      {"hello", 5, 5},
      {kCafe, 4, 5},
      {kRocket, 1, 2},
      {kFamily, 1, 8},
      {kFlag, 1, 4},
      {kHindi, 3, 6},
      {"a\r\nb", 3, 4},   // CR LF is one character
      {"\xff\xfe", 2, 2}, // invalid bytes count as one replacement character each
      {"\u20B91,000", 6, 6},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(graphemeCount(c.text), c.graphemes) << c.text;
    EXPECT_EQ(utf16Length(c.text), c.units) << c.text;
    EXPECT_EQ(toUtf16(c.text).size(), c.units) << c.text;
  }
  EXPECT_EQ(fromUtf16(toUtf16(kFamily + kHindi)), kFamily + kHindi);
}

TEST(StringUtils, MapsUtf16RangesToBytesAndBack) {
  const std::string text = "ab" + kRocket + "c" + kHindi; // bytes: a b [4] c [18]
  struct Case {
    TextRange units;
    std::optional<ByteRange> bytes;
  };
  const Case cases[] = {
      {{0, 2}, ByteRange{0, 2}},
      {{2, 2}, ByteRange{2, 4}},   // the whole emoji
      {{4, 1}, ByteRange{6, 1}},   // "c"
      {{5, 6}, ByteRange{7, 18}},  // the Devanagari word
      {{0, 11}, ByteRange{0, 25}}, // everything
      {{11, 0}, ByteRange{25, 0}}, // empty at the end
      {{3, 1}, std::nullopt},      // inside the surrogate pair
      {{2, 1}, std::nullopt},      // half the emoji
      {{10, 2}, std::nullopt},     // past the end
      {{TextRange::notFound, 0}, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(byteRange(text, c.units), c.bytes) << c.units.location << "+" << c.units.length;
    if (c.bytes) {
      EXPECT_EQ(utf16Range(text, *c.bytes), c.units);
    }
  }
  EXPECT_EQ(utf16Range(text, ByteRange{3, 2}), std::nullopt); // inside the emoji's bytes
  EXPECT_EQ(utf16Range(text, ByteRange{20, 10}), std::nullopt);
  EXPECT_EQ(substring(text, {2, 3}), kRocket + "c");
  EXPECT_EQ(substring(text, {3, 3}), std::nullopt);
}

TEST(StringUtils, Trims) {
  EXPECT_EQ(trimmingWhitespace(" \t\u00A0 12,34,567 \u2009"), "12,34,567");
  EXPECT_EQ(trimmingWhitespace("\n x \n"), "\n x \n");
  EXPECT_EQ(trimmingWhitespaceAndNewlines("\r\n\t x y \u2028\n"), "x y");
  EXPECT_EQ(trimmingWhitespaceAndNewlines(" \n\t "), "");
  EXPECT_EQ(trimmingWhitespaceAndNewlines(""), "");
  EXPECT_EQ(trimmingWhitespace(" " + kCafe + " "), kCafe);
}

TEST(StringUtils, SearchesIgnoringCase) {
  const Locale en("en_US");
  EXPECT_TRUE(localizedCaseInsensitiveContains("Reliance Industries", "INDUS", en));
  EXPECT_TRUE(localizedCaseInsensitiveContains("ＩＮＦＹ Ltd", "infy", en)); // full-width letters too
  EXPECT_FALSE(localizedCaseInsensitiveContains("Reliance", "relx", en));
  EXPECT_FALSE(localizedCaseInsensitiveContains("Reliance", "", en));
  EXPECT_FALSE(localizedCaseInsensitiveContains("", "a", en));
  EXPECT_FALSE(localizedCaseInsensitiveContains("resume", "RÉSUMÉ", en)); // accents still count
  EXPECT_EQ(rangeOfCaseInsensitive(kRocket + "Tata Motors", "motors", en), (TextRange{7, 6}));
  EXPECT_EQ(rangeOfCaseInsensitive("abc", "d", en), TextRange{});
  // Turkish has a dotted capital I.
  EXPECT_TRUE(localizedCaseInsensitiveContains("\u0130stanbul", "istanbul", Locale("tr_TR")));
}

TEST(StringUtils, MapsCase) {
  EXPECT_EQ(uppercased("straße"), "STRASSE");
  EXPECT_EQ(lowercased("ΣΟΦΟΣ"), "σοφος");
  EXPECT_EQ(uppercased("istanbul", Locale("tr_TR")), "\u0130STANBUL");
  EXPECT_EQ(lowercased("ABC-xyz 123"), "abc-xyz 123");
}

TEST(StringUtils, FormatsLikeStringWithFormat) {
  const std::string name = "EQUITY";
  EXPECT_EQ(stringWithFormat("/kyc/v1/%lld/personal", 123456789012LL), "/kyc/v1/123456789012/personal");
  EXPECT_EQ(stringWithFormat("/onboarding/v1/fe/user/%lld/product/%@/platform", 42, name),
            "/onboarding/v1/fe/user/42/product/EQUITY/platform");
  EXPECT_EQ(stringWithFormat("/marketwatch/api/v1/watchlist/%d/security/%@", 7, "INE002A01018"),
            "/marketwatch/api/v1/watchlist/7/security/INE002A01018");
  EXPECT_EQ(stringWithFormat("%.2f", 1234.565), "1234.57");
  EXPECT_EQ(stringWithFormat("%.2f", 0.125), "0.12");
  EXPECT_EQ(stringWithFormat("%f", 1.5), "1.500000");
  EXPECT_EQ(stringWithFormat("%.0f%%", 99.5), "100%");
  EXPECT_EQ(stringWithFormat("%02d:%02d", 5, 7), "05:07");
  EXPECT_EQ(stringWithFormat("%02lX%02x%02hhx", 171, 10, 0x1FF), "AB0aff");
  EXPECT_EQ(stringWithFormat("%ld items", -3L), "-3 items");
  EXPECT_EQ(stringWithFormat("%s and %@", "c", std::string_view("view")), "c and view");
  EXPECT_EQ(stringWithFormat("%@ %@", 2.5, 10u), "2.5 10");
  EXPECT_EQ(stringWithFormat("%2$@ %1$@", "world", "hello"), "hello world");
  EXPECT_EQ(stringWithFormat("%-6@|%6@", "ab", "cd"), "ab    |    cd");
  EXPECT_EQ(stringWithFormat("%.2f", 3), "3.00"); // an integer for %f converts exactly
  EXPECT_EQ(stringWithFormat("100%%"), "100%");
  EXPECT_EQ(stringWithFormat("%d", UINT64_MAX), "18446744073709551615");
  EXPECT_EQ(stringWithFormat("%c", 0x20B9), "\u20B9");
}

TEST(StringUtils, MismatchedArgumentsShowInTheText) {
  EXPECT_EQ(stringWithFormat("id %d", "abc"), "id %d");
  EXPECT_EQ(stringWithFormat("id %d", 1.5), "id %d");
  EXPECT_EQ(stringWithFormat("%@ and %@", "one"), "one and %@");
  EXPECT_EQ(stringWithFormat("%s", 5), "%s");
  EXPECT_EQ(stringWithFormat("%k", 5), "%k");
  EXPECT_EQ(stringWithFormat("tail %"), "tail %");
  EXPECT_EQ(stringWithFormat("%999999999d", 5), "%999999999d");
  EXPECT_EQ(stringWithFormat("%@", static_cast<const char*>(nullptr)), "(null)");
  EXPECT_EQ(stringWithFormat("%d", 1, 2, 3), "1");
}

TEST(StringUtils, AppendsCodePointsAsUtf8) {
  struct Case {
    char32_t codePoint;
    std::string utf8;
  };
  for (const Case& c :
       {Case{U'A', "A"}, Case{0xE9, "\xC3\xA9"}, Case{0x20B9, "\xE2\x82\xB9"}, Case{0x1F600, "\xF0\x9F\x98\x80"},
        Case{0xD800, "\xEF\xBF\xBD"}, Case{0x110000, "\xEF\xBF\xBD"}}) {
    std::string out = "x";
    appendUTF8(out, c.codePoint);
    EXPECT_EQ(out, "x" + c.utf8) << static_cast<std::uint32_t>(c.codePoint);
  }
}

} // namespace
} // namespace foundation
