// Assembling and measuring view hierarchies: subviews with their constraints, descendants of a class, frame
// edges, rotation, circles, class names, plain views of a given size, and fitted heights.
#pragma once

#include "Dazizo/Theme/Colors.h"
#include "platform/ui/View.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace dazizo::view_ext {

/// Adds `subview` as the last subview, then calls `constraintClosure(subview)` once, where the caller installs
/// its constraints. Sets no constraint and leaves `translatesAutoresizingMaskIntoConstraints` alone.
template <class T, class F>
void addSubviewWithConstraints(ui::View& view, const std::shared_ptr<T>& subview, F&& constraintClosure) {
  view.addSubview(subview);
  std::forward<F>(constraintClosure)(subview);
}

/// Adds each view as a subview, in order (each above the ones before it).
void addSubViews(ui::View& view, const std::vector<std::shared_ptr<ui::View>>& subviews);
/// Removes every current subview (helpers other operations attached included), in subview order.
void removeSubviews(ui::View& view);

/// Every descendant of `view` of class T (subclasses count), depth first, each after its own descendants;
/// `view` itself is never included.
template <class T>
std::vector<std::shared_ptr<T>> getAllSubviews(const ui::View& view) {
  std::vector<std::shared_ptr<T>> found;
  for (const auto& subview : view.subviews()) {
    auto nested = getAllSubviews<T>(*subview);
    found.insert(found.end(), nested.begin(), nested.end());
    if (auto match = std::dynamic_pointer_cast<T>(subview)) {
      found.push_back(match);
    }
  }
  return found;
}

/// Moves the frame so its left edge lies at x; size and y stay.
void setLeft(ui::View& view, ui::Float x);
/// Moves the frame so its right edge lies at x; size and y stay.
void setRight(ui::View& view, ui::Float x);
/// Turns the view further by `angle` degrees (rotations add up).
void rotate(ui::View& view, ui::Float angle);
/// Corner radius half the current height, clipping on (a capsule when the view is not square).
void toCircle(ui::View& view);

/// The unqualified class name of a type (for `dazizo::CustomTableViewCell`, "CustomTableViewCell"): the reuse
/// identifier cells are registered under.
std::string unqualifiedName(const std::type_info& type);
template <class T>
std::string name() {
  return unqualifiedName(typeid(T));
}

/// Pins `view`'s four edges to `container`'s (not its safe area) with the insets, at the priority, active.
std::vector<ui::ConstraintPtr> pinEdges(ui::View& view, ui::View& container, const ui::EdgeInsets& insets = {},
                                        ui::LayoutPriority priority = ui::layout_priority::required);
/// A required, active constraint of the view's height (or width) to a constant.
ui::ConstraintPtr setHeight(ui::View& view, ui::Float height);
ui::ConstraintPtr setWidth(ui::View& view, ui::Float width);

/// A new T with the colour as background (none: no background) and, when given, required active constraints of
/// its height and width.
template <class T = ui::View>
std::shared_ptr<T> getView(std::optional<Colors> color, std::optional<ui::Float> height,
                           std::optional<ui::Float> width) {
  auto view = ui::View::make<T>();
  view->setBackgroundColor(color ? std::optional<ui::Color>(color->uiColor()) : std::nullopt);
  if (height) {
    setHeight(*view, *height);
  }
  if (width) {
    setWidth(*view, *width);
  }
  return view;
}

/// Lays the view out, then the compressed height its constraints allow at `width` (0 when they say nothing).
ui::Float heightUsingAutoLayoutFor(ui::View& view, ui::Float width);

/// The height of the first tab bar under the first window's root view, 0 when there is none.
ui::Float tabBarHeight();
/// The height of the first navigation bar found the same way (0 without one) plus the status bar's height.
ui::Float navBarHeight();

} // namespace dazizo::view_ext

namespace dazizo {

/// The size of the application window's root view: the application delegate's window, 0 when it cannot be
/// reached (no delegate, no window, no root controller).
class WidthHeightConstants {
public:
  static ui::Float windowWidth();
  static ui::Float windowHeight();
};

} // namespace dazizo
