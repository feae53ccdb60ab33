#include "platform/ui/BezierPath.h"
#include "platform/ui/Geometry.h"

#include <cmath>
#include <numbers>

using namespace ui;

namespace {
void expectRect(const Rect& r, Float x, Float y, Float w, Float h) {
  EXPECT_NEAR(r.origin.x, x, 1e-9);
  EXPECT_NEAR(r.origin.y, y, 1e-9);
  EXPECT_NEAR(r.size.width, w, 1e-9);
  EXPECT_NEAR(r.size.height, h, 1e-9);
}
} // namespace

TEST(Rect, MinMidMaxNormaliseNegativeSizes) {
  const Rect r(10, 20, -4, 6);
  EXPECT_EQ(r.minX(), 6);
  EXPECT_EQ(r.maxX(), 10);
  EXPECT_EQ(r.midX(), 8);
  EXPECT_EQ(r.minY(), 20);
  EXPECT_EQ(r.maxY(), 26);
  expectRect(r.standardized(), 6, 20, 4, 6);
}

TEST(Rect, InsetOffsetUnionIntersection) {
  const Rect r(0, 0, 100, 50);
  expectRect(r.insetBy(10, 5), 10, 5, 80, 40);
  expectRect(r.insetBy(-3, -3), -3, -3, 106, 56);
  EXPECT_TRUE(r.insetBy(60, 0).isNull());
  expectRect(r.inset({1, 2, 3, 4}), 2, 1, 94, 46);
  expectRect(r.offsetBy(5, -5), 5, -5, 100, 50);
  expectRect(r.unionWith(Rect(90, 40, 20, 20)), 0, 0, 110, 60);
  expectRect(r.intersection(Rect(90, 40, 20, 20)), 90, 40, 10, 10);
  EXPECT_TRUE(r.intersection(Rect(200, 0, 1, 1)).isNull());
  expectRect(Rect::null().unionWith(r), 0, 0, 100, 50);
  EXPECT_TRUE(Rect::null().isEmpty());
  EXPECT_TRUE(Rect(1, 1, 0, 5).isEmpty());
}

TEST(Rect, ContainsIsHalfOpenAndIntegralGrows) {
  const Rect r(0, 0, 10, 10);
  EXPECT_TRUE(r.contains(Point{0, 0}));
  EXPECT_TRUE(r.contains(Point{9.99, 9.99}));
  EXPECT_FALSE(r.contains(Point{10, 5}));
  EXPECT_TRUE(r.contains(Rect(2, 2, 8, 8)));
  EXPECT_FALSE(r.contains(Rect(2, 2, 9, 8)));
  expectRect(Rect(0.5, 1.2, 10.1, 3.3).integral(), 0, 1, 11, 4);
}

TEST(AffineTransform, OperationsApplyBeforeTheExistingTransform) {
  // Rotating a translated transform turns about the translated origin's frame, as the platform does.
  const AffineTransform t = AffineTransform::makeTranslation(10, 0).rotatedBy(std::numbers::pi / 2);
  const Point p = t.apply(Point{1, 0});
  EXPECT_NEAR(p.x, 10, 1e-9);
  EXPECT_NEAR(p.y, 1, 1e-9);
  const AffineTransform s = AffineTransform::identity().scaledBy(2, 3).translatedBy(1, 1);
  const Point q = s.apply(Point{0, 0});
  EXPECT_NEAR(q.x, 2, 1e-9);
  EXPECT_NEAR(q.y, 3, 1e-9);
}

TEST(AffineTransform, ConcatInvertAndRectBoundingBox) {
  const AffineTransform a = AffineTransform::makeScale(2, 2);
  const AffineTransform b = AffineTransform::makeTranslation(5, 7);
  const Point p = a.concatenating(b).apply(Point{1, 1}); // scale first, then translate
  EXPECT_NEAR(p.x, 7, 1e-9);
  EXPECT_NEAR(p.y, 9, 1e-9);
  const AffineTransform t = a.concatenating(b).rotatedBy(0.3);
  const Point back = t.inverted().apply(t.apply(Point{3, -4}));
  EXPECT_NEAR(back.x, 3, 1e-9);
  EXPECT_NEAR(back.y, -4, 1e-9);
  expectRect(AffineTransform::makeRotation(std::numbers::pi / 2).apply(Rect(0, 0, 10, 20)), -20, 0, 20, 10);
  // A singular transform has no inverse and comes back unchanged.
  EXPECT_EQ(AffineTransform::makeScale(0, 1).inverted(), AffineTransform::makeScale(0, 1));
}

TEST(Transform3D, ScaleAndAffinePart) {
  const Transform3D t = Transform3D::identity().scaledBy(0.9, 0.9, 1);
  EXPECT_TRUE(t.isAffine());
  EXPECT_EQ(t.affine(), AffineTransform::makeScale(0.9, 0.9));
  EXPECT_FALSE(t.isIdentity());
  const Transform3D m = Transform3D::makeAffine(AffineTransform::makeTranslation(3, 4));
  EXPECT_EQ(m.concatenating(Transform3D::makeScale(2, 2, 1)).affine().apply(Point{1, 1}), (Point{8, 10}));
}

TEST(BezierPath, RoundedRectOnlyRoundsTheGivenCorners) {
  const BezierPath p =
      BezierPath::roundedRect(Rect(0, 0, 100, 40), RectCorner::topLeft | RectCorner::topRight, {10, 10});
  expectRect(p.bounds(), 0, 0, 100, 40);
  int curves = 0;
  for (const auto& e : p.elements()) {
    curves += e.type == BezierPath::ElementType::curveTo;
  }
  EXPECT_EQ(curves, 2);
  // Radii larger than half the side are clipped.
  expectRect(BezierPath::roundedRect(Rect(0, 0, 20, 10), 50).bounds(), 0, 0, 20, 10);
}

TEST(BezierPath, ArcsAndOvalsStayOnTheirCircle) {
  BezierPath p;
  p.addArc({50, 50}, 10, 0, std::numbers::pi, true); // clockwise on screen: through the bottom
  EXPECT_NEAR(p.currentPoint().x, 40, 1e-9);
  EXPECT_NEAR(p.currentPoint().y, 50, 1e-9);
  const Rect b = p.bounds();
  EXPECT_GT(b.maxY(), 59);
  EXPECT_NEAR(b.minY(), 50, 1e-9);
  const BezierPath o = BezierPath::oval(Rect(0, 0, 40, 20));
  expectRect(o.bounds(), 0, 0, 40, 20);
  EXPECT_TRUE(BezierPath::oval(Rect(0, 0, 0, 20)).isEmpty());
  BezierPath line;
  line.moveTo({1, 2});
  line.addLineTo({5, 2});
  line.close();
  EXPECT_EQ(line.currentPoint(), (Point{1, 2}));
}
