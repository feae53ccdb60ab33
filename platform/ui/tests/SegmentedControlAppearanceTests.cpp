// The segmented control's background and divider images per state, and the frames they set.
#include "platform/ui/GraphicsImageRenderer.h"
#include "platform/ui/Render.h"
#include "platform/ui/ValueControls.h"
#include "platform/ui/Font.h"

#include <gtest/gtest.h>

using namespace ui;

namespace {

Image filled(Size size, const Color& color) {
  return GraphicsImageRenderer(size, {.scale = 1}).image([&](GraphicsContext& context) {
    context.setFillColor(color);
    context.fill(Rect({0, 0}, size));
  });
}

std::uint32_t pixelAt(const Image& image, Float x, Float y) {
  const auto& b = *image.bitmap();
  return b.pixels[static_cast<std::size_t>(static_cast<int>(y) * b.width + static_cast<int>(x))];
}

constexpr std::uint32_t kRed = 0xFFFF0000u, kBlue = 0xFF0000FFu, kGreen = 0xFF00FF00u;

} // namespace

TEST(SegmentedControlAppearance, BackgroundsFollowEachSegmentsStateAndDividersTheirPair) {
  auto control = std::make_shared<SegmentedControl>(std::vector<std::string>{"", "", ""});
  control->setFrame(Rect(0, 0, 304, 32));
  control->setSelectedSegmentIndex(1);
  control->setBackgroundImage(filled({4, 4}, Color::red()), ControlState::normal);
  control->setBackgroundImage(filled({4, 4}, Color::blue()), ControlState::selected);
  control->setDividerImage(filled({2, 32}, Color::green()), ControlState::normal, ControlState::normal);
  // Beside the selected segment: a clear divider, so the background shows through.
  control->setDividerImage(filled({2, 32}, Color::clear()), ControlState::normal, ControlState::selected);
  control->setDividerImage(filled({2, 32}, Color::clear()), ControlState::selected, ControlState::normal);

  // Three equal segments share what the two 2-point dividers leave.
  EXPECT_EQ(control->segmentRect(0), Rect(0, 0, 100, 32));
  EXPECT_EQ(control->segmentRect(1), Rect(102, 0, 100, 32));
  EXPECT_EQ(control->segmentRect(2), Rect(204, 0, 100, 32));
  EXPECT_EQ(control->segmentState(1), ControlState::selected);

  const Image shown = renderImage(*control, 1);
  EXPECT_EQ(pixelAt(shown, 50, 16), kRed);
  EXPECT_EQ(pixelAt(shown, 150, 16), kBlue);
  EXPECT_EQ(pixelAt(shown, 100, 16), kRed); // the clear divider over the normal background

  // Selecting the last segment: no pair with a selected segment is normal/normal, so the green divider shows
  // between the first two.
  control->simulateSelectSegment(2);
  const Image after = renderImage(*control, 1);
  EXPECT_EQ(pixelAt(after, 101, 16), kGreen);
  EXPECT_EQ(pixelAt(after, 250, 16), kBlue);
  EXPECT_EQ(pixelAt(after, 150, 16), kRed);

  // Removing an image falls back to the normal one.
  control->setBackgroundImage(std::nullopt, ControlState::selected);
  EXPECT_FALSE(control->backgroundImage(ControlState::selected));
  EXPECT_EQ(pixelAt(renderImage(*control, 1), 250, 16), kRed);
}

TEST(SegmentedControlAppearance, ADisabledSegmentUsesTheDisabledBackgroundAndDividerWidthsCountInTheSize) {
  SegmentedControl control({"A", "B"});
  const Float standard = control.intrinsicContentSize().width;
  control.setDividerImage(filled({9, 32}, Color::clear()), ControlState::normal, ControlState::normal);
  EXPECT_NEAR(control.intrinsicContentSize().width, standard - 1 + 9, 1); // the 1-point line gave way to 9
  control.setEnabled(false, 1);
  EXPECT_EQ(control.segmentState(1), ControlState::disabled);
  control.setEnabled(false);
  EXPECT_EQ(control.segmentState(0), ControlState::disabled);
}

TEST(SegmentedControlAppearance, TitlesShowOverASubviewSentToTheBack) {
  FontRegistry::registerAppFaces();
  auto control = std::make_shared<SegmentedControl>(std::vector<std::string>{"NSE", "BSE"});
  control->setFrame(Rect(0, 0, 200, 32));
  control->setTitleTextAttributes(TextAttributes{.font = Font::systemFont(17), .foregroundColor = Color::black()},
                                  ControlState::normal);
  control->setSelectedSegmentIndex(0);
  auto pill = std::make_shared<View>(Rect(0, 0, 100, 32));
  pill->setBackgroundColor(Color::red());
  control->addSubview(pill);
  const auto darkPixelsOverSegment0 = [&] {
    const Image shown = renderImage(*control, 1);
    int dark = 0;
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 100; ++x) {
        const std::uint32_t p = pixelAt(shown, x, y);
        dark += ((p >> 16) & 0xFF) < 80 && (p >> 24) == 0xFF;
      }
    }
    return dark;
  };
  EXPECT_EQ(darkPixelsOverSegment0(), 0); // a pill added on top covers the title
  control->sendSubviewToBack(pill.get());
  EXPECT_GT(darkPixelsOverSegment0(), 20); // sent to the back, the title shows over it
  EXPECT_EQ(pixelAt(renderImage(*control, 1), 2, 2), kRed);
}
