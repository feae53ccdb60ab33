// Bar button items (system, titled, image or custom-view items with target-action) and the toolbar that shows them.
#pragma once

#include "platform/ui/Button.h"

#include <functional>

namespace ui {

enum class BarButtonSystemItem {
  done,
  cancel,
  edit,
  save,
  add,
  flexibleSpace,
  fixedSpace,
  compose,
  reply,
  action,
  organize,
  bookmarks,
  search,
  refresh,
  stop,
  camera,
  trash,
  play,
  pause,
  rewind,
  fastForward,
  undo,
  redo,
  close
};
enum class BarButtonItemStyle { plain, done };

class BarButtonItem : public std::enable_shared_from_this<BarButtonItem> {
public:
  using Action = std::function<void(BarButtonItem&)>;

  /// A system item: Done and Cancel carry their titles ("Done" in the bold done style), spaces show nothing.
  explicit BarButtonItem(BarButtonSystemItem item, Action action = {});
  BarButtonItem(std::string title, BarButtonItemStyle style, Action action = {});
  BarButtonItem(Image image, BarButtonItemStyle style, Action action = {});
  /// An item that shows a view of its own.
  explicit BarButtonItem(std::shared_ptr<View> customView);

  std::optional<BarButtonSystemItem> systemItem() const { return systemItem_; }
  std::optional<std::string> title;
  std::optional<Image> image;
  BarButtonItemStyle style = BarButtonItemStyle::plain;
  std::optional<Color> tintColor;
  bool isEnabled = true;
  /// For fixed spaces.
  Float width = 0;
  std::shared_ptr<View> customView;
  int tag = 0;

  /// The target's identity (null: the action travels the responder chain) and the action.
  const void* target = nullptr;
  Action action;
  /// The action's name, sent up the responder chain when there is no target and no closure.
  std::string actionName;

  bool isSpace() const;
  /// A tap: runs the action (when enabled); without a target or closure, sends `actionName` up the responder
  /// chain from the key window's first responder (`firstResponder`). Returns whether something handled it.
  bool simulateTap(View* firstResponder = nullptr);

private:
  std::optional<BarButtonSystemItem> systemItem_;
};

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
