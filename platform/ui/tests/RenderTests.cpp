#include "platform/ui/Label.h"
#include "platform/ui/Render.h"

using namespace ui;

namespace {

struct Pixel {
  int r, g, b, a;
};

Pixel at(const Image& image, Float x, Float y) {
  const auto& bm = *image.bitmap();
  const int px = static_cast<int>(x * image.scale());
  const int py = static_cast<int>(y * image.scale());
  const std::uint32_t v = bm.pixels[static_cast<std::size_t>(py) * bm.width + px];
  return {static_cast<int>((v >> 16) & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>(v & 0xFF),
          static_cast<int>(v >> 24)};
}

} // namespace

TEST(Render, CornerRadiusClipsBorderIsDrawnAndSublayersClip) {
  auto root = View::make(Rect(0, 0, 100, 100));
  root->setBackgroundColor(Color::white());
  auto card = View::make(Rect(10, 10, 80, 80));
  card->setBackgroundColor(Color::red());
  card->layer()->cornerRadius = 20;
  card->layer()->borderWidth = 2;
  card->layer()->borderColor = Color::blue();
  card->setClipsToBounds(true);
  auto inner = View::make(Rect(-10, -10, 30, 30)); // pokes out of the card's corner
  inner->setBackgroundColor(Color::green());
  card->addSubview(inner);
  root->addSubview(card);
  const Image image = renderImage(*root, 2);
  ASSERT_EQ(image.bitmap()->width, 200);
  const Pixel corner = at(image, 11, 11); // inside the frame, outside the rounded corner
  EXPECT_EQ(corner.r, 255);
  EXPECT_EQ(corner.g, 255);
  EXPECT_EQ(corner.b, 255);
  const Pixel middle = at(image, 50, 50);
  EXPECT_EQ(middle.r, 255);
  EXPECT_EQ(middle.g, 0);
  const Pixel border = at(image, 89.5, 50); // within the 2-point border on the right edge
  EXPECT_EQ(border.b, 255);
  EXPECT_EQ(border.r, 0);
  const Pixel clipped = at(image, 25, 25); // the green square inside the card, past the curve
  EXPECT_EQ(clipped.g, 255);
}

TEST(Render, LabelTextLeavesInkAndHiddenViewsDoNot) {
  FontRegistry::registerAppFaces();
  auto root = View::make(Rect(0, 0, 200, 40));
  root->setBackgroundColor(Color::white());
  auto label = std::make_shared<Label>(Rect(0, 0, 200, 40));
  label->setFont(*Font::named("Lato-Bold", 24));
  label->setTextColor(Color::black());
  label->setText("Buy 100");
  root->addSubview(label);
  auto countDark = [](const Image& image) {
    int dark = 0;
    for (std::uint32_t v : image.bitmap()->pixels) {
      dark += ((v >> 16) & 0xFF) < 128;
    }
    return dark;
  };
  EXPECT_GT(countDark(renderImage(*root, 1)), 100);
  label->setHidden(true);
  EXPECT_EQ(countDark(renderImage(*root, 1)), 0);
}

TEST(Render, ShadowGradientMaskAndPNGFile) {
  auto root = View::make(Rect(0, 0, 100, 100));
  root->setBackgroundColor(Color::white());
  auto card = View::make(Rect(20, 20, 60, 60));
  card->setBackgroundColor(Color::white());
  card->layer()->shadowOpacity = 1;
  card->layer()->shadowRadius = 6;
  card->layer()->shadowOffset = {0, 8};
  root->addSubview(card);
  auto gradient = GradientLayer::make();
  gradient->setFrame(Rect(0, 0, 60, 30));
  gradient->colors = {Color::black(), Color::white()};
  gradient->startPoint = {0, 0.5};
  gradient->endPoint = {1, 0.5};
  card->layer()->insertSublayer(gradient, 0);
  auto masked = View::make(Rect(0, 90, 100, 10));
  masked->setBackgroundColor(Color::red());
  auto mask = ShapeLayer::make();
  mask->path = BezierPath::rect(Rect(0, 0, 50, 10));
  masked->layer()->mask = mask;
  root->addSubview(masked);
  const Image image = renderImage(*root, 1);
  EXPECT_LT(at(image, 50, 84).r, 250);                 // shadow below the card
  EXPECT_EQ(at(image, 50, 10).r, 255);                 // far above: no shadow
  EXPECT_LT(at(image, 22, 35).r, at(image, 78, 35).r); // dark to light across the gradient
  EXPECT_EQ(at(image, 25, 95).g, 0);                   // inside the mask: red
  EXPECT_GT(at(image, 75, 95).g, 200);                 // outside the mask: the white behind
  const auto path = std::filesystem::path(std::getenv("DUDUV_HOME")) / "screen.png";
  ASSERT_TRUE(renderPNG(*root, path, 3));
  const auto loaded = Image::fromPNGFile(path, 3);
  ASSERT_TRUE(loaded.has_value());
  EXPECT_EQ(loaded->size(), (Size{100, 100}));
}

TEST(SystemSymbols, ATintedSymbolKeepsItsColourAlwaysOriginalAndATemplateTakesTheViewsTint) {
  const auto symbol = Image::systemNamed("xmark.circle.fill");
  ASSERT_TRUE(symbol);
  const auto centreColour = [](const Image& image, const Color& viewTint) {
    auto view = std::make_shared<ImageView>(image);
    view->setFrame(Rect(0, 0, 24, 24));
    view->setTintColor(viewTint);
    const Image shown = renderImage(*view, 1);
    return shown.bitmap()->pixels[static_cast<std::size_t>(12 * shown.bitmap()->width + 4)];
  };
  const Image red = symbol->withTintColor(Color::red(), ImageRenderingMode::alwaysOriginal);
  EXPECT_EQ(red.renderingMode(), ImageRenderingMode::alwaysOriginal);
  EXPECT_EQ(centreColour(red, Color::blue()), 0xFFFF0000u);
  EXPECT_EQ(centreColour(*symbol, Color::blue()), 0xFF0000FFu);
}
