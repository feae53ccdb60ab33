// Stacked, resized and averaged images and initials avatars.
#include "Dazizo/Assets/ImageHelpers.h"
#include "platform/ui/GraphicsContext.h"
#include "platform/ui/GraphicsImageRenderer.h"
#include "platform/ui/ImageCoding.h"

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
  for (const Case& c : {Case{"ravi kumar", "rk"}, Case{"Asha  Devi Rao", "AR"}, Case{"Meera", "M"}, Case{"   ", ""},
                        Case{"\u00C9lise Dupont", "\u00C9D"}}) {
    EXPECT_EQ(initialsOf(c.name), c.initials) << c.name;
  }
  EXPECT_EQ(getInitialsImage("", {40, 40}), std::nullopt);
  const auto blank = getInitialsImage("   ", {40, 40});
  ASSERT_TRUE(blank.has_value());
  EXPECT_EQ(blank->size(), (ui::Size{40, 40}));
  EXPECT_TRUE(getInitialsImage("Ravi Kumar", {40, 40})->hasPixels());
}

} // namespace

namespace {

TEST(ImageHelpersTest, NormalizingTurnsPixelsUprightAndKeepsUprightImages) {
  // Left half red, right half blue, stored sideways: shown turned a quarter clockwise, red is on top.
  const ui::Image stored = ui::GraphicsImageRenderer({4, 2}, {1, false}).image([](ui::GraphicsContext& c) {
    c.setFillColor(ui::Color::red());
    c.fill(ui::Rect{{0, 0}, {2, 2}});
    c.setFillColor(ui::Color::blue());
    c.fill(ui::Rect{{2, 0}, {2, 2}});
  });
  EXPECT_EQ(getNormalizedImage(stored), stored);
  const ui::Image turned = stored.withOrientation(ui::ImageOrientation::right);
  EXPECT_EQ(turned.size(), (ui::Size{2, 4}));
  const ui::Image upright = getNormalizedImage(turned);
  EXPECT_EQ(upright.imageOrientation(), ui::ImageOrientation::up);
  EXPECT_EQ(upright.size(), (ui::Size{2, 4}));
  const auto firstRow = ui::GraphicsImageRenderer({2, 1}, {1, false}).image([&](ui::GraphicsContext& c) {
    c.drawImage(upright, {{0, 0}, {2, 4}});
  });
  EXPECT_NEAR(averageColor(firstRow)->redComponent(), 1, 0.05);
  EXPECT_NEAR(averageColor(firstRow)->blueComponent(), 0, 0.05);
}

TEST(ImageHelpersTest, JpegOfTheUprightImageReadsBack) {
  const ui::Image photo = solid({8, 4}, ui::Color(0.2, 0.6, 0.4)).withOrientation(ui::ImageOrientation::left);
  const auto jpeg = getJPEGRepresentation(photo, 0.9);
  ASSERT_TRUE(jpeg.has_value());
  EXPECT_EQ((*jpeg)[0], 0xFF);
  EXPECT_EQ((*jpeg)[1], 0xD8);
  const auto decoded = ui::imageFromData(*jpeg);
  ASSERT_TRUE(decoded.has_value());
  EXPECT_EQ(decoded->size(), (ui::Size{4, 8}));
  EXPECT_NEAR(averageColor(*decoded)->greenComponent(), 0.6, 0.03);
  EXPECT_EQ(getJPEGRepresentation(ui::Image(), 0.5), std::nullopt);
}

TEST(ImageHelpersTest, GradientImagesFromColoursOrTheDefault) {
  const ui::Image fallback = solid({1, 1}, ui::Color::green());
  const ui::Image gradient = gradientImageFrom({ui::Color::red(), ui::Color::blue()}, {{0, 0}, {20, 10}}, {0, 0.5},
                                               {1, 0.5}, std::nullopt, fallback);
  EXPECT_EQ(gradient.size(), (ui::Size{20, 10}));
  const auto left = ui::GraphicsImageRenderer({1, 1}, {1, false}).image([&](ui::GraphicsContext& c) {
    c.drawImage(gradient, {{0, 0}, {20, 10}});
  });
  EXPECT_GT(averageColor(left)->redComponent(), 0.8);
  EXPECT_EQ(gradientImageFrom({ui::Color::red()}, {{0, 0}, {0, 10}}, {0, 0}, {1, 1}, std::nullopt, fallback), fallback);
}

} // namespace
