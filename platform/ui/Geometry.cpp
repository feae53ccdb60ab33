#include "platform/ui/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ui {

Rect Rect::null() {
  const Float inf = std::numeric_limits<Float>::infinity();
  return Rect(inf, inf, 0, 0);
}

bool Rect::isNull() const {
  return std::isinf(origin.x) || std::isinf(origin.y);
}

Rect Rect::standardized() const {
  Rect r = *this;
  if (r.size.width < 0) {
    r.origin.x += r.size.width;
    r.size.width = -r.size.width;
  }
  if (r.size.height < 0) {
    r.origin.y += r.size.height;
    r.size.height = -r.size.height;
  }
  return r;
}

Float Rect::minX() const {
  return std::min(origin.x, origin.x + size.width);
}
Float Rect::maxX() const {
  return std::max(origin.x, origin.x + size.width);
}
Float Rect::midX() const {
  return origin.x + size.width / 2;
}
Float Rect::minY() const {
  return std::min(origin.y, origin.y + size.height);
}
Float Rect::maxY() const {
  return std::max(origin.y, origin.y + size.height);
}
Float Rect::midY() const {
  return origin.y + size.height / 2;
}
Float Rect::width() const {
  return std::abs(size.width);
}
Float Rect::height() const {
  return std::abs(size.height);
}

bool Rect::isEmpty() const {
  return isNull() || size.width == 0 || size.height == 0;
}

Rect Rect::insetBy(Float dx, Float dy) const {
  if (isNull()) {
    return *this;
  }
  Rect r = standardized();
  r.origin.x += dx;
  r.origin.y += dy;
  r.size.width -= 2 * dx;
  r.size.height -= 2 * dy;
  if (r.size.width < 0 || r.size.height < 0) {
    return null();
  }
  return r;
}

Rect Rect::inset(const EdgeInsets& e) const {
  Rect r = standardized();
  return Rect(r.origin.x + e.left, r.origin.y + e.top, r.size.width - e.left - e.right,
              r.size.height - e.top - e.bottom);
}

Rect Rect::offsetBy(Float dx, Float dy) const {
  if (isNull()) {
    return *this;
  }
  Rect r = standardized();
  r.origin.x += dx;
  r.origin.y += dy;
  return r;
}

Rect Rect::unionWith(const Rect& o) const {
  if (isNull()) {
    return o.standardized();
  }
  if (o.isNull()) {
    return standardized();
  }
  const Float x0 = std::min(minX(), o.minX()), y0 = std::min(minY(), o.minY());
  const Float x1 = std::max(maxX(), o.maxX()), y1 = std::max(maxY(), o.maxY());
  return Rect(x0, y0, x1 - x0, y1 - y0);
}

Rect Rect::intersection(const Rect& o) const {
  if (isNull() || o.isNull()) {
    return null();
  }
  const Float x0 = std::max(minX(), o.minX()), y0 = std::max(minY(), o.minY());
  const Float x1 = std::min(maxX(), o.maxX()), y1 = std::min(maxY(), o.maxY());
  if (x1 < x0 || y1 < y0) {
    return null();
  }
  return Rect(x0, y0, x1 - x0, y1 - y0);
}

bool Rect::intersects(const Rect& o) const {
  const Rect r = intersection(o);
  return !r.isNull() && !r.isEmpty();
}

bool Rect::contains(Point p) const {
  return !isNull() && p.x >= minX() && p.x < maxX() && p.y >= minY() && p.y < maxY();
}

bool Rect::contains(const Rect& o) const {
  if (isNull() || o.isNull()) {
    return false;
  }
  return o.minX() >= minX() && o.maxX() <= maxX() && o.minY() >= minY() && o.maxY() <= maxY();
}

Rect Rect::integral() const {
  if (isNull()) {
    return *this;
  }
  const Float x0 = std::floor(minX()), y0 = std::floor(minY());
  const Float x1 = std::ceil(maxX()), y1 = std::ceil(maxY());
  return Rect(x0, y0, x1 - x0, y1 - y0);
}

AffineTransform AffineTransform::makeTranslation(Float tx, Float ty) {
  return {1, 0, 0, 1, tx, ty};
}
AffineTransform AffineTransform::makeScale(Float sx, Float sy) {
  return {sx, 0, 0, sy, 0, 0};
}
AffineTransform AffineTransform::makeRotation(Float angle) {
  const Float c = std::cos(angle), s = std::sin(angle);
  return {c, s, -s, c, 0, 0};
}

AffineTransform AffineTransform::concatenating(const AffineTransform& t) const {
  return {a * t.a + b * t.c, a * t.b + b * t.d,          c * t.a + d * t.c,
          c * t.b + d * t.d, tx * t.a + ty * t.c + t.tx, tx * t.b + ty * t.d + t.ty};
}

AffineTransform AffineTransform::translatedBy(Float x, Float y) const {
  return makeTranslation(x, y).concatenating(*this);
}
AffineTransform AffineTransform::scaledBy(Float sx, Float sy) const {
  return makeScale(sx, sy).concatenating(*this);
}
AffineTransform AffineTransform::rotatedBy(Float angle) const {
  return makeRotation(angle).concatenating(*this);
}

AffineTransform AffineTransform::inverted() const {
  const Float det = a * d - b * c;
  if (std::abs(det) < 1e-12) {
    return *this;
  }
  const Float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
  return {ia, ib, ic, id, -(tx * ia + ty * ic), -(tx * ib + ty * id)};
}

bool AffineTransform::isIdentity() const {
  return *this == identity();
}

Point AffineTransform::apply(Point p) const {
  return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
}
Size AffineTransform::apply(Size s) const {
  return {a * s.width + c * s.height, b * s.width + d * s.height};
}

Rect AffineTransform::apply(const Rect& r) const {
  if (r.isNull()) {
    return r;
  }
  const Point p[4] = {apply(Point{r.minX(), r.minY()}), apply(Point{r.maxX(), r.minY()}),
                      apply(Point{r.minX(), r.maxY()}), apply(Point{r.maxX(), r.maxY()})};
  Float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
  for (const Point& q : p) {
    x0 = std::min(x0, q.x);
    x1 = std::max(x1, q.x);
    y0 = std::min(y0, q.y);
    y1 = std::max(y1, q.y);
  }
  return Rect(x0, y0, x1 - x0, y1 - y0);
}

Transform3D Transform3D::makeScale(Float sx, Float sy, Float sz) {
  Transform3D t;
  t.m11 = sx;
  t.m22 = sy;
  t.m33 = sz;
  return t;
}

Transform3D Transform3D::makeTranslation(Float tx, Float ty, Float tz) {
  Transform3D t;
  t.m41 = tx;
  t.m42 = ty;
  t.m43 = tz;
  return t;
}

Transform3D Transform3D::makeAffine(const AffineTransform& a) {
  Transform3D t;
  t.m11 = a.a;
  t.m12 = a.b;
  t.m21 = a.c;
  t.m22 = a.d;
  t.m41 = a.tx;
  t.m42 = a.ty;
  return t;
}

Transform3D Transform3D::concatenating(const Transform3D& o) const {
  const Float A[4][4] = {{m11, m12, m13, m14}, {m21, m22, m23, m24}, {m31, m32, m33, m34}, {m41, m42, m43, m44}};
  const Float B[4][4] = {{o.m11, o.m12, o.m13, o.m14},
                         {o.m21, o.m22, o.m23, o.m24},
                         {o.m31, o.m32, o.m33, o.m34},
                         {o.m41, o.m42, o.m43, o.m44}};
  Float R[4][4] = {};
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      for (int k = 0; k < 4; ++k) {
        R[i][j] += A[i][k] * B[k][j];
      }
    }
  }
  return {R[0][0], R[0][1], R[0][2], R[0][3], R[1][0], R[1][1], R[1][2], R[1][3],
          R[2][0], R[2][1], R[2][2], R[2][3], R[3][0], R[3][1], R[3][2], R[3][3]};
}

Transform3D Transform3D::scaledBy(Float sx, Float sy, Float sz) const {
  return makeScale(sx, sy, sz).concatenating(*this);
}

bool Transform3D::isIdentity() const {
  return *this == identity();
}

bool Transform3D::isAffine() const {
  return m13 == 0 && m14 == 0 && m23 == 0 && m24 == 0 && m31 == 0 && m32 == 0 && m33 == 1 && m34 == 0 && m43 == 0 &&
         m44 == 1;
}

AffineTransform Transform3D::affine() const {
  return {m11, m12, m21, m22, m41, m42};
}

} // namespace ui
