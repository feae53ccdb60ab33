// Initials avatars, one-colour and bordered images, outsets and haptic taps.
#include "Dazizo/ImageExtensions/ImageExtensions.h"
#include "platform/device/Haptics.h"
#include "platform/foundation/Clock.h"
#include "platform/ui/Window.h"

#include <gtest/gtest.h>

using namespace dazizo;

namespace {

const Font kFont = Font::mf(MFFont::muliBold, ZMFontSizes::fontSize16);

/// The pixel at (x, y) in pixels, as 0xAARRGGBB.
std::uint32_t pixel(const ui::Image& image, int x, int y) {
  const auto& bitmap = *image.bitmap();
  return bitmap.pixels[static_cast<std::size_t>(y * bitmap.width + x)];
}

bool fullyTransparent(const ui::Image& image) {
  for (std::uint32_t p : image.bitmap()->pixels) {
    if ((p >> 24) != 0) {
      return false;
    }
  }
  return true;
}

std::shared_ptr<ui::ImageView> imageViewOf(ui::Size size) {
  auto view = std::make_shared<ui::ImageView>();
  view->setFrame({{0, 0}, size});
  return view;
}

TEST(SetInitialsTest, EmptyNameChangesNothing) {
  auto view = imageViewOf({40, 40});
  image_view_ext::setInitials(*view, "", ui::Color::red(), {40, 40}, kFont);
  EXPECT_EQ(view->backgroundColor(), std::nullopt);
  EXPECT_EQ(view->image(), std::nullopt);
}

TEST(SetInitialsTest, DrawingSizeComesFromTheArgumentOrTheBounds) {
  struct Case {
    const char* name;
    ui::Size bounds;
    ui::Size size;
    std::optional<ui::Size> image;
  };
  const std::vector<Case> cases{
      {"given size", {40, 40}, {30, 30}, ui::Size{30, 30}},
      {"zero size takes the bounds", {40, 40}, {0, 0}, ui::Size{40, 40}},
      {"zero size on a zero view draws nothing", {0, 0}, {0, 0}, std::nullopt},
      {"a size without area draws nothing", {40, 40}, {38, 0}, std::nullopt},
  };
  for (const Case& c : cases) {
    auto view = imageViewOf(c.bounds);
    image_view_ext::setInitials(*view, "anita rao", ui::Color::red(), c.size, kFont);
    EXPECT_TRUE(view->backgroundColor().has_value()) << c.name;
    ASSERT_EQ(view->image().has_value(), c.image.has_value()) << c.name;
    if (c.image) {
      EXPECT_EQ(view->image()->size(), *c.image) << c.name;
    }
  }
}

TEST(SetInitialsTest, NameOfSpacesGivesAnImageWithoutLetters) {
  auto blank = imageViewOf({40, 40});
  image_view_ext::setInitials(*blank, "   ", ui::Color::red(), {40, 40}, kFont);
  auto lettered = imageViewOf({40, 40});
  image_view_ext::setInitials(*lettered, "anita rao", ui::Color::red(), {40, 40}, kFont);
  ASSERT_TRUE(blank->image() && lettered->image());
  EXPECT_TRUE(fullyTransparent(*blank->image()));
  EXPECT_FALSE(fullyTransparent(*lettered->image()));
}

TEST(RectImagesTest, ColouredAndBorderedImages) {
  const ui::Image filled = rect_ext::getColoredImage({50, 50, 20, 10}, ui::Color::red());
  EXPECT_EQ(filled.size(), (ui::Size{20, 10}));
  EXPECT_EQ(filled.scale(), 1);
  EXPECT_EQ(pixel(filled, 10, 5), 0xFFFF0000u);
  EXPECT_FALSE(rect_ext::getColoredImage({0, 0, 0, 10}, ui::Color::red()).hasPixels());

  const ui::Image framed = rect_ext::getImageWithColoredBorder({0, 0, 100, 100}, ui::Color::blue());
  EXPECT_EQ(pixel(framed, 10, 50), 0xFF0000FFu);
  EXPECT_EQ(pixel(framed, 50, 50) >> 24, 0u);
}

TEST(RectImagesTest, Outset) {
  EXPECT_EQ(rect_ext::outset({10, 10, 100, 50}, ui::EdgeInsets{5, 10, 5, 10}), (ui::Rect{0, 5, 120, 60}));
  EXPECT_EQ(rect_ext::outset({10, 10, 100, 50}, std::nullopt), (ui::Rect{10, 10, 100, 50}));
  EXPECT_EQ(rect_ext::outset({110, 60, -100, -50}, ui::EdgeInsets{}), (ui::Rect{10, 10, 100, 50}));
}

TEST(HapticTapTest, OneLightImpactPerTapHoweverOftenItIsAdded) {
  foundation::ScopedVirtualClock clock;
  auto window = std::make_shared<ui::Window>();
  auto target = std::make_shared<ui::View>(ui::Rect{0, 0, 100, 100});
  window->addSubview(target);
  int screenActions = 0;
  auto tap = std::make_shared<ui::TapGestureRecognizer>([&](ui::GestureRecognizer&) { ++screenActions; });
  target->addGestureRecognizer(tap);
  tap_ext::addHaptic(*tap);
  tap_ext::addHaptic(*tap);
  device::HapticsRecorder::shared().clear();
  ui::TouchSimulator touches{*window};
  touches.tap({50, 50});
  const auto played = device::HapticsRecorder::shared().played();
  ASSERT_EQ(played.size(), 1u);
  EXPECT_EQ(played.front().style, device::ImpactFeedbackStyle::light);
  EXPECT_EQ(screenActions, 1);
}

} // namespace
