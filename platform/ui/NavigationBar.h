// Bar button items, navigation items and the navigation bar that shows them.
#pragma once

#include "platform/ui/Image.h"
#include "platform/ui/View.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {

class BarButtonItem {
public:
  enum class Style { plain, done };
  enum class SystemItem { done, cancel, edit, save, add, flexibleSpace, fixedSpace, close };
  using Action = std::function<void(BarButtonItem&)>;

  BarButtonItem() = default;
  BarButtonItem(std::string title, Style style, Action action = {})
      : title(std::move(title)), style(style), action(std::move(action)) {}
  BarButtonItem(Image image, Style style, Action action = {})
      : image(std::move(image)), style(style), action(std::move(action)) {}
  BarButtonItem(SystemItem item, Action action = {});
  explicit BarButtonItem(std::shared_ptr<View> customView) : customView(std::move(customView)) {}

  template <class... Args>
  static std::shared_ptr<BarButtonItem> make(Args&&... args) {
    return std::make_shared<BarButtonItem>(std::forward<Args>(args)...);
  }

  std::string title;
  std::optional<Image> image;
  std::shared_ptr<View> customView;
  Style style = Style::plain;
  std::optional<SystemItem> systemItem;
  Float width = 0;
  bool isEnabled = true;
  std::optional<Color> tintColor;
  int tag = 0;
  Action action;

  /// Without an action: the name of the action sent up the responder chain (from the first responder).
  std::string actionName;

  /// Handlers told after the action of every tap (the reactive tap stream); `identity` removes them.
  void addTapHandler(const void* identity, Action handler);
  void removeTapHandler(const void* identity);

  /// What a tap does: runs the action and the tap handlers when the item is enabled, or, with neither, sends
  /// `actionName` up the responder chain from `firstResponder`; false when nothing handled it.
  bool sendAction(View* firstResponder = nullptr);

private:
  std::vector<std::pair<const void*, Action>> tapHandlers_;
};

class NavigationItem {
public:
  NavigationItem() = default;
  explicit NavigationItem(std::string title) : title(std::move(title)) {}

  std::string title;
  std::shared_ptr<View> titleView;
  std::string prompt;
  std::vector<std::shared_ptr<BarButtonItem>> leftBarButtonItems;
  std::vector<std::shared_ptr<BarButtonItem>> rightBarButtonItems;
  /// The item shown as the back button of the next screen.
  std::shared_ptr<BarButtonItem> backBarButtonItem;
  std::optional<std::string> backButtonTitle;
  bool hidesBackButton = false;
  bool leftItemsSupplementBackButton = false;

  std::shared_ptr<BarButtonItem> leftBarButtonItem() const;
  std::shared_ptr<BarButtonItem> rightBarButtonItem() const;
  void setLeftBarButtonItem(std::shared_ptr<BarButtonItem> item);
  void setRightBarButtonItem(std::shared_ptr<BarButtonItem> item);
};

/// The bar at the top of a navigation controller: 44 points high below the status bar.
class NavigationBar : public View {
public:
  static constexpr Float kHeight = 44;

  const std::vector<std::shared_ptr<NavigationItem>>& items() const { return items_; }
  void setItems(std::vector<std::shared_ptr<NavigationItem>> items, bool animated = false);
  std::shared_ptr<NavigationItem> topItem() const { return items_.empty() ? nullptr : items_.back(); }
  std::shared_ptr<NavigationItem> backItem() const { return items_.size() < 2 ? nullptr : items_[items_.size() - 2]; }
  /// The back button's title under the top item: the back item's back button or back title, else its title,
  /// else "Back"; none on the root item or when the top item hides it.
  std::optional<std::string> backButtonTitle() const;

  std::optional<Color> barTintColor;
  bool isTranslucent = true;
  bool prefersLargeTitles = false;
  /// Hides the hairline under the bar.
  bool hidesShadow = false;
  std::optional<Image> shadowImage;
  std::optional<Image> backIndicatorImage;

  Size intrinsicContentSize() const override { return {kNoIntrinsicMetric, kHeight}; }

private:
  std::vector<std::shared_ptr<NavigationItem>> items_;
};

} // namespace ui
