#include "Dazizo/Stacks/BaseStackView.h"

#include "Dazizo/Theme/DuduvUIKit.h"

#include <variant>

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

bool BaseStackView::setInterfaceAttribute(const std::string& key, const ui::InterfaceAttribute& value) {
  const bool* flag = std::get_if<bool>(&value);
  if (flag && key == "ax_V_Axis") {
    setAx_V_Axis(*flag);
    return true;
  }
  if (flag && key == "ax_H_Axis") {
    setAx_H_Axis(*flag);
    return true;
  }
  return ui::StackView::setInterfaceAttribute(key, value);
}

void BaseStackView::awakeFromNib() {
  ui::StackView::awakeFromNib();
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
