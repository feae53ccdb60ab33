// The device screen: 375 × 812 points at scale 3 unless a test sets otherwise.
#pragma once

#include "platform/ui/Geometry.h"

namespace ui {

class Screen {
public:
  static Screen& main();
  Rect bounds() const { return bounds_; }
  Float scale() const { return scale_; }
  /// Unsafe areas of the screen (status bar and home indicator): top 44, bottom 34 by default.
  EdgeInsets safeAreaInsets() const { return safeAreaInsets_; }
  void setBounds(const Rect& r) { bounds_ = r; }
  void setScale(Float s) { scale_ = s; }
  void setSafeAreaInsets(const EdgeInsets& e) { safeAreaInsets_ = e; }
  /// Back to the defaults (tests).
  void reset();

private:
  Rect bounds_{0, 0, 375, 812};
  Float scale_ = 3;
  EdgeInsets safeAreaInsets_{44, 0, 34, 0};
};

} // namespace ui
