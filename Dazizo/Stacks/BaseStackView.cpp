#include "Dazizo/Stacks/BaseStackView.h"

#include "Dazizo/Theme/DuduvUIKit.h"

namespace dazizo {

namespace {
bool accessibleContentSize() {
  return DuduvUIKit::shared()->isPreferredContentSizeInAccessibilityRange();
}
} // namespace

BaseStackView::BaseStackView() : BaseStackView(ui::Rect{}) {}

BaseStackView::BaseStackView(const ui::Rect& frame) {
  setFrame(frame);
  originalAxis_ = axis();
}

void BaseStackView::setAx_V_Axis(bool value) {
  ax_V_Axis_ = value;
  enforcedAccessibilityAxis_ = ui::LayoutAxis::vertical;
}

void BaseStackView::setAx_H_Axis(bool value) {
  ax_H_Axis_ = value;
  enforcedAccessibilityAxis_ = ui::LayoutAxis::horizontal;
}

void BaseStackView::awakeFromNib() {
  if (!enforcedAccessibilityAxis_ || !accessibleContentSize()) {
    return;
  }
  switchAxis(*enforcedAccessibilityAxis_ == ui::LayoutAxis::horizontal ? ui::StackView::Alignment::center
                                                                       : ui::StackView::Alignment::leading);
}

void BaseStackView::layoutSubviews() {
  ui::StackView::layoutSubviews();
  if (!enforcedAccessibilityAxis_ || !accessibleContentSize()) {
    return;
  }
  switchAxis(*enforcedAccessibilityAxis_ == ui::LayoutAxis::horizontal ? horizontalAlignment() : verticalAlignment());
}

void BaseStackView::switchAxis(ui::StackView::Alignment alignment) {
  // Setting the same values again would ask for another layout pass.
  if (axis() != *enforcedAccessibilityAxis_) {
    setAxis(*enforcedAccessibilityAxis_);
  }
  if (this->alignment() != alignment) {
    setAlignment(alignment);
  }
}

} // namespace dazizo
