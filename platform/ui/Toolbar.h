// The toolbar: a row of bar button items (system Done/Cancel/spaces, titles, images, custom views).
#pragma once

#include "platform/ui/Button.h"
#include "platform/ui/NavigationBar.h"

namespace ui {

/// Toolbars show the same bar button items as navigation bars (NavigationBar.h).
class Toolbar : public View {
public:
  static constexpr Float kStandardHeight = 44;
  Toolbar();
  explicit Toolbar(const Rect& frame);

  const std::vector<std::shared_ptr<BarButtonItem>>& items() const { return items_; }
  void setItems(std::vector<std::shared_ptr<BarButtonItem>> items, bool animated = false);
  std::optional<Color> barTintColor;
  bool isTranslucent = true;
  /// Item frames in the toolbar, after layout (spaces included; their views are not shown).
  std::vector<Rect> itemFrames() const;
  /// The view standing for an item (a button, or its custom view).
  std::shared_ptr<View> viewForItem(const BarButtonItem& item) const;

  /// Keeps the width, takes the standard height.
  Size sizeThatFits(Size size) const override {
    return {size.width > 0 ? size.width : bounds().width(), kStandardHeight};
  }
  Size intrinsicContentSize() const override { return {kNoIntrinsicMetric, kStandardHeight}; }
  void layoutSubviews() override;

private:
  std::vector<std::shared_ptr<BarButtonItem>> items_;
  std::vector<std::shared_ptr<View>> views_;
  std::vector<Rect> frames_;
};

} // namespace ui
