// The display pass (draw runs after setNeedsDisplay on the next main-run-loop turn, in a window), window moves,
// layers that draw themselves, z positions, and views backed by a layer class of their own.
#include "platform/foundation/RunLoop.h"
#include "platform/ui/GraphicsContext.h"
#include "platform/ui/GraphicsImageRenderer.h"
#include "platform/ui/Label.h"
#include "platform/ui/Render.h"
#include "platform/ui/Window.h"

#include <gtest/gtest.h>

using namespace ui;

namespace {

void drain() {
  foundation::RunLoop::main().drain();
}

/// Counts its drawing passes and records the size it drew at.
struct Sketch : View {
  int draws = 0;
  Size drawnSize;
  void draw(const Rect& rect, GraphicsContext&) override {
    ++draws;
    drawnSize = rect.size;
  }
};

struct WindowLog : View {
  std::vector<std::string>* log = nullptr;
  std::string name;
  void willMoveToWindow(View* newWindow) override { log->push_back(name + (newWindow ? " will enter" : " will leave")); }
  void didMoveToWindow() override { log->push_back(name + (window() ? " entered" : " left")); }
};

/// A layer drawing a red square and counting its passes.
struct SquareLayer : Layer {
  mutable int draws = 0;
  void draw(GraphicsContext& context) const override {
    ++draws;
    context.setFillColor(Color::red());
    context.fill(Rect(0, 0, 10, 10));
  }
};

std::uint32_t pixelAt(const Image& image, int x, int y) {
  return image.bitmap()->pixels[static_cast<std::size_t>(y * image.bitmap()->width + x)];
}

} // namespace

TEST(DisplayPass, DrawRunsOnTheNextTurnAfterSetNeedsDisplayOnlyInAWindow) {
  drain();
  auto window = std::make_shared<Window>();
  auto sketch = std::make_shared<Sketch>();
  sketch->setFrame(Rect(0, 0, 40, 30));
  sketch->setNeedsDisplay(); // outside a window: nothing is drawn
  drain();
  EXPECT_EQ(sketch->draws, 0);

  window->addSubview(sketch); // entering a window draws what was marked, once, on the next turn
  EXPECT_EQ(sketch->draws, 0);
  drain();
  EXPECT_EQ(sketch->draws, 1);
  EXPECT_EQ(sketch->drawnSize, (Size{40, 30}));
  EXPECT_FALSE(sketch->needsDisplay());

  sketch->setNeedsDisplay();
  sketch->setNeedsDisplay(); // marks again before the pass: still one draw
  drain();
  EXPECT_EQ(sketch->draws, 2);
  drain();
  EXPECT_EQ(sketch->draws, 2); // nothing marked: no draw

  sketch->setNeedsDisplay();
  sketch->displayIfNeeded(); // at once, when asked
  EXPECT_EQ(sketch->draws, 3);
  drain();
  EXPECT_EQ(sketch->draws, 3);
}

TEST(DisplayPass, WindowMovesAreToldToTheWholeSubtree) {
  std::vector<std::string> log;
  auto window = std::make_shared<Window>();
  auto outer = std::make_shared<WindowLog>();
  auto inner = std::make_shared<WindowLog>();
  outer->log = inner->log = &log;
  outer->name = "outer";
  inner->name = "inner";
  outer->addSubview(inner); // no window involved: nothing told
  EXPECT_TRUE(log.empty());
  window->addSubview(outer);
  EXPECT_EQ(log, (std::vector<std::string>{"outer will enter", "inner will enter", "outer entered", "inner entered"}));
  log.clear();
  auto other = std::make_shared<View>();
  window->addSubview(other);
  other->addSubview(outer); // same window: nothing told
  EXPECT_TRUE(log.empty());
  outer->removeFromSuperview();
  EXPECT_EQ(log, (std::vector<std::string>{"outer will leave", "inner will leave", "outer left", "inner left"}));
}

TEST(DisplayPass, LayersDrawThemselvesWhenRenderedAndWhenMarked) {
  drain();
  auto square = std::make_shared<SquareLayer>();
  square->setFrame(Rect(0, 0, 20, 20));
  const Image image = GraphicsImageRenderer({20, 20}, {.scale = 1}).image([&](GraphicsContext& context) {
    renderLayerInContext(*square, context);
  });
  EXPECT_EQ(pixelAt(image, 5, 5), 0xFFFF0000u);
  EXPECT_EQ(pixelAt(image, 15, 15), 0u);
  const int rendered = square->draws;
  square->setNeedsDisplay();
  EXPECT_TRUE(square->needsDisplay());
  drain();
  EXPECT_EQ(square->draws, rendered + 1);
  EXPECT_FALSE(square->needsDisplay());
  EXPECT_EQ(square->contentsScale, 1);
}

TEST(DisplayPass, HigherZPositionsDrawAboveWhateverTheOrder) {
  auto root = Layer::make();
  root->setFrame(Rect(0, 0, 10, 10));
  auto red = Layer::make();
  auto blue = Layer::make();
  for (const auto& [layer, colour] : {std::pair{red, Color::red()}, std::pair{blue, Color::blue()}}) {
    layer->setFrame(Rect(0, 0, 10, 10));
    layer->backgroundColor = colour;
    root->addSublayer(layer);
  }
  const auto render = [&] {
    return GraphicsImageRenderer({10, 10}, {.scale = 1}).image([&](GraphicsContext& c) {
      renderLayerInContext(*root, c);
    });
  };
  EXPECT_EQ(pixelAt(render(), 5, 5), 0xFF0000FFu); // the later sublayer on top
  red->zPosition = 1;
  EXPECT_EQ(pixelAt(render(), 5, 5), 0xFFFF0000u);
}

TEST(DisplayPass, AViewCanBeBackedByALayerOfItsOwnClass) {
  auto gradient = GradientLayer::make();
  gradient->colors = {Color::red(), Color::red()};
  auto view = std::make_shared<View>(gradient, Rect(0, 0, 10, 10));
  EXPECT_EQ(view->layer().get(), gradient.get());
  EXPECT_EQ(view->frame(), Rect(0, 0, 10, 10));
  EXPECT_EQ(pixelAt(renderImage(*view, 1), 5, 5), 0xFFFF0000u);
  // A null layer falls back to a plain one.
  EXPECT_NE(std::make_shared<View>(std::shared_ptr<Layer>(), Rect(0, 0, 1, 1))->layer(), nullptr);
}
