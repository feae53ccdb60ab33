#include "Dazizo/Assets/ImageHelpers.h"
#include "Dazizo/Assets/ZMUIKit.h"
#include "Dazizo/Theme/Colors.h"
#include "Dazizo/Video/GradientImageInformation.h"

#include <gtest/gtest.h>

using namespace dazizo;

TEST(GradientImageInformationTest, PresetsGiveTheirColoursAndAxes) {
  const auto pale = Colors::mf(MFColors::paleGrey).uiColor();
  const auto cool = Colors::mf(MFColors::coolGrey).uiColor();
  struct Case {
    GradientImageInformation gradient;
    std::vector<ui::Color> colors;
    ui::Point start, end;
  };
  for (const auto& c : {Case{GradientImageInformation::amcProfile, {pale, cool}, {0, 0}, {0, 1}},
                        Case{GradientImageInformation::amcTitleBackground, {cool, pale}, {0, 1}, {1, 0}}}) {
    const auto info = informationModel(c.gradient);
    ASSERT_EQ(info.arrColors.size(), c.colors.size());
    for (const auto& style : {ui::UserInterfaceStyle::light, ui::UserInterfaceStyle::dark}) {
      ui::TraitCollection traits;
      traits.userInterfaceStyle = style;
      for (std::size_t i = 0; i < c.colors.size(); ++i) {
        EXPECT_EQ(info.arrColors[i].resolvedColor(traits), c.colors[i].resolvedColor(traits)) << "colour " << i;
      }
    }
    EXPECT_FALSE(info.arrLocations);
    EXPECT_EQ(info.startPoint, c.start);
    EXPECT_EQ(info.endPoint, c.end);
  }
}

TEST(GradientImageInformationTest, ProfileGradientRunsPaleToDarkAndAZeroFrameGivesTheDefault) {
  const auto info = informationModel(GradientImageInformation::amcProfile);
  const auto image = image_ext::gradientImageFrom(info.arrColors, {0, 0, 20, 40}, info.startPoint, info.endPoint,
                                                  info.arrLocations, kit_image::placeholder());
  ASSERT_TRUE(image.bitmap());
  const auto& bitmap = *image.bitmap();
  const auto red = [&](int row) { return (bitmap.pixels[static_cast<std::size_t>(row * bitmap.width + 10)] >> 16) & 0xff; };
  EXPECT_GT(red(0), red(bitmap.height - 1)) << "pale grey on top, cool grey below";

  const auto fallback = image_ext::gradientImageFrom(info.arrColors, {0, 0, 0, 0}, info.startPoint, info.endPoint,
                                                     info.arrLocations, kit_image::placeholder());
  EXPECT_EQ(fallback.pngData(), kit_image::placeholder().pngData());
}
