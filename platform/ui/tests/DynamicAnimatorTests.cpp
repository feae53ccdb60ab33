#include "platform/foundation/Clock.h"
#include "platform/ui/DynamicAnimator.h"
#include "platform/ui/View.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ui;

namespace {

/// A 390 × 844 screen view with a floating 156 × 87.75 item, as a picture-in-picture player uses it.
class DynamicsTest : public ::testing::Test {
protected:
  DynamicsTest() {
    screen = View::make<View>(Rect(0, 0, 390, 844));
    item = View::make<View>(Rect(100, 300, 156, 87.75));
    screen->addSubview(item);
    animator = std::make_shared<DynamicAnimator>(screen);
  }
  void advance(double seconds) { clock->advance(seconds); }

  struct Pauses : DynamicAnimatorDelegate {
    int resumed = 0;
    int paused = 0;
    void dynamicAnimatorWillResume(DynamicAnimator&) override { ++resumed; }
    void dynamicAnimatorDidPause(DynamicAnimator&) override { ++paused; }
  };

  foundation::ScopedVirtualClock clock;
  std::shared_ptr<View> screen;
  std::shared_ptr<View> item;
  std::shared_ptr<DynamicAnimator> animator;
};

} // namespace

TEST_F(DynamicsTest, SnapSettlesExactlyOnItsPointAndPauses) {
  auto pauses = std::make_shared<Pauses>();
  animator->delegate = pauses;
  const Point home{292, 746.125};
  auto snap = std::make_shared<SnapBehavior>(item, home);
  snap->damping = 0.9;
  animator->addBehavior(snap);
  EXPECT_TRUE(animator->isRunning());
  EXPECT_EQ(pauses->resumed, 1);

  const Point start = item->center();
  advance(0.1);
  const Point mid = item->center();
  EXPECT_GT(mid.x, start.x);
  EXPECT_LT(mid.x, home.x);
  EXPECT_GT(mid.y, start.y);
  EXPECT_LT(mid.y, home.y);
  EXPECT_GT(animator->linearVelocity(*item).y, 0);

  advance(1.5);
  EXPECT_EQ(item->center(), home);
  EXPECT_FALSE(animator->isRunning());
  EXPECT_EQ(pauses->paused, 1);
  // The behaviour stays in the animator.
  EXPECT_EQ(animator->behaviors().size(), 1u);
}

TEST_F(DynamicsTest, LowDampingOvershootsHighDampingDoesNot) {
  struct Case {
    Float damping;
    bool overshoots;
  };
  for (const Case c : {Case{0.1, true}, Case{0.9, false}}) {
    item->setCenter({100, 400});
    DynamicAnimator a(screen);
    auto snap = std::make_shared<SnapBehavior>(item, Point{300, 400});
    snap->damping = c.damping;
    a.addBehavior(snap);
    Float furthest = 0;
    for (int i = 0; i < 300 && a.isRunning(); ++i) {
      advance(DynamicAnimator::kStepInterval);
      furthest = std::max(furthest, item->center().x);
    }
    EXPECT_EQ(furthest > 301, c.overshoots) << c.damping << " reached " << furthest;
    EXPECT_EQ(item->center(), (Point{300, 400})) << c.damping;
  }
}

TEST_F(DynamicsTest, InstantaneousPushSetsAVelocityOnceAndActionsRunEachStep) {
  auto square = View::make<View>(Rect(145, 372, 100, 100));
  screen->addSubview(square);
  auto push =
      std::make_shared<PushBehavior>(std::vector<std::shared_ptr<View>>{square}, PushBehavior::Mode::instantaneous);
  push->setPushDirection({3, 4});
  push->setMagnitude(2); // keeps the angle: (1.2, 1.6)
  EXPECT_NEAR(push->pushDirection().x, 1.2, 1e-9);
  EXPECT_NEAR(push->pushDirection().y, 1.6, 1e-9);
  int steps = 0;
  push->action = [&] { ++steps; };
  animator->addBehavior(push);

  advance(0.51); // 30 steps of 1/60 s
  EXPECT_EQ(steps, 30);
  EXPECT_NEAR(animator->elapsedTime(), 0.5, 1e-9);
  EXPECT_FALSE(push->active);
  // 100 points per second per unit of magnitude on a 100 × 100 item, with no resistance.
  EXPECT_NEAR(animator->linearVelocity(*square).x, 120, 1e-9);
  EXPECT_NEAR(animator->linearVelocity(*square).y, 160, 1e-9);
  EXPECT_NEAR(square->center().x, 195 + 60, 1e-6);
  EXPECT_NEAR(square->center().y, 422 + 80, 1e-6);

  // A larger item gets less speed from the same push.
  const Float before = animator->linearVelocity(*square).x;
  square->setBounds({0, 0, 200, 100});
  push->active = true;
  advance(DynamicAnimator::kStepInterval);
  EXPECT_NEAR(animator->linearVelocity(*square).x - before, 60, 1e-9);
}

TEST_F(DynamicsTest, AFlungItemReportsLeavingItsBandOnceAndStopsOutsideTheView) {
  const Rect band(0, 844 - 0.4 * 844, 390, 0.4 * 844 - 0.7 * 87.75);
  item->setCenter({292, 650});
  ASSERT_TRUE(item->frame().intersects(band));
  auto push =
      std::make_shared<PushBehavior>(std::vector<std::shared_ptr<View>>{item}, PushBehavior::Mode::instantaneous);
  const Float speed = 1500;
  push->setPushDirection({0, -speed});
  push->setMagnitude(std::abs(speed / 50));
  int departures = 0;
  std::weak_ptr<PushBehavior> weakPush = push;
  push->action = [&, weakPush] {
    if (!item->frame().intersects(band)) {
      ++departures;
      if (auto p = weakPush.lock()) {
        p->action = nullptr; // told once
      }
    }
  };
  animator->addBehavior(push);
  advance(2);
  EXPECT_EQ(departures, 1);
  EXPECT_FALSE(animator->isRunning()); // it left the view and was stopped there
  EXPECT_LT(item->frame().maxY(), 0);
  EXPECT_EQ(animator->behaviors().size(), 1u);
}

TEST_F(DynamicsTest, ContinuousPushAcceleratesAndRemovingBehavioursStopsTheItem) {
  auto square = View::make<View>(Rect(0, 0, 100, 100));
  screen->addSubview(square);
  auto push =
      std::make_shared<PushBehavior>(std::vector<std::shared_ptr<View>>{square}, PushBehavior::Mode::continuous);
  push->setPushDirection({1, 0});
  animator->addBehavior(push);
  advance(0.51);
  EXPECT_NEAR(animator->linearVelocity(*square).x, 50, 1e-6);
  advance(0.5);
  EXPECT_NEAR(animator->linearVelocity(*square).x, 100, 1e-6);
  EXPECT_NEAR(animator->elapsedTime(), 1, 1e-9);

  const Point stopped = square->center();
  animator->removeAllBehaviors();
  EXPECT_FALSE(animator->isRunning());
  EXPECT_EQ(push->dynamicAnimator(), nullptr);
  advance(1);
  EXPECT_EQ(square->center(), stopped);
  EXPECT_EQ(animator->linearVelocity(*square), Point{});
}
