// The kit's layer animations on the virtual clock: what they animate, what stays, and when completions run.
#include "Dazizo/LayoutHelpers/LayerAnimations.h"
#include "platform/foundation/Clock.h"

#include <gtest/gtest.h>

using namespace dazizo;
using namespace std::chrono_literals;

namespace {

class LayerAnimationsTest : public ::testing::Test {
protected:
  LayerAnimationsTest() {
    layer->setBounds({0, 0, 120, 40});
    layer->setPosition({100, 50});
  }
  foundation::ScopedVirtualClock clock;
  std::shared_ptr<ui::ShapeLayer> layer = ui::ShapeLayer::make();
  int completions = 0;
  layer_ext::Completion count() {
    return [this] { ++completions; };
  }
};

TEST_F(LayerAnimationsTest, ChamferWithoutRadiusGoesToHalfTheHeightAndLeavesTheModel) {
  layer->cornerRadius = 3;
  layer_ext::chamferEdgesTo(*layer);
  auto animation = std::dynamic_pointer_cast<const ui::BasicAnimation>(layer->animation("cornerRadius"));
  ASSERT_NE(animation, nullptr);
  EXPECT_EQ(std::get<ui::Float>(*animation->toValue), 20);
  EXPECT_EQ(animation->duration, 0.05);
  clock->advance(50ms);
  EXPECT_EQ(layer->cornerRadius, 3);
  EXPECT_EQ(layer->animation("cornerRadius"), nullptr);
}

TEST_F(LayerAnimationsTest, WidthWithoutTargetEndsSquareAndCompletesAfterItsDuration) {
  layer_ext::animateWidthTo(*layer, std::nullopt, count());
  EXPECT_EQ(layer->bounds().size, (ui::Size{40, 40}));
  clock->advance(299ms);
  EXPECT_EQ(completions, 0);
  clock->advance(1ms);
  EXPECT_EQ(completions, 1);
}

TEST_F(LayerAnimationsTest, ShakeReturnsToItsPlaceAndCompletesOnce) {
  layer_ext::shake(*layer, count());
  clock->advance(200ms);
  EXPECT_NE(layer->presentation()->position(), layer->position());
  clock->advance(200ms);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(layer->position(), (ui::Point{100, 50}));
  clock->advance(1s);
  EXPECT_EQ(completions, 1);
}

TEST_F(LayerAnimationsTest, StrokeEndAnimations) {
  layer_ext::animateStrokeEnd(*layer, 1, 0, count());
  EXPECT_EQ(layer->strokeEnd, 0);
  clock->advance(250ms);
  EXPECT_EQ(completions, 1);

  layer->strokeEnd = 1;
  layer_ext::animateStrokeEnd(*layer, count()); // from 1 to 1 still runs and completes
  clock->advance(250ms);
  EXPECT_EQ(completions, 2);

  layer->strokeEnd = 0.5;
  layer_ext::addStrokeEndAnimation(*layer, 0.4, count());
  EXPECT_NE(layer->animation("strokeEndAnimation"), nullptr);
  clock->advance(400ms);
  EXPECT_EQ(completions, 3);
  EXPECT_EQ(layer->strokeEnd, 0.5);
}

TEST_F(LayerAnimationsTest, ZeplinShadow) {
  layer->shadowPath = ui::BezierPath::rect({0, 0, 1, 1});
  layer_ext::applyZeplinShadow(*layer, ui::Color::red(), 0.4f, 1, 2, 4, 0);
  EXPECT_EQ(layer->shadowRadius, 2);
  EXPECT_EQ(layer->shadowOpacity, 0.4f);
  EXPECT_EQ(layer->shadowOffset, (ui::Size{1, 2}));
  EXPECT_EQ(layer->shadowPath, std::nullopt);
  layer_ext::applyZeplinShadow(*layer, ui::Color::red(), 0.4f, 1, 2, 4, 3);
  EXPECT_EQ(layer->shadowPath->bounds(), (ui::Rect{-3, -3, 126, 46}));
}

TEST_F(LayerAnimationsTest, ResetWithoutSuperlayerOnlyDropsAnimations) {
  layer_ext::spinIndefinitely(*layer);
  layer_ext::reset(*layer);
  EXPECT_TRUE(layer->animationKeys().empty());
  EXPECT_EQ(layer->superlayer(), nullptr);
}

} // namespace
