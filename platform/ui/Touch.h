// A finger on the screen, as views and gesture recognisers see it.
#pragma once

#include "platform/ui/Geometry.h"

#include <memory>
#include <vector>

namespace ui {

class View;

enum class TouchPhase { began, moved, stationary, ended, cancelled };

class Touch {
public:
  TouchPhase phase = TouchPhase::began;
  /// Where the finger is and was, in window coordinates.
  Point locationInWindow;
  Point previousLocationInWindow;
  /// Seconds on the foundation clock.
  double timestamp = 0;
  int tapCount = 1;
  /// The view the touch began in (the hit-test result) and that view's root (the window).
  std::weak_ptr<View> view;
  View* window = nullptr;

  /// The location in `view`'s coordinates (window coordinates when null).
  Point location(const View* in) const;
  Point previousLocation(const View* in) const;
};

using TouchSet = std::vector<std::shared_ptr<Touch>>;

} // namespace ui
