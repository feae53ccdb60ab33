// Images from PNG and JPEG bytes, JPEG encoding, orientation applied when drawing, and drawing a lone layer.
#include "platform/ui/GraphicsContext.h"
#include "platform/ui/GraphicsImageRenderer.h"
#include "platform/ui/ImageCoding.h"
#include "platform/ui/Layer.h"
#include "platform/ui/Render.h"

#include <gtest/gtest.h>

using namespace ui;

namespace {

/// Left half red, right half blue, 4 x 2 pixels.
Image halves() {
  return GraphicsImageRenderer({4, 2}, {1, false}).image([](GraphicsContext& c) {
    c.setFillColor(Color::red());
    c.fill(Rect{{0, 0}, {2, 2}});
    c.setFillColor(Color::blue());
    c.fill(Rect{{2, 0}, {2, 2}});
  });
}

/// The colour drawn at one point of an image drawn at its size.
Color pixelAt(const Image& image, Point p) {
  const Image one = GraphicsImageRenderer({1, 1}, {1, false}).image([&](GraphicsContext& c) {
    c.drawImage(image, {{-p.x, -p.y}, image.size()});
  });
  return *areaAverageColor(one);
}

TEST(ImageCodingTest, PngAndJpegBytesDecodeAndOtherBytesDoNot) {
  const auto png = halves().pngData();
  const auto fromPng = imageFromData(png);
  ASSERT_TRUE(fromPng.has_value());
  EXPECT_EQ(fromPng->size(), (Size{4, 2}));
  EXPECT_NEAR(pixelAt(*fromPng, {0.5, 0.5}).redComponent(), 1, 0.01);
  EXPECT_NEAR(pixelAt(*fromPng, {3.5, 0.5}).blueComponent(), 1, 0.01);
  EXPECT_EQ(imageFromData(png, 2)->size(), (Size{2, 1}));

  const auto jpeg = jpegData(halves(), 1.0);
  ASSERT_GT(jpeg.size(), 4u);
  const auto fromJpeg = imageFromData(jpeg);
  ASSERT_TRUE(fromJpeg.has_value());
  EXPECT_EQ(fromJpeg->size(), (Size{4, 2}));
  EXPECT_GT(pixelAt(*fromJpeg, {0.5, 0.5}).redComponent(), 0.8);
  EXPECT_GT(pixelAt(*fromJpeg, {3.5, 0.5}).blueComponent(), 0.8);

  const std::vector<std::uint8_t> junk{1, 2, 3, 4, 5, 6, 7, 8, 9};
  EXPECT_EQ(imageFromData(junk), std::nullopt);
  std::vector<std::uint8_t> cut(jpeg.begin(), jpeg.begin() + 20);
  EXPECT_EQ(imageFromData(cut), std::nullopt);
  EXPECT_TRUE(jpegData(Image(), 0.5).empty());
}

TEST(ImageCodingTest, LowerQualityGivesFewerBytes) {
  const Image noisy = GraphicsImageRenderer({32, 32}, {1, false}).image([](GraphicsContext& c) {
    for (int i = 0; i < 32; ++i) {
      c.setFillColor(Color(i / 32.0, (i * 7 % 32) / 32.0, (i * 13 % 32) / 32.0));
      c.fill(Rect{{static_cast<Float>(i), 0}, {1, 32}});
    }
  });
  EXPECT_LT(jpegData(noisy, 0.1).size(), jpegData(noisy, 1.0).size());
}

TEST(ImageOrientationTest, DrawingTurnsThePixelsAndQuarterTurnsSwapTheSize) {
  struct Case {
    ImageOrientation orientation;
    Size size;
    Point red;
  };
  for (const Case& c :
       {Case{ImageOrientation::up, {4, 2}, {0.5, 0.5}}, Case{ImageOrientation::down, {4, 2}, {3.5, 0.5}},
        Case{ImageOrientation::right, {2, 4}, {0.5, 0.5}}, Case{ImageOrientation::left, {2, 4}, {0.5, 3.5}},
        Case{ImageOrientation::upMirrored, {4, 2}, {3.5, 0.5}}}) {
    const Image turned = halves().withOrientation(c.orientation);
    EXPECT_EQ(turned.size(), c.size) << static_cast<int>(c.orientation);
    EXPECT_NEAR(pixelAt(turned, c.red).redComponent(), 1, 0.01) << static_cast<int>(c.orientation);
  }
  EXPECT_EQ(halves().withOrientation(ImageOrientation::right).withOrientation(ImageOrientation::up).size(),
            (Size{4, 2}));
}

TEST(RenderLayerTest, ALayerOfItsOwnDrawsIntoAContext) {
  auto gradient = GradientLayer::make();
  gradient->colors = {Color::red(), Color::blue()};
  gradient->setFrame({{0, 0}, {10, 10}});
  gradient->startPoint = {0, 0.5};
  gradient->endPoint = {1, 0.5};
  const Image image = GraphicsImageRenderer({10, 10}, {1, false}).image([&](GraphicsContext& c) {
    renderLayerInContext(*gradient, c);
  });
  EXPECT_GT(pixelAt(image, {0.5, 5}).redComponent(), 0.85);
  EXPECT_GT(pixelAt(image, {9.5, 5}).blueComponent(), 0.85);
}

} // namespace
