// The graphics context's own path (line cap and join), images drawn with a blend mode and transparency, and the
// shape layer's miter limit.
#include "platform/ui/GraphicsImageRenderer.h"
#include "platform/ui/Layer.h"
#include "platform/ui/Render.h"

#include <gtest/gtest.h>

using namespace ui;

namespace {

std::uint32_t pixelAt(const Image& image, int x, int y) {
  return image.bitmap()->pixels[static_cast<std::size_t>(y * image.bitmap()->width + x)];
}

std::uint32_t alphaAt(const Image& image, int x, int y) {
  return pixelAt(image, x, y) >> 24;
}

Image solid(Size size, const Color& color) {
  return GraphicsImageRenderer(size, {.scale = 1}).image([&](GraphicsContext& context) {
    context.setFillColor(color);
    context.fill(Rect({0, 0}, size));
  });
}

} // namespace

TEST(GraphicsContextPath, RoundCapsReachPastTheEndsAndButtCapsDoNot) {
  const auto strokeWith = [](LineCap cap) {
    return GraphicsImageRenderer({40, 20}, {.scale = 1}).image([&](GraphicsContext& context) {
      context.setStrokeColor(Color::black());
      context.setLineWidth(8);
      context.setLineCap(cap);
      context.move({10, 10});
      context.addLine({30, 10});
      context.strokePath();
    });
  };
  const Image round = strokeWith(LineCap::round);
  const Image butt = strokeWith(LineCap::butt);
  EXPECT_EQ(alphaAt(butt, 20, 10), 255u);
  EXPECT_EQ(alphaAt(round, 20, 10), 255u);
  // Three points beyond the end: inside the round cap (radius 4), outside the butt end.
  EXPECT_GT(alphaAt(round, 32, 10), 200u);
  EXPECT_EQ(alphaAt(butt, 32, 10), 0u);
}

TEST(GraphicsContextPath, ADotWithRoundCapsIsVisibleAndThePathStartsAfreshAfterStroking) {
  const Image image = GraphicsImageRenderer({20, 20}, {.scale = 1}).image([](GraphicsContext& context) {
    context.setStrokeColor(Color::black());
    context.setLineWidth(7);
    context.setLineCap(LineCap::round);
    context.move({10, 10});
    context.addLine({10, 10}); // a tap without movement
    context.strokePath();
    context.strokePath(); // nothing left to stroke
  });
  EXPECT_EQ(alphaAt(image, 10, 10), 255u);
  EXPECT_EQ(alphaAt(image, 1, 1), 0u);
}

TEST(GraphicsContextPath, RoundJoinsCutTheCornerThatMiterJoinsKeep) {
  const auto cornerWith = [](LineJoin join) {
    return GraphicsImageRenderer({40, 40}, {.scale = 1}).image([&](GraphicsContext& context) {
      context.setStrokeColor(Color::black());
      context.setLineWidth(10);
      context.setLineJoin(join);
      context.move({10, 30});
      context.addLine({10, 10});
      context.addLine({30, 10});
      context.strokePath();
    });
  };
  // The outer corner of the joint at (10, 10) lies at (5, 5).
  EXPECT_EQ(alphaAt(cornerWith(LineJoin::miter), 5, 5), 255u);
  EXPECT_EQ(alphaAt(cornerWith(LineJoin::round), 5, 5), 0u);
}

TEST(GraphicsContextImage, DrawsWithTransparencyAndBlendModes) {
  const Image red = solid({10, 10}, Color::red());
  struct Case {
    BlendMode mode;
    Float alpha;
    std::uint32_t expected; // premultiplied ARGB over an opaque blue background
  };
  for (const Case& c : {Case{BlendMode::normal, 1, 0xFFFF0000u}, Case{BlendMode::normal, 0, 0xFF0000FFu},
                        Case{BlendMode::clear, 1, 0x00000000u}, Case{BlendMode::copy, 1, 0xFFFF0000u}}) {
    const Image image = GraphicsImageRenderer({10, 10}, {.scale = 1}).image([&](GraphicsContext& context) {
      context.setFillColor(Color::blue());
      context.fill(Rect(0, 0, 10, 10));
      context.drawImage(red, Rect(0, 0, 10, 10), c.mode, c.alpha);
    });
    EXPECT_EQ(pixelAt(image, 5, 5), c.expected) << static_cast<int>(c.mode) << " " << c.alpha;
  }
  // Half transparent over nothing: half the alpha, premultiplied red.
  const Image half = GraphicsImageRenderer({10, 10}, {.scale = 1}).image([&](GraphicsContext& context) {
    context.drawImage(red, Rect(0, 0, 10, 10), BlendMode::normal, 0.5);
  });
  EXPECT_NEAR(static_cast<int>(alphaAt(half, 5, 5)), 128, 1);
  // The blend mode lasts only for that image: later fills draw normally again.
  const Image after = GraphicsImageRenderer({10, 10}, {.scale = 1}).image([&](GraphicsContext& context) {
    context.drawImage(red, Rect(0, 0, 10, 10), BlendMode::clear, 1);
    context.setFillColor(Color::green().withAlphaComponent(0.5));
    context.fill(Rect(0, 0, 10, 10));
  });
  EXPECT_NEAR(static_cast<int>(alphaAt(after, 5, 5)), 128, 1);
}

TEST(ShapeLayerMiterLimit, ASharpCornerIsBevelledBelowTheLimitAndPointedAboveIt) {
  // A narrow V: its miter reaches far beyond the line width.
  const auto vWith = [](Float limit) {
    auto shape = ShapeLayer::make();
    shape->setBounds(Rect(0, 0, 60, 60));
    shape->setPosition({30, 30});
    BezierPath path;
    path.moveTo({25, 50});
    path.addLineTo({30, 20});
    path.addLineTo({35, 50});
    shape->path = path;
    shape->fillColor.reset();
    shape->strokeColor = Color::black();
    shape->lineWidth = 4;
    shape->miterLimit = limit;
    return GraphicsImageRenderer({60, 60}, {.scale = 1}).image([&](GraphicsContext& context) {
      renderLayerInContext(*shape, context);
    });
  };
  // The tip of the miter lies above the corner at (30, 20); with a ratio of about 6.1 it survives a limit of 10
  // and is cut by a limit of 4.
  EXPECT_GT(alphaAt(vWith(10), 30, 15), 128u);
  EXPECT_EQ(alphaAt(vWith(4), 30, 15), 0u);
  EXPECT_EQ(ShapeLayer().miterLimit, 10);
  auto shape = ShapeLayer::make();
  EXPECT_TRUE(shape->setValueForKeyPath("miterLimit", AnimationValue(Float(4))));
  EXPECT_EQ(shape->miterLimit, 4);
}
