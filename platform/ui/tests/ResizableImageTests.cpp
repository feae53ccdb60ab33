#include "platform/ui/Label.h"
#include "platform/ui/Render.h"

#include <gtest/gtest.h>

using namespace ui;

namespace {

constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kBlue = 0xFF0000FF;

/// 3 × 3 pixels: a red ring around one blue pixel.
Image ring() {
  auto bm = std::make_shared<Bitmap>();
  bm->width = 3;
  bm->height = 3;
  bm->pixels.assign(9, kRed);
  bm->pixels[4] = kBlue;
  return Image::fromBitmap(bm);
}

/// Red minus blue of the rendered pixel at (x, y).
int redOverBlue(const Image& rendered, int x, int y) {
  const std::uint32_t v = rendered.bitmap()->pixels[static_cast<std::size_t>(y) * rendered.bitmap()->width + x];
  return static_cast<int>((v >> 16) & 0xFF) - static_cast<int>(v & 0xFF);
}

Image drawn(const Image& image) {
  auto view = View::make<ImageView>(image);
  view->setFrame({0, 0, 30, 30});
  return renderImage(*view, 1);
}

} // namespace

TEST(ResizableImage, CapsKeepTheirSizeAndTheCentreStretches) {
  const Image plain = ring();
  const Image resizable = plain.resizableImage({1, 1, 1, 1}, ImageResizingMode::stretch);
  EXPECT_EQ(resizable.capInsets(), (EdgeInsets{1, 1, 1, 1}));
  EXPECT_EQ(resizable.resizingMode(), ImageResizingMode::stretch);
  EXPECT_EQ(resizable.size(), plain.size());
  EXPECT_FALSE(resizable == plain);

  const Image a = drawn(plain);
  const Image b = drawn(resizable);
  // Scaled whole, the red ring is a third of the width; with caps it is one point.
  EXPECT_GT(redOverBlue(a, 4, 15), 200);
  EXPECT_LT(redOverBlue(b, 4, 15), -200);
  EXPECT_GT(redOverBlue(b, 0, 15), 200);
  EXPECT_GT(redOverBlue(b, 15, 0), 200);
  EXPECT_GT(redOverBlue(b, 29, 29), 200);
  EXPECT_LT(redOverBlue(b, 15, 15), -200);
}

TEST(ResizableImage, InsetsAreClampedToTheImage) {
  const Image r = ring().resizableImage({5, -1, 2, 9});
  EXPECT_EQ(r.capInsets(), (EdgeInsets{3, 0, 0, 3}));
}
