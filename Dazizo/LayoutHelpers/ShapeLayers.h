// Stroked marks drawn in a square of a rectangle's height, centred across it at its top: an arrow to the right
// and an exclamation mark.
#pragma once

#include "platform/ui/Layer.h"

#include <memory>
#include <optional>

namespace dazizo {

/// The square of `rect`'s height, centred horizontally in `rect`, at its top.
ui::Rect topCentredSquare(const ui::Rect& rect);

class RightArrowLayer : public ui::ShapeLayer {
public:
  /// A shaft across the middle and two head strokes; the given colour (none: no stroke), width or 1, round caps,
  /// miter limit 4.
  static std::shared_ptr<RightArrowLayer> make(const ui::Rect& frame, std::optional<ui::Color> strokeColor,
                                               std::optional<ui::Float> lineWidth);
};

class ExclaimationLayer : public ui::ShapeLayer {
public:
  /// A bar down to the centre and a dot 7 to 9 points below it; round caps.
  static std::shared_ptr<ExclaimationLayer> make(const ui::Rect& frame, std::optional<ui::Color> strokeColor,
                                                 std::optional<ui::Float> lineWidth);
};

} // namespace dazizo
