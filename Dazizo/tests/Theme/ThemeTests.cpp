// Palette colours in full (light, dark, fixed, system and before iOS 13), fonts and the button style record.
#include "Dazizo/Theme/ButtonStyle.h"
#include "platform/ui/Application.h"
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

std::string lightHex(const Colors& c) {
  return c.uiColor().resolvedColor(style(ui::UserInterfaceStyle::light)).hexString();
}
std::string darkHex(const Colors& c) {
  return c.uiColor().resolvedColor(style(ui::UserInterfaceStyle::dark)).hexString();
}

class PaletteTest : public ::testing::Test {
protected:
  void TearDown() override { ui::Device::reset(); }
};

TEST_F(PaletteTest, CasesListInDeclarationOrder) {
  EXPECT_EQ(allMFColors.size(), 28u);
  EXPECT_EQ(allEQColors.size(), 36u);
  EXPECT_EQ(allMFColors.front(), MFColors::backgroundColor);
  EXPECT_EQ(allMFColors.back(), MFColors::systemBackground);
  EXPECT_EQ(allEQColors.front(), EQColors::backgroundColor);
  EXPECT_EQ(allEQColors.back(), EQColors::panViewBorderColor);
}

TEST_F(PaletteTest, LightAndDarkValuesOfTheTables) {
  struct Case {
    Colors color;
    const char* light;
    const char* dark;
  };
  for (const Case& c : {
           Case{Colors::mf(MFColors::brightSkyBlue), "#00C1F2FF", "#1BACDCFF"},
           Case{Colors::mf(MFColors::lightSkyBlue), "#8DD5EDFF", "#8DD5EDFF"},
           Case{Colors::mf(MFColors::paleGrey), "#DDDFE5FF", "#2C2C2EFF"},
           Case{Colors::mf(MFColors::silver), "#F6F7FAFF", "#2C2C2EFF"},
           Case{Colors::mf(MFColors::cardShadow), "#0000000D", "#0000005C"},
           Case{Colors::mf(MFColors::white), "#FFFFFFFF", "#1C1C1EFF"},
           Case{Colors::mf(MFColors::foreverWhite), "#FFFFFFFF", "#EFEFF4FF"},
           Case{Colors::mf(MFColors::foreverBlack), "#000000FF", "#000000FF"},
           Case{Colors::mf(MFColors::separatorColor), "#0000002B", "#FFFFFFFF"},
           Case{Colors::mf(MFColors::backgroundColor), "#F2F2F7FF", "#000000FF"},
           Case{Colors::mf(MFColors::systemBackground), "#FFFFFFFF", "#000000FF"},
           Case{Colors::eq(EQColors::backgroundColor), "#EDEFF4FF", "#000000FF"},
           Case{Colors::eq(EQColors::darkTwo), "#141B2FFF", "#FFFFFFFF"},
           Case{Colors::eq(EQColors::darkSlateblue), "#203468FF", "#FFFFFFFF"},
           Case{Colors::eq(EQColors::successGreenAlphaTen), "#22C0A311", "#29292BFF"},
           Case{Colors::eq(EQColors::mainBlueAlphaSeven), "#00C1F20D", "#29292BFF"},
           Case{Colors::eq(EQColors::beige), "#FFFCE4FF", "#BDA14F33"},
           Case{Colors::eq(EQColors::foreverMainIndigo), "#004393FF", "#004393FF"},
           Case{Colors::eq(EQColors::panViewBorderColor), "#3462001A", "#3462001A"},
       }) {
    EXPECT_EQ(lightHex(c.color), c.light) << lightHex(c.color);
    EXPECT_EQ(darkHex(c.color), c.dark) << darkHex(c.color);
  }
  EXPECT_NEAR(Colors::eq(EQColors::successGreenAlphaTen)
                  .uiColor()
                  .resolvedColor(style(ui::UserInterfaceStyle::light))
                  .alphaComponent(),
              0.0662782, 1e-6);
}

TEST_F(PaletteTest, UnspecifiedStyleResolvesToLightAndFixedCasesAreNotDynamic) {
  EXPECT_EQ(
      Colors::mf(MFColors::kermitGreen).uiColor().resolvedColor(style(ui::UserInterfaceStyle::unspecified)).hexString(),
      "#59AA00FF");
  EXPECT_TRUE(Colors::mf(MFColors::darkishBlue).uiColor().isDynamic());
  EXPECT_FALSE(Colors::eq(EQColors::marigold).uiColor().isDynamic());
  EXPECT_FALSE(Colors::mf(MFColors::clear).uiColor().isDynamic());
}

TEST_F(PaletteTest, BeforeIOS13DynamicCasesAreTheirOlderFixedValue) {
  ui::Device::setSystemVersion("12.4");
  EXPECT_FALSE(Colors::mf(MFColors::fadedRed).uiColor().isDynamic());
  EXPECT_EQ(darkHex(Colors::mf(MFColors::fadedRed)), "#D23D50FF");
  EXPECT_EQ(darkHex(Colors::mf(MFColors::systemBackground)), "#FFFFFFFF");
  EXPECT_EQ(darkHex(Colors::eq(EQColors::systemBackground)), "#FFFFFFFF");
  EXPECT_EQ(lightHex(Colors::eq(EQColors::backgroundColor)), "#EFEFF4FF");
  EXPECT_EQ(lightHex(Colors::mf(MFColors::backgroundColor)), "#EFEFF4FF");
}

TEST_F(PaletteTest, RiskMeterColoursAreFixedAndMadeOnce) {
  EXPECT_EQ(risk_meter_color::riskTypeLow().hexString(), "#83C605FF");
  EXPECT_NEAR(risk_meter_color::riskTypeModerate().greenComponent(), 0.69, 1e-6);
  EXPECT_EQ(&risk_meter_color::riskTypeVeryHigh(), &risk_meter_color::riskTypeVeryHigh());
  EXPECT_EQ(risk_meter_color::riskTypeVeryHigh().hexString(), "#C02E2EFF");
}

TEST_F(PaletteTest, PalettesAreDistinctForEquality) {
  EXPECT_NE(Colors::mf(MFColors::white), Colors::eq(EQColors::white));
  EXPECT_EQ(Colors::eq(EQColors::lines), Colors::eq(EQColors::lines));
}

} // namespace
