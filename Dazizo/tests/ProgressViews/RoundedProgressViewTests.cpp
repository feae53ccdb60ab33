// The rounded progress bar: empty first, then the clamped value a tenth of a second later.
#include "Dazizo/ProgressViews/RoundedProgressView.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/RunLoop.h"

#include <gtest/gtest.h>

using namespace dazizo;

namespace {

class RoundedProgressViewTest : public ::testing::Test {
protected:
  void advance(double seconds) {
    clock->advance(seconds);
    foundation::RunLoop::main().drain();
  }
  foundation::ScopedVirtualClock clock;
  std::shared_ptr<RoundedProgressView> bar = std::make_shared<RoundedProgressView>();
};

TEST_F(RoundedProgressViewTest, ValuesAreClampedAfterATenthOfASecond) {
  struct Case {
    float written;
    float shown;
  };
  for (const Case& c : {Case{1.5f, 1.0f}, Case{-0.2f, 0.0f}, Case{0.6f, 0.6f}}) {
    bar->setProgress(0.4f);
    bar->setAnimatedProgress(c.written);
    EXPECT_EQ(bar->animatedProgress(), 0.0f);
    advance(0.09);
    EXPECT_EQ(bar->animatedProgress(), 0.0f);
    advance(0.02);
    EXPECT_EQ(bar->animatedProgress(), c.shown) << c.written;
  }
}

TEST_F(RoundedProgressViewTest, WithoutResetTheBarMovesFromWhereItIs) {
  bar->setProgress(0.4f);
  progress_view::customAnimate(bar, 0.8f, false);
  EXPECT_EQ(bar->animatedProgress(), 0.4f);
  advance(0.11);
  EXPECT_EQ(bar->animatedProgress(), 0.8f);
}

TEST_F(RoundedProgressViewTest, TwoQuickWritesEndAtTheLaterValue) {
  bar->setAnimatedProgress(0.3f);
  advance(0.05);
  bar->setAnimatedProgress(0.7f);
  EXPECT_EQ(bar->animatedProgress(), 0.0f);
  advance(0.06);
  EXPECT_EQ(bar->animatedProgress(), 0.3f);
  advance(0.05);
  EXPECT_EQ(bar->animatedProgress(), 0.7f);
}

TEST_F(RoundedProgressViewTest, AReleasedBarLeavesNothingToRun) {
  std::weak_ptr<RoundedProgressView> weak = bar;
  bar->setAnimatedProgress(0.5f);
  bar.reset();
  EXPECT_TRUE(weak.expired());
  advance(0.2);
}

TEST_F(RoundedProgressViewTest, BinderAndTrackColour) {
  rx::DisposeBag bag;
  rx::Observable<float>::just(0.25f).bind(bar->progressValue()).disposed(bag);
  foundation::RunLoop::main().drain();
  advance(0.11);
  EXPECT_EQ(bar->animatedProgress(), 0.25f);
  bar->setTrackTintColor(Colors::mf(MFColors::paleGrey));
  EXPECT_EQ(bar->trackTintColor->resolvedColor({}).hexString(), "#DDDFE5FF");
}

} // namespace

namespace {

TEST(RoundedProgressViewShapeTest, TrackAndFillTakeRoundEndsOfHalfTheBarsHeight) {
  auto bar = std::make_shared<dazizo::RoundedProgressView>();
  bar->setFrame({{0, 0}, {120, 6}});
  bar->setProgress(0.5f);
  bar->layoutIfNeeded();
  for (const auto& part : {bar->trackView(), bar->fillView()}) {
    EXPECT_EQ(part->layer()->cornerRadius, 3);
    EXPECT_TRUE(part->clipsToBounds());
  }
}

} // namespace
