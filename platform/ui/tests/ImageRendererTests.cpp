#include "platform/ui/GraphicsImageRenderer.h"
#include "platform/ui/Label.h"
#include "platform/ui/Render.h"
#include "platform/ui/Screen.h"

#include <gtest/gtest.h>

using namespace ui;

namespace {
std::uint32_t pixelAt(const Image& image, int x, int y) {
  return image.bitmap()->pixels[static_cast<std::size_t>(y * image.bitmap()->width + x)];
}
} // namespace

TEST(GraphicsImageRenderer, DrawsTheBlockIntoAnImageOfItsSizeAndScale) {
  const GraphicsImageRenderer renderer({20, 10}, {.scale = 2});
  const Image image = renderer.image([](GraphicsContext& context) {
    context.setFillColor(Color::red());
    context.fill(Rect(0, 0, 10, 10)); // points: the left half
  });
  EXPECT_EQ(image.size(), Size(20, 10));
  EXPECT_EQ(image.scale(), 2);
  ASSERT_EQ(image.bitmap()->width, 40);
  ASSERT_EQ(image.bitmap()->height, 20);
  EXPECT_EQ(pixelAt(image, 19, 10), 0xFFFF0000u);
  EXPECT_EQ(pixelAt(image, 21, 10), 0x00000000u); // transparent by default

  // Opaque: black where nothing was drawn; the default scale is the screen's.
  const Image opaque = GraphicsImageRenderer({4, 4}, {.opaque = true}).image([](GraphicsContext&) {});
  EXPECT_EQ(opaque.scale(), Screen::main().scale());
  EXPECT_EQ(pixelAt(opaque, 0, 0), 0xFF000000u);

  // No area: an empty image of the size, and the block is not run.
  bool ran = false;
  const Image none = GraphicsImageRenderer({38, 0}, {.scale = 1}).image([&](GraphicsContext&) { ran = true; });
  EXPECT_FALSE(ran);
  EXPECT_FALSE(none.hasPixels());
  EXPECT_EQ(none.size(), Size(38, 0));
}

TEST(GraphicsImageRenderer, RendersAViewIntoTheContext) {
  FontRegistry::registerAppFaces();
  auto label = std::make_shared<Label>(Rect(30, 30, 40, 40));
  label->setFont(Font::systemFont(24));
  label->setTextColor(Color::black());
  label->setTextAlignment(TextAlignment::center);
  label->setText("AB");
  const Image image = GraphicsImageRenderer({40, 40}, {.scale = 1}).image([&](GraphicsContext& context) {
    renderInContext(*label, context);
  });
  int ink = 0;
  for (std::uint32_t p : image.bitmap()->pixels) {
    ink += (p >> 24) > 128;
  }
  EXPECT_GT(ink, 40); // the letters, placed from the label's bounds (its frame origin plays no part)
  EXPECT_LT(ink, 40 * 40 / 2);
}

TEST(GraphicsImageRenderer, AreaAverageColour) {
  const auto half = [](const Color& left, std::optional<Color> right) {
    return GraphicsImageRenderer({10, 10}, {.scale = 1}).image([&](GraphicsContext& context) {
      context.setFillColor(left);
      context.fill(Rect(0, 0, 5, 10));
      if (right) {
        context.setFillColor(*right);
        context.fill(Rect(5, 0, 5, 10));
      }
    });
  };
  const Color mixed = *areaAverageColor(half(Color::red(), Color::blue()));
  EXPECT_NEAR(mixed.redComponent(), 0.5, 1e-9);
  EXPECT_NEAR(mixed.greenComponent(), 0, 1e-9);
  EXPECT_NEAR(mixed.blueComponent(), 0.5, 1e-9);
  EXPECT_NEAR(mixed.alphaComponent(), 1, 1e-9);
  // Transparent pixels halve the alpha but do not darken the colour.
  const Color faded = *areaAverageColor(half(Color::red(), std::nullopt));
  EXPECT_NEAR(faded.redComponent(), 1, 1e-9);
  EXPECT_NEAR(faded.alphaComponent(), 0.5, 1e-9);
  EXPECT_EQ(areaAverageColor(Image::empty({10, 10})), std::nullopt);
  EXPECT_NEAR(areaAverageColor(half(Color::clear(), std::nullopt))->alphaComponent(), 0, 1e-9);
}
