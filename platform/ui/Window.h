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
};

} // namespace ui
