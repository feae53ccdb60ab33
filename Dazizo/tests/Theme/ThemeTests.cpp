// Palette colours, fonts and the button style record.
#include "Dazizo/Theme/ButtonStyle.h"
#include "platform/ui/TraitCollection.h"

#include <gtest/gtest.h>

using namespace dazizo;

namespace {

ui::TraitCollection style(ui::UserInterfaceStyle s) {
  ui::TraitCollection traits;
  traits.userInterfaceStyle = s;
  return traits;
}

TEST(ColorsTest, EquityColoursResolveToTheirLightAndDarkValues) {
  struct Case {
    EQColors color;
    const char* light;
    const char* dark;
  };
  for (const Case& c :
       {Case{EQColors::labels, "#ADAFB6FF", "#898989FF"}, Case{EQColors::mainIndigo, "#004393FF", "#166ED9FF"},
        Case{EQColors::white, "#FFFFFFFF", "#1C1C1EFF"}}) {
    const ui::Color resolved = Colors::eq(c.color).uiColor();
    EXPECT_TRUE(resolved.isDynamic());
    EXPECT_EQ(resolved.resolvedColor(style(ui::UserInterfaceStyle::light)).hexString(), c.light);
    EXPECT_EQ(resolved.resolvedColor(style(ui::UserInterfaceStyle::unspecified)).hexString(), c.light);
    EXPECT_EQ(resolved.resolvedColor(style(ui::UserInterfaceStyle::dark)).hexString(), c.dark);
  }
}

TEST(ColorsTest, ValuesAreEqualOnlyForTheSameCaseOfTheSamePalette) {
  EXPECT_EQ(Colors::eq(EQColors::white), Colors::eq(EQColors::white));
  EXPECT_NE(Colors::eq(EQColors::white), Colors::eq(EQColors::labels));
  EXPECT_NE(Colors::mf(static_cast<MFColors>(22)), Colors::eq(EQColors::white));
}

TEST(FontTest, EquityFacesGoByTheirPostScriptName) {
  EXPECT_EQ(rawValue(EQFont::latoBold), "Lato-Bold");
  EXPECT_EQ(eqFontFromRawValue("Lato-Bold"), EQFont::latoBold);
  EXPECT_FALSE(eqFontFromRawValue("lato-bold").has_value());
  EXPECT_EQ(rawValue(ZMFontSizes::fontSize16), 16);
}

TEST(FontTest, AnUnregisteredFaceGivesTheTwelvePointSystemFontAndARegisteredOneItsSize) {
  ui::FontRegistry::resetForTesting();
  const Font font = Font::eq(EQFont::latoBold, ZMFontSizes::fontSize16);
  EXPECT_EQ(font.uiFont(), ui::Font::fallback());
  if (!ui::FontRegistry::registerInstalledFace("Lato-Bold")) {
    GTEST_SKIP() << "Lato-Bold is not installed";
  }
  EXPECT_EQ(font.uiFont().fontName(), "Lato-Bold");
  EXPECT_DOUBLE_EQ(font.uiFont().pointSize(), 16);
  ui::FontRegistry::resetForTesting();
}

TEST(ButtonStyleTest, HoldsItsFiveValuesUnchanged) {
  const ButtonStyle bordered(Font::eq(EQFont::latoBold, ZMFontSizes::fontSize16), Colors::eq(EQColors::mainIndigo),
                             Colors::eq(EQColors::white), Colors::eq(EQColors::labels), Colors::eq(EQColors::white));
  EXPECT_EQ(bordered.backgroundColor(), Colors::eq(EQColors::mainIndigo));
  EXPECT_EQ(bordered.titleTextColor(), Colors::eq(EQColors::white));
  EXPECT_EQ(bordered.disabledColor(), Colors::eq(EQColors::labels));
  EXPECT_EQ(bordered.borderColor(), Colors::eq(EQColors::white));
  const ButtonStyle plain(Font::eq(EQFont::latoBold, ZMFontSizes::fontSize16), Colors::eq(EQColors::mainIndigo),
                          Colors::eq(EQColors::white), Colors::eq(EQColors::labels));
  EXPECT_FALSE(plain.borderColor().has_value());
}

} // namespace
