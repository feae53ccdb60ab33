#include "Dazizo/Assets/ZMUIKit.h"
#include "Dazizo/Theme/Colors.h"
#include "Dazizo/Video/ImageCVCell.h"
#include "VideoTestSupport.h"

#include "platform/ui/GraphicsImageRenderer.h"

using namespace dazizo;
using namespace dazizo::video_test;

namespace {

struct ImageCVCellTest : VideoFixture {
  ImageCVCellTest() {
    cell->setFrame({0, 0, 120, 80});
    cell->layoutIfNeeded();
  }
  static ui::Image square(const ui::Color& color) {
    return ui::GraphicsImageRenderer({10, 10}, {.scale = 1}).image([&](ui::GraphicsContext& c) {
      c.setFillColor(color);
      c.fill(ui::Rect(0, 0, 10, 10));
    });
  }
  std::shared_ptr<ImageCVCell> cell = std::make_shared<ImageCVCell>();
};

} // namespace

TEST_F(ImageCVCellTest, TheImageSits8PointsInsideABorderedRoundedArea) {
  EXPECT_EQ(cell->imageView()->frame(), ui::Rect(8, 8, 104, 64));
  EXPECT_EQ(cell->imageView()->superview(), cell) << "on the cell itself, not its content view";
  EXPECT_EQ(cell->imageView()->contentMode, ui::ContentMode::scaleAspectFit);
  const auto& content = *cell->contentView()->layer();
  EXPECT_EQ(content.cornerRadius, 5);
  EXPECT_EQ(content.borderWidth, 1);
  EXPECT_TRUE(content.masksToBounds);
  EXPECT_EQ(cell->accessibilityTraits, ui::AccessibilityTraits::button);
}

TEST_F(ImageCVCellTest, AGivenImageIsGoneAfterReuse) {
  cell->configureWithImage(square(ui::Color::red()));
  EXPECT_TRUE(cell->imageView()->image());
  cell->prepareForReuse();
  EXPECT_FALSE(cell->imageView()->image());
}

TEST_F(ImageCVCellTest, AnEmptyAddressShowsTheDefaultImage) {
  const auto fallback = square(ui::Color::blue());
  cell->configureWithImageUrlString("", fallback);
  advance(1.5);
  ASSERT_TRUE(cell->imageView()->image());
  EXPECT_EQ(cell->imageView()->image()->pngData(), fallback.pngData());
}
