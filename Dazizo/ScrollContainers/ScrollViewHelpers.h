// Where a scroll view stands: far enough down to load more, at its right end; and scrolling to either end.
#pragma once

#include "platform/ui/ScrollView.h"

namespace dazizo::scroll_ext {

/// True when the offset is at least 60 % of the scrollable height (offset ÷ (content height − frame height)).
/// Content no taller than the frame: an offset of 0 is false, a positive offset is true.
bool hasReachedBottom(const ui::ScrollView& scrollView);
/// True when at most 10 points of content remain to the right.
bool hasReachedRightEnd(const ui::ScrollView& scrollView);
/// Scrolls to (0, content height − bounds height) when that is positive; insets are not counted.
void scrollToBottom(ui::ScrollView& scrollView, bool animated);
/// Scrolls to (0, 0); the top inset is not counted.
void scrollToTop(ui::ScrollView& scrollView, bool animated);

} // namespace dazizo::scroll_ext
