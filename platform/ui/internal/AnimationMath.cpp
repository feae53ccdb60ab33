#include "platform/ui/internal/AnimationMath.h"

#include <cmath>

namespace ui::detail {

std::optional<DecomposedTransform> decompose(const Transform3D& t) {
  if (t.m13 != 0 || t.m14 != 0 || t.m23 != 0 || t.m24 != 0 || t.m31 != 0 || t.m32 != 0 || t.m34 != 0 || t.m44 != 1) {
    return std::nullopt;
  }
  DecomposedTransform d;
  d.tx = t.m41;
  d.ty = t.m42;
  d.tz = t.m43;
  d.sz = t.m33;
  d.sx = std::hypot(t.m11, t.m12);
  if (d.sx == 0) {
    d.rotation = 0;
    d.sy = std::hypot(t.m21, t.m22);
  } else {
    d.rotation = std::atan2(t.m12, t.m11);
    d.sy = (t.m11 * t.m22 - t.m12 * t.m21) / d.sx;
  }
  return d;
}

Transform3D compose(const DecomposedTransform& d) {
  Transform3D t;
  const Float c = std::cos(d.rotation), s = std::sin(d.rotation);
  t.m11 = d.sx * c;
  t.m12 = d.sx * s;
  t.m21 = -d.sy * s;
  t.m22 = d.sy * c;
  t.m33 = d.sz;
  t.m41 = d.tx;
  t.m42 = d.ty;
  t.m43 = d.tz;
  return t;
}

namespace {

Float mix(Float a, Float b, Float t) {
  return a + (b - a) * t;
}

Color mixColor(const Color& a, const Color& b, Float t) {
  return Color(mix(a.redComponent(), b.redComponent(), t), mix(a.greenComponent(), b.greenComponent(), t),
               mix(a.blueComponent(), b.blueComponent(), t), mix(a.alphaComponent(), b.alphaComponent(), t));
}

Transform3D mixTransform(const Transform3D& a, const Transform3D& b, Float t) {
  const auto da = decompose(a), db = decompose(b);
  if (da && db) {
    DecomposedTransform d;
    d.tx = mix(da->tx, db->tx, t);
    d.ty = mix(da->ty, db->ty, t);
    d.tz = mix(da->tz, db->tz, t);
    d.sx = mix(da->sx, db->sx, t);
    d.sy = mix(da->sy, db->sy, t);
    d.sz = mix(da->sz, db->sz, t);
    d.rotation = mix(da->rotation, db->rotation, t);
    return compose(d);
  }
  Transform3D r;
  Float* out = &r.m11;
  const Float* pa = &a.m11;
  const Float* pb = &b.m11;
  for (int i = 0; i < 16; ++i) {
    out[i] = mix(pa[i], pb[i], t);
  }
  return r;
}

bool samePathShape(const BezierPath& a, const BezierPath& b) {
  if (a.elements().size() != b.elements().size()) {
    return false;
  }
  for (std::size_t i = 0; i < a.elements().size(); ++i) {
    if (a.elements()[i].type != b.elements()[i].type) {
      return false;
    }
  }
  return true;
}

BezierPath mixPath(const BezierPath& a, const BezierPath& b, Float t) {
  if (!samePathShape(a, b)) {
    return t < 0.5 ? a : b;
  }
  BezierPath r;
  for (std::size_t i = 0; i < a.elements().size(); ++i) {
    const auto& ea = a.elements()[i];
    const auto& eb = b.elements()[i];
    auto p = [&](int k) {
      return Point{mix(ea.points[k].x, eb.points[k].x, t), mix(ea.points[k].y, eb.points[k].y, t)};
    };
    switch (ea.type) {
    case BezierPath::ElementType::moveTo:
      r.moveTo(p(0));
      break;
    case BezierPath::ElementType::lineTo:
      r.addLineTo(p(0));
      break;
    case BezierPath::ElementType::curveTo:
      r.addCurveTo(p(2), p(0), p(1));
      break;
    case BezierPath::ElementType::closePath:
      r.close();
      break;
    }
  }
  r.lineWidth = b.lineWidth;
  r.lineCapStyle = b.lineCapStyle;
  r.lineJoinStyle = b.lineJoinStyle;
  r.usesEvenOddFillRule = b.usesEvenOddFillRule;
  return r;
}

// Component-wise combination of two values of the same kind with f(x, y) on every number.
template <class F>
std::optional<AnimationValue> combine(const AnimationValue& a, const AnimationValue& b, F f) {
  if (a.index() != b.index()) {
    return std::nullopt;
  }
  if (const auto* x = std::get_if<Float>(&a)) {
    return AnimationValue(f(*x, std::get<Float>(b)));
  }
  if (const auto* x = std::get_if<Point>(&a)) {
    const auto& y = std::get<Point>(b);
    return AnimationValue(Point{f(x->x, y.x), f(x->y, y.y)});
  }
  if (const auto* x = std::get_if<Size>(&a)) {
    const auto& y = std::get<Size>(b);
    return AnimationValue(Size{f(x->width, y.width), f(x->height, y.height)});
  }
  if (const auto* x = std::get_if<Rect>(&a)) {
    const auto& y = std::get<Rect>(b);
    return AnimationValue(Rect(f(x->origin.x, y.origin.x), f(x->origin.y, y.origin.y), f(x->size.width, y.size.width),
                               f(x->size.height, y.size.height)));
  }
  if (const auto* x = std::get_if<Color>(&a)) {
    const auto& y = std::get<Color>(b);
    return AnimationValue(Color(f(x->redComponent(), y.redComponent()), f(x->greenComponent(), y.greenComponent()),
                                f(x->blueComponent(), y.blueComponent()), f(x->alphaComponent(), y.alphaComponent())));
  }
  if (const auto* x = std::get_if<std::vector<Float>>(&a)) {
    const auto& y = std::get<std::vector<Float>>(b);
    if (x->size() != y.size()) {
      return std::nullopt;
    }
    std::vector<Float> r(x->size());
    for (std::size_t i = 0; i < r.size(); ++i) {
      r[i] = f((*x)[i], y[i]);
    }
    return AnimationValue(std::move(r));
  }
  return std::nullopt;
}

} // namespace

std::optional<AnimationValue> interpolate(const AnimationValue& a, const AnimationValue& b, Float t) {
  if (a.index() != b.index()) {
    return std::nullopt;
  }
  if (const auto* x = std::get_if<Color>(&a)) {
    return AnimationValue(mixColor(*x, std::get<Color>(b), t));
  }
  if (const auto* x = std::get_if<Transform3D>(&a)) {
    return AnimationValue(mixTransform(*x, std::get<Transform3D>(b), t));
  }
  if (const auto* x = std::get_if<BezierPath>(&a)) {
    return AnimationValue(mixPath(*x, std::get<BezierPath>(b), t));
  }
  if (const auto* x = std::get_if<std::vector<Color>>(&a)) {
    const auto& y = std::get<std::vector<Color>>(b);
    if (x->size() != y.size()) {
      return t < 0.5 ? a : b;
    }
    std::vector<Color> r;
    for (std::size_t i = 0; i < x->size(); ++i) {
      r.push_back(mixColor((*x)[i], y[i], t));
    }
    return AnimationValue(std::move(r));
  }
  if (const auto* x = std::get_if<std::vector<Float>>(&a)) {
    if (x->size() != std::get<std::vector<Float>>(b).size()) {
      return t < 0.5 ? a : b;
    }
  }
  return combine(a, b, [t](Float x, Float y) { return mix(x, y, t); });
}

std::optional<AnimationValue> add(const AnimationValue& a, const AnimationValue& b) {
  if (const auto* x = std::get_if<Transform3D>(&a)) {
    if (const auto* y = std::get_if<Transform3D>(&b)) {
      return AnimationValue(y->concatenating(*x));
    }
    return std::nullopt;
  }
  return combine(a, b, [](Float x, Float y) { return x + y; });
}

std::optional<AnimationValue> subtract(const AnimationValue& a, const AnimationValue& b) {
  if (const auto* x = std::get_if<Transform3D>(&a)) {
    if (const auto* y = std::get_if<Transform3D>(&b)) {
      const auto dx = decompose(*x), dy = decompose(*y);
      if (dx && dy) {
        DecomposedTransform d;
        d.tx = dx->tx - dy->tx;
        d.ty = dx->ty - dy->ty;
        d.tz = dx->tz - dy->tz;
        d.sx = dy->sx == 0 ? 0 : dx->sx / dy->sx;
        d.sy = dy->sy == 0 ? 0 : dx->sy / dy->sy;
        d.sz = dy->sz == 0 ? 0 : dx->sz / dy->sz;
        d.rotation = dx->rotation - dy->rotation;
        return AnimationValue(compose(d));
      }
    }
    return std::nullopt;
  }
  return combine(a, b, [](Float x, Float y) { return x - y; });
}

} // namespace ui::detail
