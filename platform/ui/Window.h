// A window: the root of a view hierarchy, with the screen's safe area and the traits its views inherit.
#pragma once

#include "platform/ui/View.h"

#include <string>

namespace ui {

class Window : public View {
public:
  /// A window covering the main screen, with its safe-area insets.
  Window();
  explicit Window(const Rect& frame);
  ~Window() override;
  bool isWindow() const override { return true; }

  /// Traits that override the screen's defaults for every view in the window (for example dark appearance).
  /// The root view controller is told first (`willTransition`) when the window's traits will change.
  void setTraitOverrides(const TraitCollection& traits);
  void setSafeAreaInsets(const EdgeInsets& insets) { setWindowSafeAreaInsets(insets); }

  /// The view receiving keyboard input, if any.
  std::shared_ptr<View> firstResponder() const { return firstResponder_.lock(); }
  /// The view about to become first responder while the previous one resigns (null otherwise).
  View* incomingFirstResponder() const { return incoming_; }

  // Root view controller and visibility (ViewController.h, Application.h).
  static inline const std::string didBecomeVisibleNotification = "UIWindowDidBecomeVisibleNotification";
  static inline const std::string didBecomeKeyNotification = "UIWindowDidBecomeKeyNotification";
  std::shared_ptr<ViewController> rootViewController() const { return rootViewController_; }
  /// Puts the controller's view in the window, filling it; a shown window makes the old root disappear and the
  /// new one appear.
  void setRootViewController(std::shared_ptr<ViewController> controller);
  /// Shows the window, makes it the application's key window and makes its root controller appear; posts
  /// `didBecomeVisibleNotification` (the first time it is shown) and `didBecomeKeyNotification`.
  void makeKeyAndVisible();
  bool isKeyWindow() const;
  bool isVisible() const { return visible_; }
  void layoutSubviews() override;

private:
  friend class View;
  std::weak_ptr<View> firstResponder_;
  View* incoming_ = nullptr;
  std::shared_ptr<ViewController> rootViewController_;
  bool visible_ = false;
};

} // namespace ui
