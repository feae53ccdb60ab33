// The responder chain: a view or a controller, and the responder after it.
#pragma once

namespace ui {

class View;
class ViewController;

/// A link of the responder chain (a view or a view controller); empty at the end of the chain. Main thread only;
/// it does not keep what it points to alive.
class Responder {
public:
  Responder() = default;
  Responder(View* view) : view_(view) {}                             // NOLINT: converts as a base class would
  Responder(ViewController* controller) : controller_(controller) {} // NOLINT

  View* view() const { return view_; }
  ViewController* viewController() const { return controller_; }
  explicit operator bool() const { return view_ || controller_; }
  bool operator==(const Responder&) const = default;

  /// The responder after this one, as nil-targeted actions travel: a controller's root view is followed by its
  /// controller and any other view by its superview; a presented controller (one without a parent) is followed by
  /// the controller that presented it, and any other controller by its view's superview. The application is not
  /// in the chain, so the window's next responder is the empty one.
  Responder next() const;

private:
  View* view_ = nullptr;
  ViewController* controller_ = nullptr;
};

} // namespace ui
