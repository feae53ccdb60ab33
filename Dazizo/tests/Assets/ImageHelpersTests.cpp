// Stacked, resized and averaged images and initials avatars.
#include "Dazizo/Assets/ImageHelpers.h"
#include "platform/ui/GraphicsContext.h"
#include "platform/ui/GraphicsImageRenderer.h"

#include <gtest/gtest.h>

using namespace dazizo::image_ext;

namespace {

ui::Image solid(ui::Size size, const ui::Color& color) {
  return ui::GraphicsImageRenderer(size, {1, false}).image([&](ui::GraphicsContext& context) {
    context.setFillColor(color);
    context.fill(ui::Rect{{0, 0}, size});
  });
}

TEST(ImageHelpersTest, MergeStacksAndTakesTheWiderWidth) {
  const auto merged = mergeWith(solid({100, 50}, ui::Color::red()), solid({60, 30}, ui::Color::blue()));
  EXPECT_EQ(merged.size(), (ui::Size{100, 80}));
  // A narrower bottom image leaves the right of its band clear: 40 x 30 of 100 x 80 transparent.
  EXPECT_NEAR(averageColor(merged)->alphaComponent(), 1 - (40.0 * 30) / (100 * 80), 0.01);
  // A narrower receiver is stretched to the full width, so nothing is left clear.
  const auto stretched = mergeWith(solid({60, 50}, ui::Color::red()), solid({100, 30}, ui::Color::blue()));
  EXPECT_EQ(stretched.size(), (ui::Size{100, 80}));
  EXPECT_NEAR(averageColor(stretched)->alphaComponent(), 1.0, 0.01);
}

TEST(ImageHelpersTest, ResizeSqueezesToExactPixelsOnBlack) {
  const auto resized = resizeImage(solid({200, 100}, ui::Color(1, 0, 0, 0.5)), {50, 50});
  ASSERT_TRUE(resized.has_value());
  EXPECT_EQ(resized->size(), (ui::Size{50, 50}));
  EXPECT_EQ(resized->scale(), 1);
  const auto average = averageColor(*resized);
  ASSERT_TRUE(average.has_value());
  EXPECT_NEAR(average->alphaComponent(), 1.0, 0.01);
  EXPECT_NEAR(average->redComponent(), 0.5, 0.02);
  EXPECT_EQ(resizeImage(solid({10, 10}, ui::Color::red()), {0, 10}), std::nullopt);
}

TEST(ImageHelpersTest, AverageColourOfSolidAndHalfTransparentImages) {
  const auto opaque = averageColor(solid({8, 8}, ui::Color(0.2, 0.4, 0.6)));
  ASSERT_TRUE(opaque.has_value());
  EXPECT_NEAR(opaque->redComponent(), 0.2, 0.01);
  EXPECT_NEAR(opaque->blueComponent(), 0.6, 0.01);
  EXPECT_NEAR(opaque->alphaComponent(), 1.0, 0.01);
  const auto half = averageColor(solid({8, 8}, ui::Color(0.2, 0.4, 0.6, 0.5)));
  ASSERT_TRUE(half.has_value());
  EXPECT_NEAR(half->alphaComponent(), 0.5, 0.01);
  EXPECT_EQ(averageColor(ui::Image()), std::nullopt);
}

TEST(ImageHelpersTest, InitialsOfFirstAndLastWords) {
  struct Case {
    const char* name;
    const char* initials;
  };
  for (const Case& c : {Case{"ravi kumar", "rk"}, Case{"Asha  Devi Rao", "AR"}, Case{"Meera", "M"},
                        Case{"   ", ""}, Case{"\u00C9lise Dupont", "\u00C9D"}}) {
    EXPECT_EQ(initialsOf(c.name), c.initials) << c.name;
  }
  EXPECT_EQ(getInitialsImage("", {40, 40}), std::nullopt);
  const auto blank = getInitialsImage("   ", {40, 40});
  ASSERT_TRUE(blank.has_value());
  EXPECT_EQ(blank->size(), (ui::Size{40, 40}));
  EXPECT_TRUE(getInitialsImage("Ravi Kumar", {40, 40})->hasPixels());
}

} // namespace
