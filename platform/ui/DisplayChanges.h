// What changed on screen since the last frame: a generation counter and the dirty rectangles of each window.
#pragma once

#include "platform/ui/Geometry.h"

#include <cstdint>
#include <vector>

namespace ui {

class View;

namespace detail {
/// Bumped by every view, layer, text and layout change (read through `DisplayChanges::generation`).
extern std::uint64_t displayGeneration;
} // namespace detail

/// A host draws a new frame when `generation()` moved and redraws the rectangles `takeDirtyRects` returns.
/// Changes that bump the generation without a rectangle (a sublayer that backs no view, a layer field written
/// directly) mean "something changed, place unknown": the host compares the whole frame then. Main thread only.
class DisplayChanges {
public:
  static std::uint64_t generation() { return detail::displayGeneration; }
  static void bump() { ++detail::displayGeneration; }
  /// Records `rect` (in `window`'s coordinates) as changed and bumps the generation.
  static void addDirtyRect(const View& window, const Rect& rect);
  /// The changed rectangles of `window` since the last call (overlapping ones merged, clipped to its bounds),
  /// and forgets them.
  static std::vector<Rect> takeDirtyRects(const View& window);
  /// Drops what is kept for a window that goes away.
  static void forget(const View& window);
};

} // namespace ui
