// The values a layer property can take when it is read, written or animated by key path.
#pragma once

#include "platform/ui/BezierPath.h"
#include "platform/ui/Color.h"
#include "platform/ui/Geometry.h"

#include <variant>
#include <vector>

namespace ui {

/// Scalars (opacity, corner radius, stroke end, rotation angles ...), points, sizes, rectangles, colours,
/// transforms, paths, and lists of numbers (gradient locations) or colours (gradient colours).
using AnimationValue =
    std::variant<Float, Point, Size, Rect, Color, Transform3D, BezierPath, std::vector<Float>, std::vector<Color>>;

} // namespace ui
