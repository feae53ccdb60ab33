// The screen loader: mounting, the rising triangles on the clock, foreground restarts and stopping.
#include "Dazizo/ActivityIndicators/CustomActivityIndicatorView.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/Application.h"
#include "platform/ui/Layer.h"

#include <gtest/gtest.h>

using namespace dazizo;

namespace {

class ActivityIndicatorTest : public ::testing::Test {
protected:
  void advance(double seconds) {
    clock->advance(seconds);
    foundation::RunLoop::main().drain();
  }
  static void postForeground() {
    foundation::NotificationCenter::defaultCenter().post(ui::Application::willEnterForegroundNotification);
  }
  static double shownY(const ui::View& view) { return view.layer()->presentation()->position().y; }
  static double shownAlpha(const ui::View& view) { return view.layer()->presentation()->opacity; }

  foundation::ScopedVirtualClock clock;
  std::shared_ptr<CustomActivityIndicatorView> indicator =
      std::make_shared<CustomActivityIndicatorView>(ui::Rect{{0, 0}, {100, 100}});
};

TEST_F(ActivityIndicatorTest, StartMountsOneCentredBadgeAndStopTakesItDown) {
  EXPECT_TRUE(indicator->isHidden());
  indicator->startAnimating();
  indicator->startAnimating();
  EXPECT_TRUE(indicator->isAnimating());
  EXPECT_FALSE(indicator->isHidden());
  ASSERT_EQ(indicator->subviews().size(), 1u);
  const auto container = indicator->subviews().front();
  EXPECT_EQ(container->frame(), (ui::Rect{{0, 0}, {64, 64}}));
  EXPECT_EQ(indicator->badge()->superview(), container);
  EXPECT_EQ(indicator->badge()->center(), (ui::Point{50, 50}));
  EXPECT_EQ(indicator->badge()->bounds().size, (ui::Size{60, 60}));
  EXPECT_EQ(indicator->badge()->subviews().back(), indicator->darkBlueTriangle());

  indicator->stopAnimating();
  EXPECT_FALSE(indicator->isAnimating());
  EXPECT_TRUE(indicator->isHidden());
  EXPECT_TRUE(indicator->subviews().empty());
  EXPECT_EQ(indicator->badge()->superview(), nullptr);
  EXPECT_EQ(indicator->badge()->subviews().size(), 2u);
  indicator->stopAnimating();
  EXPECT_TRUE(indicator->subviews().empty());

  indicator->startAnimating();
  EXPECT_EQ(indicator->subviews().size(), 1u);
}

TEST_F(ActivityIndicatorTest, TrianglesRiseAndFadeInTurnOverTwoSeconds) {
  indicator->startAnimating();
  const auto& light = *indicator->lightBlueTriangle();
  const auto& dark = *indicator->darkBlueTriangle();
  EXPECT_NEAR(shownY(light), 40, 0.5);
  EXPECT_NEAR(shownY(dark), 46, 0.5);
  EXPECT_NEAR(shownAlpha(light), 0, 0.01);
  advance(0.4);
  EXPECT_NEAR(shownY(light), 25, 0.5);
  EXPECT_NEAR(shownAlpha(light), 1, 0.01);
  advance(0.2);
  EXPECT_NEAR(shownY(dark), 31, 0.5);
  advance(1.1);
  EXPECT_NEAR(shownY(light), 10, 0.5);
  EXPECT_NEAR(shownY(dark), 16, 0.5);
  EXPECT_NEAR(shownAlpha(dark), 0, 0.01);
  advance(0.15);
  EXPECT_NEAR(shownAlpha(light), 0, 0.01);
  EXPECT_NEAR(shownAlpha(dark), 0, 0.01);
}

TEST_F(ActivityIndicatorTest, ForegroundRestartsTheLoopOnlyWhileAnimating) {
  postForeground();
  EXPECT_FALSE(indicator->isAnimating());
  indicator->startAnimating();
  advance(0.4);
  postForeground();
  foundation::RunLoop::main().drain();
  EXPECT_NEAR(shownY(*indicator->lightBlueTriangle()), 40, 0.5);
  EXPECT_NEAR(shownAlpha(*indicator->lightBlueTriangle()), 0, 0.01);
  indicator->stopAnimating();
  postForeground();
  EXPECT_TRUE(indicator->subviews().empty());
}

TEST_F(ActivityIndicatorTest, BinderStartsAndStopsWhileTheIndicatorLives) {
  rx::DisposeBag bag;
  rx::PublishSubject<bool> animating;
  animating.bind(indicator->isAnimatingBinder()).disposed(bag);
  animating.onNext(true);
  foundation::RunLoop::main().drain();
  EXPECT_TRUE(indicator->isAnimating());
  animating.onNext(false);
  foundation::RunLoop::main().drain();
  EXPECT_FALSE(indicator->isAnimating());
  indicator.reset();
  animating.onNext(true);
  foundation::RunLoop::main().drain();
}

} // namespace
