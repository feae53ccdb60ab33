#include "Dazizo/ScrollContainers/ScrollViewHelpers.h"

namespace dazizo::scroll_ext {

bool hasReachedBottom(const ui::ScrollView& scrollView) {
  const double offset = scrollView.contentOffset().y;
  const double scrollable = scrollView.contentSize().height - scrollView.frame().size.height;
  // 0 ÷ 0 is not a number and compares false; a positive offset over 0 is infinite and compares true.
  return offset / scrollable >= 0.6;
}

bool hasReachedRightEnd(const ui::ScrollView& scrollView) {
  return scrollView.contentSize().width - scrollView.frame().size.width - scrollView.contentOffset().x <= 10;
}

void scrollToBottom(ui::ScrollView& scrollView, bool animated) {
  const ui::Float distance = scrollView.contentSize().height - scrollView.bounds().size.height;
  if (distance > 0) {
    scrollView.setContentOffset(ui::Point{0, distance}, animated);
  }
}

void scrollToTop(ui::ScrollView& scrollView, bool animated) {
  scrollView.setContentOffset(ui::Point{0, 0}, animated);
}

} // namespace dazizo::scroll_ext
