#include "Dazizo/Extensions/UIWindowExtensions.h"

#include "platform/ui/NavigationController.h"
#include "platform/ui/TabBarController.h"
#include "platform/ui/Window.h"

#include <cstdio>
#include <string_view>

namespace dazizo::ui_window {

namespace {

// A configuration fault a developer must see; release builds stay silent and the caller goes on.
void developmentDiagnostic([[maybe_unused]] std::string_view message) {
#ifndef NDEBUG
  std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
#endif
}

// Navigation stacks resolve to their last controller (not the one they report as visible), tab bars to their
// selected tab, recursively; anything else to itself.
std::shared_ptr<ui::ViewController> resolve(const std::shared_ptr<ui::ViewController>& controller) {
  if (!controller)
    return nullptr;
  if (auto* navigation = dynamic_cast<ui::NavigationController*>(controller.get())) {
    const auto& stack = navigation->viewControllers();
    return stack.empty() ? nullptr : resolve(stack.back());
  }
  if (auto* tabBar = dynamic_cast<ui::TabBarController*>(controller.get()))
    return resolve(tabBar->selectedViewController());
  return controller;
}

// A presentation belongs to the outermost container of the screen that asked for it; a screen inside that
// container is looking at it too.
std::shared_ptr<ui::ViewController> presentedBy(const std::shared_ptr<ui::ViewController>& controller) {
  for (auto c = controller; c; c = c->parent()) {
    if (auto presented = c->presentedViewController())
      return presented;
  }
  return nullptr;
}

} // namespace

std::shared_ptr<ui::ViewController> topMostViewController(const ui::Window& window) {
  auto current = window.rootViewController();
  if (!current) {
    developmentDiagnostic("☠️ App must have a Root ViewController");
    return nullptr;
  }
  // The presented test is made on the root and on each resolved presented controller.
  while (auto presented = presentedBy(current)) {
    current = resolve(presented);
    if (!current) {
      developmentDiagnostic("☠️ App must have a Visible ViewController");
      return nullptr;
    }
  }
  return resolve(current);
}

} // namespace dazizo::ui_window
