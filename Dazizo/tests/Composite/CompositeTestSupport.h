// What the composite view tests share: a window to lay views out in and colour comparison by resolved hex.
#pragma once

#include "Dazizo/Theme/Colors.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/Window.h"

#include <memory>
#include <optional>
#include <string>

namespace dazizo::testing {

inline std::string hex(const std::optional<ui::Color>& color) {
  return color ? color->resolvedColor({}).hexString() : "none";
}
inline std::string hex(Colors color) {
  return hex(color.uiColor());
}

/// Puts `view` into a window at (x, y) with the given width (and height, when given), then lays out.
template <class V>
std::shared_ptr<V> placed(const std::shared_ptr<ui::Window>& window, std::shared_ptr<V> view, ui::Float width,
                          std::optional<ui::Float> height = std::nullopt, ui::Point at = {10, 100}) {
  window->addSubview(view);
  view->setTranslatesAutoresizingMaskIntoConstraints(false);
  ui::LayoutConstraint::activate({view->leadingAnchor().constraint(window->leadingAnchor(), at.x),
                                  view->topAnchor().constraint(window->topAnchor(), at.y),
                                  view->widthAnchor().constraintEqualToConstant(width)});
  if (height) {
    view->heightAnchor().constraintEqualToConstant(*height)->setActive(true);
  }
  window->layoutIfNeeded();
  return view;
}

/// Runs what the main queue holds, then lays the window out again.
inline void settle(const std::shared_ptr<ui::Window>& window) {
  foundation::RunLoop::main().drain();
  window->layoutIfNeeded();
}

} // namespace dazizo::testing
