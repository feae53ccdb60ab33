// Points, sizes, rectangles, insets and transforms in points (the UI's logical unit).
#pragma once

#include <cstdint>

namespace ui {

using Float = double;

struct Point {
  Float x = 0;
  Float y = 0;
  static constexpr Point zero() { return {}; }
  bool operator==(const Point&) const = default;
};

struct Size {
  Float width = 0;
  Float height = 0;
  static constexpr Size zero() { return {}; }
  bool operator==(const Size&) const = default;
};

struct EdgeInsets {
  Float top = 0;
  Float left = 0;
  Float bottom = 0;
  Float right = 0;
  static constexpr EdgeInsets zero() { return {}; }
  bool operator==(const EdgeInsets&) const = default;
};

/// A rectangle; a negative width or height is normalised by the min/max accessors and the set operations.
struct Rect {
  Point origin;
  Size size;

  constexpr Rect() = default;
  constexpr Rect(Point o, Size s) : origin(o), size(s) {}
  constexpr Rect(Float x, Float y, Float w, Float h) : origin{x, y}, size{w, h} {}
  static constexpr Rect zero() { return {}; }
  /// The null rectangle: the result of intersecting rectangles that do not meet.
  static Rect null();

  Float minX() const;
  Float midX() const;
  Float maxX() const;
  Float minY() const;
  Float midY() const;
  Float maxY() const;
  Float width() const;
  Float height() const;

  bool isNull() const;
  /// True for a null rectangle or one without area.
  bool isEmpty() const;
  Rect standardized() const;
  /// Shrinks by dx on the left and right and dy on the top and bottom (negative values grow).
  Rect insetBy(Float dx, Float dy) const;
  Rect inset(const EdgeInsets& insets) const;
  Rect offsetBy(Float dx, Float dy) const;
  Rect unionWith(const Rect& other) const;
  Rect intersection(const Rect& other) const;
  bool intersects(const Rect& other) const;
  /// Half-open: the max edges are outside.
  bool contains(Point p) const;
  bool contains(const Rect& other) const;
  /// The smallest rectangle with whole-number edges that holds this one.
  Rect integral() const;

  bool operator==(const Rect&) const = default;
};

/// Corner set for rounded rectangles and masked layer corners.
enum class RectCorner : std::uint8_t {
  none = 0,
  topLeft = 1,
  topRight = 2,
  bottomLeft = 4,
  bottomRight = 8,
  allCorners = 15
};
constexpr RectCorner operator|(RectCorner a, RectCorner b) {
  return static_cast<RectCorner>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr RectCorner operator&(RectCorner a, RectCorner b) {
  return static_cast<RectCorner>(static_cast<std::uint8_t>(a) & static_cast<std::uint8_t>(b));
}
constexpr bool contains(RectCorner set, RectCorner c) {
  return (set & c) == c && c != RectCorner::none;
}

/// x' = a·x + c·y + tx, y' = b·x + d·y + ty.
struct AffineTransform {
  Float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static constexpr AffineTransform identity() { return {}; }
  static AffineTransform makeTranslation(Float tx, Float ty);
  static AffineTransform makeScale(Float sx, Float sy);
  /// Radians; positive turns from +x towards +y (clockwise on screen, y pointing down).
  static AffineTransform makeRotation(Float angle);

  /// These apply the new operation before this transform, as the platform's transform functions do.
  AffineTransform translatedBy(Float tx, Float ty) const;
  AffineTransform scaledBy(Float sx, Float sy) const;
  AffineTransform rotatedBy(Float angle) const;
  /// This transform followed by `t2`.
  AffineTransform concatenating(const AffineTransform& t2) const;
  /// The inverse; a singular transform is returned unchanged.
  AffineTransform inverted() const;
  bool isIdentity() const;

  Point apply(Point p) const;
  Size apply(Size s) const;
  /// Bounding box of the transformed rectangle.
  Rect apply(const Rect& r) const;

  bool operator==(const AffineTransform&) const = default;
};

/// A 4x4 homogeneous transform (row vectors, as the platform's layers use). Only what the app needs:
/// identity, scale and translation, and the 2-D part.
struct Transform3D {
  Float m11 = 1, m12 = 0, m13 = 0, m14 = 0;
  Float m21 = 0, m22 = 1, m23 = 0, m24 = 0;
  Float m31 = 0, m32 = 0, m33 = 1, m34 = 0;
  Float m41 = 0, m42 = 0, m43 = 0, m44 = 1;

  static constexpr Transform3D identity() { return {}; }
  static Transform3D makeScale(Float sx, Float sy, Float sz);
  static Transform3D makeTranslation(Float tx, Float ty, Float tz);
  static Transform3D makeAffine(const AffineTransform& t);
  Transform3D scaledBy(Float sx, Float sy, Float sz) const;
  Transform3D concatenating(const Transform3D& other) const;
  bool isIdentity() const;
  bool isAffine() const;
  /// The 2-D part (exact when isAffine()).
  AffineTransform affine() const;

  bool operator==(const Transform3D&) const = default;
};

} // namespace ui
