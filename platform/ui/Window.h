// A window: the root of a view hierarchy, with the screen's safe area and the traits its views inherit.
#pragma once

#include "platform/ui/View.h"

namespace ui {

class Window : public View {
public:
  /// A window covering the main screen, with its safe-area insets.
  Window();
  explicit Window(const Rect& frame);
  bool isWindow() const override { return true; }

  /// Traits that override the screen's defaults for every view in the window (for example dark appearance).
  void setTraitOverrides(const TraitCollection& traits) { setRootTraits(traits); }
  void setSafeAreaInsets(const EdgeInsets& insets) { setWindowSafeAreaInsets(insets); }

  /// The view receiving keyboard input, if any.
  std::shared_ptr<View> firstResponder() const { return firstResponder_.lock(); }
  /// The view about to become first responder while the previous one resigns (null otherwise).
  View* incomingFirstResponder() const { return incoming_; }

private:
  friend class View;
  std::weak_ptr<View> firstResponder_;
  View* incoming_ = nullptr;
};

} // namespace ui
