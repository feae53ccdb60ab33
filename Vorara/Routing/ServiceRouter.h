// Shows a service flow's screen from anywhere: the flows are opened from screens they do not own, so the router
// finds the key window and its top-most screen itself, then pushes or presents as the caller asks.
#pragma once

#include "platform/ui/ViewController.h"

#include <memory>
#include <variant>

namespace ui {
class NavigationController;
} // namespace ui

namespace vorara {

/// A destination of a service flow: builds the screen to show.
class ControllerNavigable {
public:
  virtual ~ControllerNavigable() = default;
  virtual std::shared_ptr<ui::ViewController> viewControllerToRoute() const = 0;
};

/// Pushed onto a navigation stack (the given one, else the top-most screen's), or presented modally.
class NavigationPresentationStyle {
public:
  struct Push {
    std::shared_ptr<ui::NavigationController> navController;
  };
  struct Present {
    ui::ModalPresentationStyle modalPresentationStyle = ui::ModalPresentationStyle::overFullScreen;
    bool shouldAnimate = true;
    std::shared_ptr<ui::ViewControllerTransitioningDelegate> transitioningDelegate;
  };
  using Value = std::variant<Push, Present>;

  static NavigationPresentationStyle push(std::shared_ptr<ui::NavigationController> navController = nullptr) {
    return NavigationPresentationStyle(Push{std::move(navController)});
  }
  static NavigationPresentationStyle
  present(ui::ModalPresentationStyle modalPresentationStyle = ui::ModalPresentationStyle::overFullScreen,
          bool shouldAnimate = true,
          std::shared_ptr<ui::ViewControllerTransitioningDelegate> transitioningDelegate = nullptr) {
    return NavigationPresentationStyle(
        Present{modalPresentationStyle, shouldAnimate, std::move(transitioningDelegate)});
  }

  const Value& value() const { return value_; }

private:
  explicit NavigationPresentationStyle(Value value) : value_(std::move(value)) {}
  Value value_;
};

/// A router of its own may stand in for this one by declaring its own `route` with the same signature.
class ServiceRouter {
public:
  ServiceRouter() = default;

  /// Shows the destination's screen. Without a key window, or without a screen to show it from, nothing is shown
  /// (a development diagnostic says why) and the caller hears nothing. Pushes are always animated; a presentation
  /// animates as its style says. Main thread only.
  static void route(const ControllerNavigable& destination,
                    const NavigationPresentationStyle& presentationStyle = NavigationPresentationStyle::push());
};

} // namespace vorara
