// What a window shows on top: navigators and services present over it from screens they do not own.
#pragma once

#include <memory>

namespace ui {
class ViewController;
class Window;
} // namespace ui

namespace dazizo::ui_window {

/// The controller the user is looking at: from the root, follow presented controllers to the end of the chain,
/// looking into navigation stacks (their last controller) and tab bars (their selected tab) at every level.
/// None when the window has no root, or when a stack is empty or a tab bar has no selected tab; the first two
/// cases are reported as development diagnostics.
std::shared_ptr<ui::ViewController> topMostViewController(const ui::Window& window);

} // namespace dazizo::ui_window
