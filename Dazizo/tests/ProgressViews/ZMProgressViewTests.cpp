// The themed progress bar with its marker: the restart, the delayed linear fill, clamping, NaN and a second value
// while a fill runs.
#include "Dazizo/ProgressViews/ZMProgressView.h"
#include "Dazizo/Theme/Colors.h"
#include "platform/foundation/Clock.h"
#include "platform/rx/Subjects.h"
#include "platform/ui/Animation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace dazizo;

namespace {

class ZMProgressViewTest : public ::testing::Test {
protected:
  void SetUp() override { bar->layoutIfNeeded(); }
  ui::Float markerX() const { return bar->indicatorView()->center().x; }

  foundation::ScopedVirtualClock clock;
  std::shared_ptr<ZMProgressView> bar = ZMProgressView::make({{0, 0}, {200, 4}});
};

TEST_F(ZMProgressViewTest, ThemeColoursAndTheMarkerAboveTheTrack) {
  EXPECT_EQ(bar->trackTintColor->resolvedColor({}), Colors::mf(MFColors::paleGrey).uiColor().resolvedColor({}));
  EXPECT_EQ(bar->progressTintColor->resolvedColor({}), Colors::mf(MFColors::squash).uiColor().resolvedColor({}));
  EXPECT_EQ(bar->indicatorView()->backgroundColor()->resolvedColor({}),
            Colors::mf(MFColors::squash).uiColor().resolvedColor({}));
  EXPECT_EQ(bar->indicatorView()->frame(), (ui::Rect{{0, -1.5}, {2.3, 7}}));
  EXPECT_EQ(bar->subviews().back(), bar->indicatorView()) << "the marker is drawn over the fill";
}

TEST_F(ZMProgressViewTest, FillsAfterATenthOfASecondInOneLinearSecond) {
  bar->setUpIndicatorView(50);
  EXPECT_FLOAT_EQ(bar->progress(), 0.01f);
  EXPECT_EQ(markerX(), 0);
  clock->advance(0.05);
  EXPECT_FLOAT_EQ(bar->progress(), 0.01f) << "nothing moves before the pause ends";

  clock->advance(0.05);
  EXPECT_FLOAT_EQ(bar->progress(), 0.5f);
  EXPECT_EQ(markerX(), 100);
  ASSERT_FALSE(bar->fillView()->layer()->animationKeys().empty());
  for (const auto& key : bar->fillView()->layer()->animationKeys()) {
    EXPECT_EQ(bar->fillView()->layer()->animation(key)->duration, 1.0) << key;
  }
  clock->advance(1.0);
  EXPECT_TRUE(bar->fillView()->layer()->animationKeys().empty());
}

TEST_F(ZMProgressViewTest, PercentagesAreClampedAndTakenAsTheirAbsoluteValue) {
  struct Case {
    float value;
    float progress;
    ui::Float marker;
  };
  for (const Case& c : {Case{150, 1, 200}, Case{-30, 0.3f, 60}, Case{0, 0, 0}}) {
    SCOPED_TRACE(c.value);
    bar->setUpIndicatorView(c.value);
    clock->advance(1.1);
    EXPECT_FLOAT_EQ(bar->progress(), c.progress);
    EXPECT_FLOAT_EQ(markerX(), c.marker);
  }
}

TEST_F(ZMProgressViewTest, NaNChangesNothing) {
  bar->setUpIndicatorView(40);
  clock->advance(0.5);
  bar->setUpIndicatorView(std::numeric_limits<float>::quiet_NaN());
  EXPECT_FLOAT_EQ(bar->progress(), 0.4f);
  EXPECT_FLOAT_EQ(markerX(), 80);
  EXPECT_FALSE(bar->fillView()->layer()->animationKeys().empty()) << "the running fill goes on";
}

TEST_F(ZMProgressViewTest, ASecondValueStopsTheRunningFillAndStartsAgainFromAlmostEmpty) {
  bar->setUpIndicatorView(80);
  clock->advance(0.5);
  bar->setUpIndicatorView(20);
  EXPECT_TRUE(bar->fillView()->layer()->animationKeys().empty());
  EXPECT_FLOAT_EQ(bar->progress(), 0.01f);
  EXPECT_EQ(markerX(), 0);
  clock->advance(1.1);
  EXPECT_FLOAT_EQ(bar->progress(), 0.2f);
}

TEST_F(ZMProgressViewTest, TheBinderDrivesTheBarWithoutKeepingIt) {
  rx::PublishSubject<float> values;
  rx::DisposeBag bag;
  values.asObservable().bind(bar->progressValue()).disposed(bag);
  values.onNext(70);
  clock->advance(1.1);
  EXPECT_FLOAT_EQ(bar->progress(), 0.7f);

  std::weak_ptr<ZMProgressView> weak = bar;
  bar.reset();
  EXPECT_TRUE(weak.expired());
  values.onNext(10);
  clock->advance(1.1);
}

} // namespace
