// The four corners of a rectangle, as the kit names them when it rounds some of a view's corners.
#pragma once

#include "platform/ui/Geometry.h"

#include <array>

namespace dazizo {

enum class ZMRectCorners { bottomLeft, bottomRight, topLeft, topRight };

namespace rect_corners {

inline constexpr std::array<ZMRectCorners, 4> allCases{ZMRectCorners::bottomLeft, ZMRectCorners::bottomRight,
                                                       ZMRectCorners::topLeft, ZMRectCorners::topRight};

/// The layer's corner mask of the corner (bottom-left 4, bottom-right 8, top-left 1, top-right 2).
constexpr ui::RectCorner getCornerMask(ZMRectCorners corner) {
  switch (corner) {
  case ZMRectCorners::bottomLeft:
    return ui::RectCorner::bottomLeft;
  case ZMRectCorners::bottomRight:
    return ui::RectCorner::bottomRight;
  case ZMRectCorners::topLeft:
    return ui::RectCorner::topLeft;
  case ZMRectCorners::topRight:
    return ui::RectCorner::topRight;
  }
  return ui::RectCorner::none;
}

/// The path corner of the same name; the values are those of the layer's mask.
constexpr ui::RectCorner getRectCorner(ZMRectCorners corner) {
  return getCornerMask(corner);
}

} // namespace rect_corners

} // namespace dazizo
