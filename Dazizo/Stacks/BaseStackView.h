// The kit's base stack view: at accessibility text sizes it can switch to an axis chosen for that case, set by
// the interface-file attributes `ax_V_Axis` and `ax_H_Axis`.
#pragma once

#include "platform/ui/StackView.h"

#include <optional>
#include <string>

namespace dazizo {

class BaseStackView : public ui::StackView {
public:
  /// A zero frame; axis, alignment, distribution and spacing keep the platform's defaults.
  BaseStackView();
  explicit BaseStackView(const ui::Rect& frame);

  bool ax_V_Axis() const { return ax_V_Axis_; }
  /// Any assignment, true or false, makes vertical the axis at accessibility sizes.
  void setAx_V_Axis(bool value);
  bool ax_H_Axis() const { return ax_H_Axis_; }
  /// Any assignment, true or false, makes horizontal the axis at accessibility sizes.
  void setAx_H_Axis(bool value);

  /// The alignment a switch to the vertical (horizontal) axis applies at layout.
  virtual ui::StackView::Alignment verticalAlignment() const { return verticalAlignment_; }
  virtual void setVerticalAlignment(ui::StackView::Alignment alignment) { verticalAlignment_ = alignment; }
  virtual ui::StackView::Alignment horizontalAlignment() const { return horizontalAlignment_; }
  virtual void setHorizontalAlignment(ui::StackView::Alignment alignment) { horizontalAlignment_ = alignment; }

  /// Interface files set "ax_V_Axis" and "ax_H_Axis" (flags).
  bool setInterfaceAttribute(const std::string& key, const ui::InterfaceAttribute& value) override;
  /// After an interface file is read: at an accessibility size, the enforced axis with centre (horizontal) or
  /// leading (vertical) alignment.
  void awakeFromNib() override;
  /// After the stack's layout: at an accessibility size, the enforced axis with the alignment chosen for it.
  void layoutSubviews() override;

private:
  void switchAxis(ui::StackView::Alignment alignment);

  std::optional<ui::LayoutAxis> originalAxis_;
  bool ax_V_Axis_ = false;
  bool ax_H_Axis_ = false;
  ui::StackView::Alignment verticalAlignment_ = ui::StackView::Alignment::leading;
  ui::StackView::Alignment horizontalAlignment_ = ui::StackView::Alignment::center;
  std::optional<ui::LayoutAxis> enforcedAccessibilityAxis_;
};

} // namespace dazizo
