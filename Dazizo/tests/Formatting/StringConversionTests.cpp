// Numbers and colours from texts, digits and pieces, JSON, ages, URLs, video identifiers and masking.
#include "Dazizo/Formatting/StringConversion.h"
#include "Dazizo/Theme/Colors.h"
#include "platform/foundation/Clock.h"
#include "platform/ui/Application.h"

#include <gtest/gtest.h>

using namespace dazizo;
using namespace dazizo::string_ext;

namespace {

TEST(StringConversionTest, SharedCharacters) {
  EXPECT_EQ(rupeeSymbol, "\u20B9");
  EXPECT_EQ(space, "\u00A0");
  EXPECT_NE(space, " ");
}

TEST(StringConversionTest, LeadingIntegersAndWhiteSpaceRemoval) {
  EXPECT_EQ(integerValue("  -42abc"), -42);
  EXPECT_EQ(integerValue("abc"), 0);
  EXPECT_EQ(integerValue(""), 0);
  EXPECT_EQ(integerValue("99999999999999999999"), std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(integerValue("-99999999999999999999"), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(removingWhitespacesAndNewLines("a b\tc\nd\u00A0e"), "abcde");
}

TEST(StringConversionTest, HexColours) {
  const auto expected = ui::Color(30 / 255.0, 144 / 255.0, 1.0);
  for (const char* text : {"#1E90FF", "1e90ff", "  #1e90ff\n"}) {
    const auto colour = hexColor(text);
    ASSERT_TRUE(colour.has_value()) << text;
    EXPECT_EQ(colour->hexString(), expected.hexString()) << text;
  }
  EXPECT_EQ(hexColor("#12345"), std::nullopt);
  EXPECT_EQ(hexColor(""), std::nullopt);
  EXPECT_EQ(hexColor("#FFF"), std::nullopt);
  EXPECT_EQ(hexColor("ZZZZZZ")->hexString(), "#000000FF");
  EXPECT_EQ(hexColor("12ZZZZ")->hexString(), "#000012FF");
}

TEST(StringConversionTest, RupeeTextsBackToNumbersAndColours) {
  EXPECT_EQ(getInt64Value("₹1,234.99"), 1234);
  EXPECT_EQ(getInt64Value("-₹1,234.99"), -1234);
  EXPECT_EQ(getInt64Value("1234"), std::nullopt);
  EXPECT_EQ(getDoubleValueRounded("₹12,34,567.891", 2), 1234567.89);
  EXPECT_EQ(getDoubleValueRounded("abc", 2), std::nullopt);
  EXPECT_EQ(getColorFromFormattedCurrency("-₹5.00").resolvedColor({}).hexString(),
            Colors::mf(MFColors::fadedRed).uiColor().resolvedColor({}).hexString());
  EXPECT_EQ(getColorFromFormattedCurrency("NA").resolvedColor({}).hexString(),
            Colors::mf(MFColors::battleshipGrey).uiColor().resolvedColor({}).hexString());
}

TEST(StringConversionTest, DigitsAndPieces) {
  const std::string digits = getNumericText("4111 1111-1111-1111");
  EXPECT_EQ(digits, "4111111111111111");
  EXPECT_EQ(getNumericText("abc"), "");
  EXPECT_EQ(getNumericText("\u0967\u0968x3"), "\u0967\u09683");
  EXPECT_EQ(getChunks(digits, 4), (std::vector<std::string>{"4111", "1111", "1111", "1111"}));
  EXPECT_EQ(getChunks("12345", 4), (std::vector<std::string>{"1234", "5"}));
  EXPECT_EQ(getChunks("e\u0301ab", 2), (std::vector<std::string>{"e\u0301a", "b"}));
  EXPECT_TRUE(getChunks("", 4).empty());
  EXPECT_TRUE(getChunks("12345", 0).empty());
  EXPECT_TRUE(getChunks("12345", -1).empty());
}

TEST(StringConversionTest, JsonObjectsOnly) {
  const auto object = getJsonObject(R"({"a": 1, "b": [true]})");
  ASSERT_TRUE(object.has_value());
  EXPECT_EQ(object->size(), 2u);
  EXPECT_EQ(getJsonObject("[1, 2]"), std::nullopt);
  EXPECT_EQ(getJsonObject("42"), std::nullopt);
  EXPECT_EQ(getJsonObject(R"({"a": )"), std::nullopt);
}

TEST(StringConversionTest, AgesInWholeYears) {
  foundation::ScopedVirtualClock clock; // 2026-01-05 09:00 IST
  EXPECT_EQ(getAge("05/01/2000", DateFormat::ddMMyyyyWithSlash), 26);
  EXPECT_EQ(getAge("06/01/2000", DateFormat::ddMMyyyyWithSlash), 25);
  EXPECT_EQ(getAge("2000-01-05", DateFormat::ddMMyyyyWithSlash), std::nullopt);
}

TEST(StringConversionTest, UrlsAndCalls) {
  EXPECT_EQ(fromStringWithNoSchemeToUrlWithScheme("duduv.example/x")->absoluteString(), "http://duduv.example/x");
  EXPECT_EQ(fromStringWithNoSchemeToUrlWithScheme("HTTPS://duduv.example")->absoluteString(), "HTTPS://duduv.example");
  const auto otherScheme = fromStringWithNoSchemeToUrlWithScheme("ftp://duduv.example");
  ASSERT_TRUE(otherScheme.has_value());
  EXPECT_TRUE(otherScheme->absoluteString().starts_with("http://ftp")) << otherScheme->absoluteString();
  EXPECT_TRUE(canOpenUrlString("https://duduv.example"));
  EXPECT_FALSE(canOpenUrlString("not a url"));

  auto& app = ui::Application::shared();
  app.addOpenableScheme("tel");
  const auto before = app.openedURLs().size();
  makeCall("18002100818");
  ASSERT_EQ(app.openedURLs().size(), before + 1);
  EXPECT_EQ(app.openedURLs().back(), "tel://18002100818");
}

TEST(StringConversionTest, VideoIdentifiers) {
  struct Case {
    const char* link;
    std::optional<std::string> id;
  };
  for (const Case& c : {
           Case{"https://www.youtube.com/watch?v=dQw4w9WgXcQ&t=1", "dQw4w9WgXcQ"},
           Case{"https://youtu.be/dQw4w9WgXcQ", "dQw4w9WgXcQ"},
           Case{"https://www.youtube.com/embed/dQw4w9WgXcQ", "dQw4w9WgXcQ"},
           Case{"https://youtu.be/dQw4w9WgXc", std::nullopt},
           Case{"dQw4w9WgXcQ", "dQw4w9WgXcQ"},
           Case{"no video here", std::nullopt},
       }) {
    EXPECT_EQ(getYoutubeVideoID(c.link), c.id) << c.link;
  }
}

TEST(StringConversionTest, MaskingForDisplay) {
  EXPECT_EQ(getStarredString("1234567890", 2, 4), "12****7890");
  EXPECT_EQ(getStarredString("123456", 3, 3), std::nullopt);
  EXPECT_EQ(getStarredString("abc", std::nullopt, std::nullopt), "***");
  EXPECT_EQ(getStarredString("abc", -1, 2), std::nullopt);
  EXPECT_EQ(maskAsAccountNumber("123456"), "123456");
  EXPECT_EQ(maskAsAccountNumber("1234567"), "12*4567");

  EXPECT_EQ(encryptBankAccount("123456789012", true), "A/c No.  12XXXXXX9012");
  EXPECT_EQ(encryptBankAccount("12345678", false), "12XX5678");
  EXPECT_EQ(encryptBankAccount("1234567", false), "4567");
  EXPECT_EQ(encryptBankAccount("123456780012", false), "12XXXXXX0012");
  EXPECT_EQ(encryptBankAccount("1", true), "");
  EXPECT_EQ(encryptBankAccount("12", false), "12");
}

} // namespace
