#include "platform/ui/BezierPath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ui {

namespace {
constexpr Float kPi = std::numbers::pi;
}

bool BezierPath::operator==(const BezierPath& o) const {
  if (elements_.size() != o.elements_.size()) {
    return false;
  }
  for (std::size_t i = 0; i < elements_.size(); ++i) {
    const Element &a = elements_[i], &b = o.elements_[i];
    if (a.type != b.type || a.points[0] != b.points[0] || a.points[1] != b.points[1] || a.points[2] != b.points[2]) {
      return false;
    }
  }
  return lineWidth == o.lineWidth && lineCapStyle == o.lineCapStyle && lineJoinStyle == o.lineJoinStyle;
}

void BezierPath::moveTo(Point p) {
  elements_.push_back({ElementType::moveTo, {p, {}, {}}});
  current_ = subpathStart_ = p;
}

void BezierPath::addLineTo(Point p) {
  if (elements_.empty()) {
    moveTo(p);
    return;
  }
  elements_.push_back({ElementType::lineTo, {p, {}, {}}});
  current_ = p;
}

void BezierPath::addCurveTo(Point end, Point c1, Point c2) {
  if (elements_.empty()) {
    moveTo(current_);
  }
  elements_.push_back({ElementType::curveTo, {c1, c2, end}});
  current_ = end;
}

void BezierPath::addQuadCurveTo(Point end, Point c) {
  const Point p0 = current_;
  const Point c1{p0.x + 2.0 / 3.0 * (c.x - p0.x), p0.y + 2.0 / 3.0 * (c.y - p0.y)};
  const Point c2{end.x + 2.0 / 3.0 * (c.x - end.x), end.y + 2.0 / 3.0 * (c.y - end.y)};
  addCurveTo(end, c1, c2);
}

void BezierPath::addArc(Point center, Float radius, Float start, Float end, bool clockwise) {
  const Point first{center.x + radius * std::cos(start), center.y + radius * std::sin(start)};
  if (elements_.empty()) {
    moveTo(first);
  } else if (std::hypot(first.x - current_.x, first.y - current_.y) > 1e-9) {
    addLineTo(first);
  }
  // Sweep: clockwise on screen means increasing angle with y pointing down.
  Float sweep = end - start;
  if (clockwise) {
    if (sweep < 0) {
      sweep = std::fmod(sweep, 2 * kPi) + 2 * kPi;
    }
    sweep = std::min(sweep, 2 * kPi);
  } else {
    if (sweep > 0) {
      sweep = std::fmod(sweep, 2 * kPi) - 2 * kPi;
    }
    sweep = std::max(sweep, -2 * kPi);
  }
  const int segments = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / (kPi / 2) - 1e-9)));
  const Float step = sweep / segments;
  const Float k = 4.0 / 3.0 * std::tan(step / 4);
  Float a0 = start;
  for (int i = 0; i < segments; ++i) {
    const Float a1 = a0 + step;
    const Point p0{center.x + radius * std::cos(a0), center.y + radius * std::sin(a0)};
    const Point p1{center.x + radius * std::cos(a1), center.y + radius * std::sin(a1)};
    const Point c1{p0.x - k * radius * std::sin(a0), p0.y + k * radius * std::cos(a0)};
    const Point c2{p1.x + k * radius * std::sin(a1), p1.y - k * radius * std::cos(a1)};
    addCurveTo(p1, c1, c2);
    a0 = a1;
  }
}

void BezierPath::close() {
  if (elements_.empty()) {
    return;
  }
  elements_.push_back({ElementType::closePath, {}});
  current_ = subpathStart_;
}

void BezierPath::append(const BezierPath& other) {
  elements_.insert(elements_.end(), other.elements_.begin(), other.elements_.end());
  current_ = other.current_;
  subpathStart_ = other.subpathStart_;
}

void BezierPath::removeAllPoints() {
  elements_.clear();
  current_ = subpathStart_ = Point{};
}

void BezierPath::apply(const AffineTransform& t) {
  for (Element& e : elements_) {
    for (Point& p : e.points) {
      p = t.apply(p);
    }
  }
  current_ = t.apply(current_);
  subpathStart_ = t.apply(subpathStart_);
}

Rect BezierPath::bounds() const {
  bool any = false;
  Float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  auto add = [&](Point p) {
    if (!any) {
      x0 = x1 = p.x;
      y0 = y1 = p.y;
      any = true;
    }
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  };
  for (const Element& e : elements_) {
    switch (e.type) {
    case ElementType::moveTo:
    case ElementType::lineTo:
      add(e.points[0]);
      break;
    case ElementType::curveTo:
      add(e.points[0]);
      add(e.points[1]);
      add(e.points[2]);
      break;
    case ElementType::closePath:
      break;
    }
  }
  return any ? Rect(x0, y0, x1 - x0, y1 - y0) : Rect::null();
}

BezierPath BezierPath::rect(const Rect& r) {
  BezierPath p;
  const Rect s = r.standardized();
  p.moveTo({s.minX(), s.minY()});
  p.addLineTo({s.maxX(), s.minY()});
  p.addLineTo({s.maxX(), s.maxY()});
  p.addLineTo({s.minX(), s.maxY()});
  p.close();
  return p;
}

BezierPath BezierPath::oval(const Rect& r) {
  BezierPath p;
  const Rect s = r.standardized();
  if (s.isEmpty()) {
    return p;
  }
  // A unit circle scaled to the rectangle.
  BezierPath circle;
  circle.addArc({0, 0}, 1, 0, 2 * kPi, true);
  circle.close();
  circle.apply(AffineTransform::makeScale(s.width() / 2, s.height() / 2)
                   .concatenating(AffineTransform::makeTranslation(s.midX(), s.midY())));
  return circle;
}

BezierPath BezierPath::roundedRect(const Rect& r, Float radius) {
  return roundedRect(r, RectCorner::allCorners, {radius, radius});
}

BezierPath BezierPath::roundedRect(const Rect& r, RectCorner corners, Size radii) {
  const Rect s = r.standardized();
  const Float rx = std::clamp(radii.width, 0.0, s.width() / 2);
  const Float ry = std::clamp(radii.height, 0.0, s.height() / 2);
  if (rx <= 0 || ry <= 0 || corners == RectCorner::none) {
    return rect(s);
  }
  const Float k = 0.5522847498307936; // cubic approximation of a quarter ellipse
  BezierPath p;
  const Float x0 = s.minX(), y0 = s.minY(), x1 = s.maxX(), y1 = s.maxY();
  const bool tl = contains(corners, RectCorner::topLeft), tr = contains(corners, RectCorner::topRight);
  const bool bl = contains(corners, RectCorner::bottomLeft), br = contains(corners, RectCorner::bottomRight);
  p.moveTo({tl ? x0 + rx : x0, y0});
  if (tr) {
    p.addLineTo({x1 - rx, y0});
    p.addCurveTo({x1, y0 + ry}, {x1 - rx + k * rx, y0}, {x1, y0 + ry - k * ry});
  } else {
    p.addLineTo({x1, y0});
  }
  if (br) {
    p.addLineTo({x1, y1 - ry});
    p.addCurveTo({x1 - rx, y1}, {x1, y1 - ry + k * ry}, {x1 - rx + k * rx, y1});
  } else {
    p.addLineTo({x1, y1});
  }
  if (bl) {
    p.addLineTo({x0 + rx, y1});
    p.addCurveTo({x0, y1 - ry}, {x0 + rx - k * rx, y1}, {x0, y1 - ry + k * ry});
  } else {
    p.addLineTo({x0, y1});
  }
  if (tl) {
    p.addLineTo({x0, y0 + ry});
    p.addCurveTo({x0 + rx, y0}, {x0, y0 + ry - k * ry}, {x0 + rx - k * rx, y0});
  } else {
    p.addLineTo({x0, y0});
  }
  p.close();
  return p;
}

BezierPath BezierPath::arc(Point center, Float radius, Float startAngle, Float endAngle, bool clockwise) {
  BezierPath p;
  p.addArc(center, radius, startAngle, endAngle, clockwise);
  return p;
}

} // namespace ui
