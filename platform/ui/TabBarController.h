// A tab bar controller: one child shown at a time, chosen from a tab bar of items with badges.
#pragma once

#include "platform/ui/Image.h"
#include "platform/ui/ViewController.h"

#include <optional>
#include <string>

namespace ui {

class TabBarItem {
public:
  TabBarItem() = default;
  TabBarItem(std::string title, std::optional<Image> image = std::nullopt, int tag = 0)
      : title(std::move(title)), image(std::move(image)), tag(tag) {}

  std::string title;
  std::optional<Image> image;
  std::optional<Image> selectedImage;
  int tag = 0;
  /// Shown on the item when set (an empty string shows a dot).
  std::optional<std::string> badgeValue;
  std::optional<Color> badgeColor;
  bool isEnabled = true;
};

/// The bar at the bottom of a tab bar controller: 49 points plus the window's bottom safe area.
class TabBar : public View {
public:
  static constexpr Float kHeight = 49;

  const std::vector<std::shared_ptr<TabBarItem>>& items() const { return items_; }
  void setItems(std::vector<std::shared_ptr<TabBarItem>> items);
  std::shared_ptr<TabBarItem> selectedItem() const { return selected_.lock(); }
  void setSelectedItem(const std::shared_ptr<TabBarItem>& item) { selected_ = item; }

  std::optional<Color> barTintColor;
  std::optional<Color> unselectedItemTintColor;
  bool isTranslucent = true;

private:
  std::vector<std::shared_ptr<TabBarItem>> items_;
  std::weak_ptr<TabBarItem> selected_;
};

class TabBarController;

class TabBarControllerDelegate {
public:
  virtual ~TabBarControllerDelegate() = default;
  virtual bool shouldSelect(TabBarController& /*tabBarController*/, ViewController& /*viewController*/) { return true; }
  virtual void didSelect(TabBarController& /*tabBarController*/, ViewController& /*viewController*/) {}
};

class TabBarController : public ViewController {
public:
  static constexpr std::size_t kNoSelection = static_cast<std::size_t>(-1);

  const std::vector<std::shared_ptr<ViewController>>& viewControllers() const { return controllers_; }
  /// Selects the first controller when none (or one no longer present) was selected.
  void setViewControllers(std::vector<std::shared_ptr<ViewController>> controllers, bool animated = false);
  std::size_t selectedIndex() const { return selected_; }
  /// Programmatic selection: the delegate is not asked or told. An index out of range is ignored.
  void setSelectedIndex(std::size_t index);
  std::shared_ptr<ViewController> selectedViewController() const;
  void setSelectedViewController(const ViewController* controller);
  /// A tap on the tab bar item at `index`: asks `shouldSelect`, selects, then tells `didSelect` (also when the
  /// tab was already selected). False when refused or out of range.
  bool selectItemAsUser(std::size_t index);

  const std::shared_ptr<TabBar>& tabBar();
  std::weak_ptr<TabBarControllerDelegate> delegate;

  void loadView() override;
  void viewDidLayoutSubviews() override;

private:
  void show(std::size_t index);
  void placeBar();
  std::vector<std::shared_ptr<ViewController>> controllers_;
  std::size_t selected_ = kNoSelection;
  std::shared_ptr<TabBar> bar_;
};

} // namespace ui
