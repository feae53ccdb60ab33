// Both palettes in full: light and dark values, fixed and system cases, and the values before iOS 13.
#include "Dazizo/Theme/Colors.h"
#include "platform/ui/Application.h"

#include <gtest/gtest.h>

using namespace dazizo;

namespace {

ui::TraitCollection traitsOf(ui::UserInterfaceStyle s) {
  ui::TraitCollection traits;
  traits.userInterfaceStyle = s;
  return traits;
}

std::string lightHex(const Colors& c) {
  return c.uiColor().resolvedColor(traitsOf(ui::UserInterfaceStyle::light)).hexString();
}
std::string darkHex(const Colors& c) {
  return c.uiColor().resolvedColor(traitsOf(ui::UserInterfaceStyle::dark)).hexString();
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
                  .resolvedColor(traitsOf(ui::UserInterfaceStyle::light))
                  .alphaComponent(),
              0.0662782, 1e-6);
}

TEST_F(PaletteTest, UnspecifiedStyleResolvesToLightAndFixedCasesAreNotDynamic) {
  EXPECT_EQ(Colors::mf(MFColors::kermitGreen)
                .uiColor()
                .resolvedColor(traitsOf(ui::UserInterfaceStyle::unspecified))
                .hexString(),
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
