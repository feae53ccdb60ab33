// Shadows, gradients, dashed lines, masks, shimmer, blur, snapshots and fades.
#include "Dazizo/Shadows/DashedLines.h"
#include "Dazizo/Shadows/ViewEffects.h"
#include "platform/foundation/Clock.h"
#include "platform/ui/StatusViews.h"

#include <gtest/gtest.h>

using namespace dazizo;
using namespace std::chrono_literals;

namespace {

std::shared_ptr<ui::View> viewOf(ui::Float width, ui::Float height) {
  return ui::View::make<ui::View>(ui::Rect{0, 0, width, height});
}

std::string hex(const ui::Color& color) {
  return color.resolvedColor({}).hexString();
}

TEST(ViewEffectsTest, ShadowAtOnceOrFadedIn) {
  foundation::ScopedVirtualClock clock;
  auto view = viewOf(100, 40);
  view->layer()->masksToBounds = true;
  view_ext::addShadow(*view, ui::Color::red(), false);
  EXPECT_EQ(view->layer()->shadowOpacity, 1);
  EXPECT_FALSE(view->layer()->masksToBounds);
  EXPECT_EQ(view->layer()->shadowOffset, (ui::Size{0, 5}));
  EXPECT_EQ(view->layer()->shadowPath, ui::BezierPath::rect({2, 0, 96, 40}));

  auto faded = viewOf(100, 40);
  view_ext::addShadow(*faded, ui::Color::red(), true);
  EXPECT_EQ(faded->layer()->shadowOpacity, 1);
  EXPECT_LT(faded->layer()->presentation()->shadowOpacity, 0.5);
  clock->advance(500ms);
  EXPECT_EQ(faded->layer()->presentation()->shadowOpacity, 1);
}

TEST(ViewEffectsTest, ApplyShadowChangesOnlyTheColour) {
  auto view = viewOf(100, 40);
  view_ext::applyShadow(*view);
  EXPECT_EQ(view->layer()->shadowOpacity, 0);
  EXPECT_EQ(hex(*view->layer()->shadowColor), hex(Colors::mf(MFColors::cardShadow).uiColor()));
}

TEST(ViewEffectsTest, GradientReplacesItselfOnlyWhileItIsTheBottomLayer) {
  auto view = viewOf(100, 40);
  view_ext::applyGradient(*view, {ui::Color::red(), ui::Color::blue()}, {0, 0}, {1, 1}, 4);
  view_ext::applyGradient(*view, {ui::Color::red(), ui::Color::blue()}, {0, 0}, {1, 1}, 4);
  EXPECT_EQ(view->layer()->sublayers().size(), 1u);
  view->layer()->insertSublayer(ui::Layer::make(), 0);
  view_ext::applyGradient(*view, {ui::Color::red(), ui::Color::blue()}, {0, 0}, {1, 1}, 4);
  EXPECT_EQ(view->layer()->sublayers().size(), 3u);
}

TEST(ViewEffectsTest, DefaultGradientBandSpansTheWindowWidthFromSlateToSky) {
  auto view = viewOf(100, 40);
  view_ext::addAndAnimateGradientLayer(*view, {0, 1}, {1, 0}, 0, 375);
  auto band = std::dynamic_pointer_cast<ui::GradientLayer>(view->layer()->sublayers().back());
  ASSERT_NE(band, nullptr);
  EXPECT_EQ(band->frame(), (ui::Rect{0, 0, 375, 40}));
  EXPECT_EQ(band->startPoint, (ui::Point{0, 1}));
  ASSERT_EQ(band->colors.size(), 2u);
  EXPECT_EQ(hex(band->colors[0]), hex(Colors::mf(MFColors::darkSlateGradientColor).uiColor()));
  EXPECT_EQ(hex(band->colors[1]), hex(Colors::mf(MFColors::brightSkyBlue).uiColor()));
}

TEST(ViewEffectsTest, ColourBandsHaveHardEdges) {
  auto untouched = viewOf(100, 40);
  untouched->setBackgroundColor(ui::Color::red());
  view_ext::addColors(*untouched, {}, {});
  EXPECT_EQ(hex(*untouched->backgroundColor()), hex(ui::Color::red()));
  EXPECT_TRUE(untouched->layer()->sublayers().empty());

  auto view = viewOf(100, 40);
  view_ext::addColors(*view,
                      {Colors::mf(MFColors::squash), Colors::mf(MFColors::iceBlue), Colors::mf(MFColors::coolGrey)},
                      {20, 30, 50});
  auto bands = std::dynamic_pointer_cast<ui::GradientLayer>(view->layer()->sublayers().back());
  ASSERT_NE(bands, nullptr);
  const std::vector<ui::Float> expected{0, 0.2, 0.2, 0.5, 0.5, 1};
  ASSERT_EQ(bands->locations.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(bands->locations[i], expected[i], 1e-9);
  }
  EXPECT_EQ(bands->colors.size(), 6u);
}

TEST(ViewEffectsTest, DefaultDashedLineIsGreyTwoByTwoOnePointThick) {
  auto view = viewOf(100, 10);
  view_ext::addDashedLine(*view);
  auto line = std::dynamic_pointer_cast<ui::ShapeLayer>(view->layer()->sublayers().back());
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->lineDashPattern, (std::vector<ui::Float>{2, 2}));
  EXPECT_EQ(line->lineWidth, 1);
  EXPECT_EQ(hex(*line->strokeColor), hex(Colors::mf(MFColors::coolGrey).uiColor()));
  EXPECT_EQ(line->path->bounds(), (ui::Rect{0, 0, 100, 0}));
  EXPECT_TRUE(view->clipsToBounds());

  view_ext::addVerticalDashedLine(*view, 4, 1, Colors::mf(MFColors::squash));
  auto vertical = std::dynamic_pointer_cast<ui::ShapeLayer>(view->layer()->sublayers().back());
  EXPECT_EQ(vertical->path->bounds(), (ui::Rect{0, 0, 0, 10}));
  EXPECT_EQ(view->layer()->sublayers().size(), 2u);
}

TEST(ViewEffectsTest, CalloutMaskLeavesBodyAndPointer) {
  auto view = viewOf(200, 100);
  view_ext::applyCalloutMaskWithTopPadding(*view, 8);
  auto mask = std::dynamic_pointer_cast<ui::ShapeLayer>(view->layer()->mask);
  ASSERT_NE(mask, nullptr);
  std::vector<ui::Point> points;
  for (const auto& e : mask->path->elements()) {
    if (e.type != ui::BezierPath::ElementType::closePath) {
      points.push_back(e.points[0]);
    }
  }
  EXPECT_EQ(points, (std::vector<ui::Point>{{200, 8}, {200, 100}, {0, 100}, {0, 8}, {85, 8}, {100, 0}, {115, 8}}));
}

TEST(ViewEffectsTest, BubbleReplacesTheEarlierOne) {
  auto view = viewOf(200, 100);
  view_ext::addTriangleWithCornerRadius(*view, 20, 10, 8);
  view_ext::addTriangleWithCornerRadius(*view, 20, 10, 8);
  ASSERT_EQ(view->layer()->sublayers().size(), 1u);
  EXPECT_EQ(view->layer()->shadowOffset, (ui::Size{3, 2}));
  const ui::Rect outline = view->layer()->shadowPath->bounds();
  EXPECT_EQ(outline.size.height, 100);
  EXPECT_EQ(outline.size.width, 200);
}

TEST(ViewEffectsTest, ShimmerEndsByRemovingTheMaskAndASecondReplacesIt) {
  foundation::ScopedVirtualClock clock;
  auto view = viewOf(100, 40);
  view_ext::applyShimmerEffect(*view, false, 0);
  auto first = view->layer()->mask;
  ASSERT_NE(first, nullptr);
  clock->advance(700ms);
  view_ext::applyShimmerEffect(*view, true, 2);
  EXPECT_NE(view->layer()->mask, first);
  clock->advance(700ms); // the first pass ends and clears whatever mask the layer has
  EXPECT_EQ(view->layer()->mask, nullptr);
}

TEST(ViewEffectsTest, ShimmerRepeatsItsPasses) {
  foundation::ScopedVirtualClock clock;
  auto view = viewOf(100, 40);
  view_ext::applyShimmerEffect(*view, true, 3);
  clock->advance(4100ms);
  EXPECT_NE(view->layer()->mask, nullptr);
  clock->advance(200ms);
  EXPECT_EQ(view->layer()->mask, nullptr);
}

TEST(ViewEffectsTest, BlurAlertReachesEffectViewsNotInsideOthers) {
  auto root = viewOf(100, 100);
  auto outer = ui::View::make<ui::VisualEffectView>();
  auto inner = ui::View::make<ui::VisualEffectView>();
  outer->contentView()->addSubview(inner);
  auto plain = viewOf(10, 10);
  auto deep = ui::View::make<ui::VisualEffectView>();
  plain->addSubview(deep);
  root->addSubview(outer);
  root->addSubview(plain);
  view_ext::blurAlertView(*root);
  EXPECT_EQ(outer->effect(), ui::BlurEffect{ui::BlurEffectStyle::extraLight});
  EXPECT_EQ(deep->effect(), ui::BlurEffect{ui::BlurEffectStyle::extraLight});
  EXPECT_EQ(inner->effect(), std::nullopt);
}

TEST(ViewEffectsTest, BlurSitsBehindEverySubview) {
  auto view = viewOf(100, 100);
  view->addSubview(viewOf(10, 10));
  view_ext::blurView(*view);
  auto blur = std::dynamic_pointer_cast<ui::VisualEffectView>(view->subviews().front());
  ASSERT_NE(blur, nullptr);
  view->layoutIfNeeded();
  EXPECT_EQ(blur->frame(), view->bounds());
}

TEST(ViewEffectsTest, SnapshotsAreTheViewsPicture) {
  auto view = viewOf(30, 20);
  view->setBackgroundColor(ui::Color::red());
  const ui::Image image = view_ext::asImage(*view);
  EXPECT_EQ(image.size(), (ui::Size{30, 20}));
  EXPECT_EQ(image.pngData(), view_ext::takeSnapshot(*view).pngData());
}

TEST(ViewEffectsTest, FadeRisesFromTheCurrentAlpha) {
  foundation::ScopedVirtualClock clock;
  auto view = viewOf(30, 20);
  view->setAlpha(0.2);
  view_ext::appearWithFade(view);
  EXPECT_EQ(view->alpha(), 1);
  EXPECT_LT(view->layer()->presentation()->opacity, 0.5);
  clock->advance(500ms);
  EXPECT_EQ(view->layer()->presentation()->opacity, 1);
}

TEST(ViewEffectsTest, TriangleMaskStandsOnItsBase) {
  auto view = viewOf(40, 30);
  view_ext::drawTriangleViewWithFrame(*view, {5, 5, 40, 30}, ui::Color::red(), nullptr);
  auto mask = std::dynamic_pointer_cast<ui::ShapeLayer>(view->layer()->mask);
  ASSERT_NE(mask, nullptr);
  EXPECT_EQ(mask->path->bounds(), (ui::Rect{0, 0, 40, 30}));
}

} // namespace
