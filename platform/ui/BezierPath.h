// Vector paths: lines, arcs, curves, rounded rectangles and ovals. Arcs are kept as cubic curves.
#pragma once

#include "platform/ui/Geometry.h"

#include <vector>

namespace ui {

enum class LineCap { butt, round, square };
enum class LineJoin { miter, round, bevel };

class BezierPath {
public:
  enum class ElementType { moveTo, lineTo, curveTo, closePath };
  struct Element {
    ElementType type;
    Point points[3]; // moveTo/lineTo use [0]; curveTo uses control1, control2, end
  };

  BezierPath() = default;
  static BezierPath rect(const Rect& r);
  static BezierPath oval(const Rect& r);
  static BezierPath roundedRect(const Rect& r, Float cornerRadius);
  /// Rounds only the corners in `corners`, with radii clipped to half the width and height.
  static BezierPath roundedRect(const Rect& r, RectCorner corners, Size cornerRadii);
  static BezierPath arc(Point center, Float radius, Float startAngle, Float endAngle, bool clockwise);

  void moveTo(Point p);
  void addLineTo(Point p);
  void addCurveTo(Point end, Point control1, Point control2);
  void addQuadCurveTo(Point end, Point control);
  /// Angles in radians, 0 pointing right and pi/2 pointing down; `clockwise` on screen (y down).
  /// Starts with a line from the current point to the arc's start (or a move when the path is empty).
  void addArc(Point center, Float radius, Float startAngle, Float endAngle, bool clockwise);
  void close();
  void append(const BezierPath& other);
  void removeAllPoints();
  void apply(const AffineTransform& t);

  bool isEmpty() const { return elements_.empty(); }
  Point currentPoint() const { return current_; }
  /// Bounding box of all points, control points included (empty path: the null rectangle).
  Rect bounds() const;
  const std::vector<Element>& elements() const { return elements_; }

  Float lineWidth = 1;
  LineCap lineCapStyle = LineCap::butt;
  LineJoin lineJoinStyle = LineJoin::miter;
  bool usesEvenOddFillRule = false;

  bool operator==(const BezierPath& o) const;

private:
  std::vector<Element> elements_;
  Point current_;
  Point subpathStart_;
};

} // namespace ui
