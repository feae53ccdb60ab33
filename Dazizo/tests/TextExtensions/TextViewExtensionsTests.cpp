// Text flowing around views that lie over a text view.
#include "Dazizo/TextExtensions/TextViewExtensions.h"

#include <gtest/gtest.h>

using namespace dazizo;

namespace {

std::vector<ui::Rect> exclusionRects(const ui::TextView& textView) {
  std::vector<ui::Rect> rects;
  for (const auto& path : textView.textContainer().exclusionPaths()) {
    rects.push_back(path.bounds());
  }
  return rects;
}

TEST(ExclusionZonesTest, ViewsAreConvertedAndGrownByTheirPadding) {
  auto card = std::make_shared<ui::View>(ui::Rect{0, 0, 300, 300});
  auto textView = std::make_shared<ui::TextView>();
  textView->setFrame({20, 30, 260, 200});
  auto badge = std::make_shared<ui::View>(ui::Rect{200, 40, 40, 40});
  auto logo = std::make_shared<ui::View>(ui::Rect{30, 50, 20, 20});
  card->addSubview(textView);
  card->addSubview(badge);
  card->addSubview(logo);
  auto loose = std::make_shared<ui::View>(ui::Rect{0, 0, 10, 10}); // in no hierarchy: skipped
  text_view_ext::setExclusionZones(
      *textView, {{badge, ui::EdgeInsets{5, 10, 5, 10}}, {loose, std::nullopt}, {logo, std::nullopt}});
  EXPECT_EQ(exclusionRects(*textView), (std::vector<ui::Rect>{{170, 5, 60, 50}, {10, 20, 20, 20}}));
}

TEST(ExclusionZonesTest, RectanglesAccumulate) {
  auto textView = std::make_shared<ui::TextView>();
  text_view_ext::setExclusionZones(*textView, ui::Rect{0, 0, 10, 10});
  text_view_ext::setExclusionZones(*textView, ui::Rect{0, 0, 10, 10});
  EXPECT_EQ(exclusionRects(*textView), (std::vector<ui::Rect>{{0, 0, 10, 10}, {0, 0, 10, 10}}));
}

} // namespace
