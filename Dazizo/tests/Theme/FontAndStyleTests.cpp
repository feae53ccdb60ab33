// Face tables, sizes, dynamic type, the accessibility range and the style records.
#include "Dazizo/Theme/DuduvUIKit.h"
#include "Dazizo/Theme/Styles.h"
#include "Dazizo/Theme/TextElement.h"
#include "platform/ui/Application.h"
#include "platform/ui/Label.h"

#include <gtest/gtest.h>

using namespace dazizo;

namespace {

TEST(FontTablesTest, FacesGoByExactPostScriptName) {
  EXPECT_EQ(mfFontFromRawValue("Muli-Bold"), MFFont::muliBold);
  EXPECT_EQ(eqFontFromRawValue("Muli-Bold"), EQFont::muliBold);
  EXPECT_EQ(mfFontFromRawValue("Muli-Italic"), MFFont::muliItalic);
  EXPECT_EQ(eqFontFromRawValue("Muli-Italic"), std::nullopt);
  EXPECT_EQ(mfFontFromRawValue("muli-bold"), std::nullopt);
  for (MFFont face : allMFFonts) {
    EXPECT_EQ(mfFontFromRawValue(rawValue(face)), face);
  }
  for (EQFont face : allEQFonts) {
    EXPECT_EQ(eqFontFromRawValue(rawValue(face)), face);
  }
}

TEST(FontTablesTest, SizesFromIntegersAndPoints) {
  EXPECT_EQ(zmFontSizesFromPoint(18.9), ZMFontSizes::fontSize18);
  EXPECT_EQ(zmFontSizesFromPoint(15), std::nullopt);
  EXPECT_EQ(zmFontSizesFromRawValue(31), std::nullopt);
  EXPECT_EQ(zmFontSizesFromRawValue(36), ZMFontSizes::fontSize36);
  EXPECT_EQ(zmFontSizesFromPoint(std::numeric_limits<double>::infinity()), std::nullopt);
  EXPECT_EQ(zmFontSizesFromPoint(1e300), std::nullopt);
  EXPECT_EQ(allZMFontSizes[1], ZMFontSizes::fontSize30);
}

TEST(FontTablesTest, RegisteredFacesScaleWithTheTextSizeAndMissingOnesFallBack) {
  ui::FontRegistry::resetForTesting();
  EXPECT_EQ(Font::eq(EQFont::latoBold, ZMFontSizes::fontSize24).uiFont(), ui::Font::fallback());
  Font::registerFonts();
  if (!ui::FontRegistry::isRegistered("Muli-Bold")) {
    GTEST_SKIP() << "the Muli faces are not installed";
  }
  const Font font = Font::mf(MFFont::muliBold, ZMFontSizes::fontSize18);
  EXPECT_EQ(font.uiFont().fontName(), "Muli-Bold");
  EXPECT_DOUBLE_EQ(font.uiFont().pointSize(), 18);
  ui::TraitCollection larger = ui::TraitCollection::current();
  larger.preferredContentSizeCategory = ui::ContentSizeCategory::accessibilityLarge;
  const ui::ScopedTraitCollection scope(larger);
  EXPECT_GT(font.uiFont().pointSize(), 18);
}

TEST(DuduvUIKitTest, AccessibilityRangeDecidesWhetherImageViewsHide) {
  struct Case {
    ui::ContentSizeCategory category;
    bool accessibility;
  };
  for (const Case& c :
       {Case{ui::ContentSizeCategory::extraExtraExtraLarge, false}, Case{ui::ContentSizeCategory::large, false},
        Case{ui::ContentSizeCategory::accessibilityMedium, true},
        Case{ui::ContentSizeCategory::accessibilityExtraExtraExtraLarge, true}}) {
    ui::Application::shared().simulateContentSizeCategoryChange(c.category);
    EXPECT_EQ(DuduvUIKit::shared()->isPreferredContentSizeInAccessibilityRange(), c.accessibility);
    ui::ImageView view;
    image_view::setHidesInAccessibilityFontRange(view, true);
    EXPECT_EQ(view.isHidden(), c.accessibility);
    EXPECT_FALSE(image_view::hidesInAccessibilityFontRange(view));
  }
  ui::Application::shared().reset();
}

TEST(StylesTest, DefaultsOfTheRecords) {
  const Font font = Font::mf(MFFont::muliRegular, ZMFontSizes::fontSize14);
  const LabelStyle label(font, Colors::mf(MFColors::dark));
  EXPECT_EQ(label.backgroundColor(), Colors::mf(MFColors::clear));

  const TextFieldStyle field(font, Colors::mf(MFColors::dark));
  EXPECT_EQ(field.backgroundColor(), Colors::mf(MFColors::clear));
  EXPECT_EQ(field.editingBorderColor(), Colors::mf(MFColors::brightSkyBlue));
  EXPECT_EQ(field.defaultBorderColor(), Colors::mf(MFColors::paleGrey));
  TextFieldStyle copy = field;
  copy.setEditingBorderColor(Colors::mf(MFColors::fadedRed));
  EXPECT_EQ(field.editingBorderColor(), Colors::mf(MFColors::brightSkyBlue));

  const BorderedTextFieldStyle bordered(font, Colors::mf(MFColors::dark), Colors::mf(MFColors::squash),
                                        Colors::mf(MFColors::silver), Colors::mf(MFColors::white));
  const TextFieldStylable& asField = bordered;
  const LabelStyleable& asLabel = bordered;
  EXPECT_EQ(asField.editingBorderColor(), Colors::mf(MFColors::squash));
  EXPECT_EQ(asLabel.backgroundColor(), Colors::mf(MFColors::white));

  EXPECT_TRUE(PageControlStyle(Colors::mf(MFColors::dark), Colors::mf(MFColors::silver)).hidesForSinglePage());

  const ButtonStyle preset = button_style::brightSkyBlueMuliBold18();
  EXPECT_EQ(preset.backgroundColor(), Colors::mf(MFColors::brightSkyBlue));
  EXPECT_EQ(preset.disabledColor(), Colors::mf(MFColors::coolGrey));
  EXPECT_FALSE(preset.borderColor().has_value());
  EXPECT_EQ(button_style::floatingActionButton().disabledColor(), Colors::eq(EQColors::greyishBrown));
}

TEST(TextElementTest, RunsCarryTheirStyleAndPlainOnesNone) {
  const TextStyle style{Colors::mf(MFColors::kermitGreen), Font::mf(MFFont::muliBold, ZMFontSizes::fontSize14)};
  const auto attrs = style.attributes();
  ASSERT_TRUE(attrs.paragraphStyle.has_value());
  EXPECT_EQ(attrs.paragraphStyle->lineBreakMode, ui::LineBreakMode::byTruncatingTail);
  EXPECT_EQ(attrs.paragraphStyle->minimumLineHeight, 0);
  EXPECT_EQ(attrs.paragraphStyle->alignment, ui::TextAlignment::left);
  const TextStyle tall{Colors::mf(MFColors::dark), Font::mf(MFFont::muliBold, ZMFontSizes::fontSize14), 20.0,
                       ui::TextAlignment::center};
  EXPECT_EQ(tall.attributes().paragraphStyle->minimumLineHeight, 20);
  EXPECT_EQ(tall.attributes().paragraphStyle->maximumLineHeight, 20);
  EXPECT_EQ(tall.attributes().paragraphStyle->lineBreakMode, ui::LineBreakMode::byTruncatingTail);

  const auto plain = attributedString(TextElement("plain"));
  ASSERT_EQ(plain.runs().size(), 1u);
  EXPECT_EQ(plain.runs()[0].attributes, ui::TextAttributes{});
}

TEST(TextElementTest, JoiningKeepsEachRunsAttributesAndSeparatorsPlain) {
  const TextStyle green{Colors::mf(MFColors::kermitGreen), Font::mf(MFFont::muliBold, ZMFontSizes::fontSize14)};
  const TextStyle red{Colors::mf(MFColors::fadedRed), Font::mf(MFFont::muliRegular, ZMFontSizes::fontSize12)};
  const std::vector<TextElement> runs{TextElement("A", green), TextElement("B", red), TextElement("C", green)};
  const auto text = joined(runs, " | ");
  EXPECT_EQ(text.string(), "A | B | C");
  EXPECT_TRUE(text.attributes(0).foregroundColor.has_value());
  EXPECT_EQ(text.attributes(1), ui::TextAttributes{});
  EXPECT_EQ(text.attributes(4).foregroundColor->hexString(), "#D23D50FF");
  EXPECT_EQ(joined(std::vector<TextElement>{}, ", ").length(), 0u);
  EXPECT_EQ(joined(std::vector<TextElement>{TextElement("x")}, ", ").string(), "x");

  const std::optional<TextElement> absent;
  const auto sum = TextElement("Rs ", green) + absent + TextElement("10", red);
  EXPECT_EQ(sum.string(), "Rs 10");
  EXPECT_EQ(sum.attributes(3).foregroundColor->hexString(), "#D23D50FF");
}

} // namespace
