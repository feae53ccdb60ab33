// Highlighted phrases, images beside texts, tagged and marked texts, HTML with a forced style, and measuring.
#include "Dazizo/Formatting/AttributedTextBuilders.h"
#include "Dazizo/Theme/ColorHelpers.h"
#include "platform/foundation/Locale.h"

#include <gtest/gtest.h>

using namespace dazizo;
using namespace dazizo::string_ext;

namespace {

TEST(AttributedTextTest, HighlightSubstitutesLiterallyAndColoursTheFirstOccurrence) {
  const ui::Color red = ui::Color::red();
  const auto filled = replaceStringAndHighlight("Pay %@ now", "Rs 10", red);
  ASSERT_TRUE(filled.has_value());
  EXPECT_EQ(filled->string(), "Pay Rs 10 now");
  EXPECT_EQ(filled->attributes(4).foregroundColor, red);
  EXPECT_EQ(filled->attributes(8).foregroundColor, red);
  EXPECT_FALSE(filled->attributes(3).foregroundColor.has_value());
  EXPECT_FALSE(filled->attributes(9).foregroundColor.has_value());

  const auto present = replaceStringAndHighlight("Upload a bank statement or a bank passbook", "bank", red);
  ASSERT_TRUE(present.has_value());
  EXPECT_EQ(present->attributes(9).foregroundColor, red);
  EXPECT_FALSE(present->attributes(27).foregroundColor.has_value());

  EXPECT_EQ(replaceStringAndHighlight("No placeholder", "Rs 10", red), std::nullopt);
  // Other conversions are text, never formatter input.
  const auto percent = replaceStringAndHighlight("%d%% off %s for %@", "₹5", red);
  ASSERT_TRUE(percent.has_value());
  EXPECT_EQ(percent->string(), "%d% off %s for ₹5");
  EXPECT_EQ(percent->attributes(15).foregroundColor, red);
}

TEST(AttributedTextTest, ImagesBesideTextSitAtTheirOffsets) {
  const ui::Image image = ui::Image::empty({10, 10});
  const auto right = attachImageToTheRight("Funds", image, 12, 14);
  EXPECT_EQ(right.string(), std::string("Funds") + ui::kAttachmentCharacter);
  const auto rightAttachment = right.attributes(5).attachment;
  ASSERT_TRUE(rightAttachment.has_value());
  EXPECT_EQ(rightAttachment->bounds, (ui::Rect{{8, -2}, {12, 14}}));

  const auto left = attachImageToTheLeft("Funds", image, 12, 14);
  const auto leftAttachment = left.attributes(0).attachment;
  ASSERT_TRUE(leftAttachment.has_value());
  EXPECT_EQ(leftAttachment->bounds, (ui::Rect{{-8, -2}, {12, 14}}));
  EXPECT_FALSE(left.attributes(1).attachment.has_value());
}

TEST(AttributedTextTest, HtmlTaggedSplitting) {
  struct Case {
    const char* text;
    const char* tag;
    std::optional<std::array<std::string, 3>> parts;
  };
  for (const Case& c : {
           Case{"a <b>bold</b> c", "<b>", std::array<std::string, 3>{"a ", "bold", " c"}},
           Case{"a <b>bold c", "<b>", std::nullopt},
           Case{"a </b>bold<b> c", "<b>", std::nullopt},
           Case{"a <b>bold</b> c", "", std::nullopt},
           Case{"<b>1</b><b>2</b>", "<b>", std::array<std::string, 3>{"", "1", "<b>2</b>"}},
           Case{"x [i]y[/i]", "[i]", std::array<std::string, 3>{"x ", "y", ""}},
       }) {
    const auto parts = splitHtmlTaggedString(c.text, c.tag);
    ASSERT_EQ(parts.has_value(), c.parts.has_value()) << c.text;
    if (parts) {
      EXPECT_EQ(parts->preTagString, (*c.parts)[0]);
      EXPECT_EQ(parts->inTagString, (*c.parts)[1]);
      EXPECT_EQ(parts->postTagString, (*c.parts)[2]);
    }
  }
}

TEST(AttributedTextTest, TaggedTextTakesTwoFontsOrNone) {
  const Font bold = Font::mf(MFFont::muliBold, ZMFontSizes::fontSize14);
  const Font normal = Font::mf(MFFont::muliRegular, ZMFontSizes::fontSize12);
  const auto styled = geAttributedStringFromHtmlTaggedString("a <b>bold</b> c", "<b>", bold, normal);
  EXPECT_EQ(styled.string(), "a bold c");
  EXPECT_EQ(styled.attributes(0).font, normal.uiFont());
  EXPECT_EQ(styled.attributes(2).font, bold.uiFont());
  const auto untagged = geAttributedStringFromHtmlTaggedString("plain", "<b>", bold, normal);
  EXPECT_EQ(untagged.string(), "plain");
  EXPECT_FALSE(untagged.attributes(0).font.has_value());
  EXPECT_EQ(geAttributedStringFromHtmlTaggedString("", "<b>", bold, normal).length(), 0u);
}

TEST(AttributedTextTest, AmountMarkerBecomesWholeRupeesInItsStyle) {
  const auto parts = splitPercentTaggedString("Add %amount% today", "%amount%");
  ASSERT_TRUE(parts.has_value());
  EXPECT_EQ(parts->preTagString, "Add ");
  EXPECT_EQ(parts->postTagString, " today");
  EXPECT_EQ(splitPercentTaggedString("Add today", "%amount%"), std::nullopt);
  EXPECT_EQ(splitPercentTaggedString("Add today", ""), std::nullopt);

  const Font tagFont = Font::mf(MFFont::muliBold, ZMFontSizes::fontSize16);
  const Font normal = Font::mf(MFFont::muliRegular, ZMFontSizes::fontSize12);
  const auto text = geAttributedStringFromPercentTaggedString(
      "Add %amount% today", 1500.75, "%amount%", ZMFontSizes::fontSize16, MFColors::kermitGreen, tagFont, normal);
  EXPECT_EQ(text.string(), "Add ₹1,501 today");
  EXPECT_EQ(text.attributes(4).font, tagFont.uiFont());
  EXPECT_EQ(text.attributes(4).foregroundColor->resolvedColor({}).hexString(), "#59AA00FF");
  EXPECT_EQ(text.attributes(0).font, normal.uiFont());
  EXPECT_FALSE(text.attributes(0).foregroundColor.has_value());
}

TEST(AttributedTextTest, HtmlStyleBlockForcesSizeColourAndFamily) {
  EXPECT_EQ(htmlStyleBlock(std::nullopt, 14, ui::Color::red()),
            "<style>html *{font-size: 14.0pt !important;color: #FF0000 !important;font-family: Helvetica, "
            "Helvetica !important;}</style> ");
  EXPECT_NE(
      htmlStyleBlock(std::string("Lato"), 13.5, ui::Color::white(0.5))
          .find("font-size: 13.5pt !important;color: #808080 !important;font-family: Lato, Helvetica !important;"),
      std::string::npos);
  const auto imported = htmlAttributed("<b>Hi</b> there", std::nullopt, 14, ui::Color::red());
  ASSERT_TRUE(imported.has_value());
  EXPECT_EQ(imported->string(), "Hi there");
  EXPECT_EQ(imported->attributes(0).foregroundColor->hexString(), "#FF0000FF");
}

TEST(AttributedTextTest, MeasuringGivesWholePoints) {
  ui::FontRegistry::registerAppFaces();
  const ui::Font font = ui::Font::systemFont(14);
  const double oneLine = height("Short", 300, font);
  EXPECT_EQ(oneLine, std::ceil(font.lineHeight()));
  const double wrapped = height("A longer text that has to wrap onto several lines in a narrow box", 60, font);
  EXPECT_GT(wrapped, 2 * oneLine);
  EXPECT_EQ(wrapped, std::floor(wrapped));
  const double w = width("Short", 20, font);
  EXPECT_GT(w, 0);
  EXPECT_EQ(w, std::floor(w));
}

TEST(ColorHelpersTest, HexComparisonAndSolidImages) {
  EXPECT_EQ(color_ext::toHex(ui::Color(1, 0.5, 0)), "FF8000");
  EXPECT_EQ(color_ext::toHex(ui::Color(0.2, 0.4, 0.6, 0.2)), "336699");
  EXPECT_EQ(color_ext::toHex(ui::Color::white(1)), "FFFFFF");
  EXPECT_TRUE(color_ext::compareColorInGenericColorSystem(ui::Color(1, 0, 0), ui::Color::red()));
  EXPECT_FALSE(color_ext::compareColorInGenericColorSystem(ui::Color(1, 0, 0), ui::Color(1, 0, 0, 0.5)));
  const ui::Image image = color_ext::getColoredImage(ui::Color::red(), {4, 3});
  EXPECT_EQ(image.size(), (ui::Size{4, 3}));
  EXPECT_TRUE(image.hasPixels());
}

} // namespace
