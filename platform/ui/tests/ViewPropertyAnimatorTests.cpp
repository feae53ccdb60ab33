#include "platform/foundation/RunLoop.h"
#include "platform/ui/View.h"
#include "platform/ui/ViewPropertyAnimator.h"

#include <gtest/gtest.h>

using namespace ui;

namespace {

class PropertyAnimatorTest : public ::testing::Test {
protected:
  PropertyAnimatorTest() { view->setAlpha(0); }
  void advance(double seconds) { clock->advance(seconds); }
  Float shownAlpha() const { return view->layer()->presentation()->opacity; }
  std::shared_ptr<ViewPropertyAnimator> fadeIn() {
    auto a = ViewPropertyAnimator::make(1, AnimationOptions::curveLinear, [v = view] { v->setAlpha(1); });
    a->addCompletion([this](ViewAnimatingPosition p) { ended.push_back(p); });
    return a;
  }

  foundation::ScopedVirtualClock clock;
  std::shared_ptr<View> view = View::make<View>(Rect(0, 0, 10, 10));
  std::vector<ViewAnimatingPosition> ended;
};

} // namespace

TEST_F(PropertyAnimatorTest, RunsOnTheClockPausesScrubsAndResumes) {
  auto a = fadeIn();
  EXPECT_EQ(a->state(), ViewAnimatingState::inactive);
  a->startAnimation();
  EXPECT_EQ(view->alpha(), 1); // the model changes at once
  EXPECT_TRUE(a->isRunning());
  advance(0.25);
  EXPECT_NEAR(shownAlpha(), 0.25, 1e-6);
  EXPECT_NEAR(a->fractionComplete(), 0.25, 1e-6);

  a->pauseAnimation();
  advance(1);
  EXPECT_EQ(a->state(), ViewAnimatingState::active);
  EXPECT_FALSE(a->isRunning());
  EXPECT_NEAR(shownAlpha(), 0.25, 1e-6);
  a->setFractionComplete(0.8);
  EXPECT_NEAR(shownAlpha(), 0.8, 1e-6);

  a->startAnimation(); // the remaining 0.2 s
  advance(0.19);
  EXPECT_TRUE(ended.empty());
  advance(0.02);
  EXPECT_EQ(ended, std::vector{ViewAnimatingPosition::end});
  EXPECT_EQ(a->state(), ViewAnimatingState::inactive);
  EXPECT_TRUE(view->layer()->animationKeys().empty());
  EXPECT_EQ(shownAlpha(), 1);
}

TEST_F(PropertyAnimatorTest, PausingAnInactiveAnimatorRunsItsBlocksForScrubbing) {
  auto a = fadeIn();
  a->pauseAnimation();
  EXPECT_EQ(a->state(), ViewAnimatingState::active);
  EXPECT_EQ(view->alpha(), 1);
  EXPECT_NEAR(shownAlpha(), 0, 1e-9);
  a->setFractionComplete(0.5);
  EXPECT_NEAR(shownAlpha(), 0.5, 1e-6);
  advance(5);
  EXPECT_NEAR(shownAlpha(), 0.5, 1e-6);
  EXPECT_TRUE(ended.empty());
}

TEST_F(PropertyAnimatorTest, StoppingLeavesTheShownValueAndFinishingChoosesThePosition) {
  struct Case {
    bool withoutFinishing;
    std::optional<ViewAnimatingPosition> finishAt;
    Float alpha;
    std::vector<ViewAnimatingPosition> ended;
  };
  const Case cases[] = {
      {true, std::nullopt, 0.4, {}},
      {false, ViewAnimatingPosition::start, 0, {ViewAnimatingPosition::start}},
      {false, ViewAnimatingPosition::current, 0.4, {ViewAnimatingPosition::current}},
      {false, ViewAnimatingPosition::end, 1, {ViewAnimatingPosition::end}},
  };
  for (const auto& c : cases) {
    view->setAlpha(0);
    ended.clear();
    auto a = fadeIn();
    a->startAnimation();
    advance(0.4);
    a->stopAnimation(c.withoutFinishing);
    EXPECT_FALSE(a->isRunning());
    EXPECT_TRUE(view->layer()->animationKeys().empty());
    EXPECT_NEAR(view->alpha(), 0.4, 1e-6); // the model holds what was shown
    EXPECT_EQ(a->state(), c.withoutFinishing ? ViewAnimatingState::inactive : ViewAnimatingState::stopped);
    if (c.finishAt) {
      a->finishAnimation(*c.finishAt);
    }
    advance(1);
    EXPECT_NEAR(view->alpha(), c.alpha, 1e-6);
    EXPECT_EQ(ended, c.ended);
    EXPECT_EQ(a->state(), ViewAnimatingState::inactive);
  }
}

TEST_F(PropertyAnimatorTest, ARunningAnimatorNobodyKeepsStillFinishes) {
  std::optional<ViewAnimatingPosition> end;
  std::weak_ptr<ViewPropertyAnimator> weak = ViewPropertyAnimator::runningPropertyAnimator(
      0.3, 0.1, AnimationOptions::allowUserInteraction, [v = view] { v->setAlpha(1); },
      [&](ViewAnimatingPosition p) { end = p; });
  ASSERT_FALSE(weak.expired());
  advance(0.1);
  EXPECT_NEAR(shownAlpha(), 0, 1e-6); // still in its delay
  advance(0.15);
  EXPECT_GT(shownAlpha(), 0.4);
  EXPECT_LT(shownAlpha(), 1);
  advance(0.14);
  EXPECT_FALSE(end);
  advance(0.02); // 0.1 s delay + 0.3 s
  EXPECT_EQ(end, ViewAnimatingPosition::end);
  EXPECT_TRUE(weak.expired());
}

TEST_F(PropertyAnimatorTest, DampedAnimatorOvershootsWithLowDamping) {
  auto a = ViewPropertyAnimator::makeWithDamping(1, 0.3, [v = view] { v->setCenter({100, 5}); });
  a->startAnimation();
  Float furthest = 0;
  for (int i = 0; i < 100; ++i) {
    advance(0.01);
    furthest = std::max(furthest, view->layer()->presentation()->position().x);
  }
  EXPECT_GT(furthest, 101);
  advance(0.1);
  EXPECT_EQ(a->state(), ViewAnimatingState::inactive);
  EXPECT_EQ(view->layer()->presentation()->position().x, 100);
}

TEST_F(PropertyAnimatorTest, EndsOnTheNextTurnWhenAnimationsCompleteImmediately) {
  Animations::setCompletesImmediately(true);
  auto a = fadeIn();
  a->startAnimation();
  EXPECT_EQ(shownAlpha(), 1);
  foundation::RunLoop::main().drain();
  EXPECT_EQ(ended, std::vector{ViewAnimatingPosition::end});
  Animations::useDefault();
}
