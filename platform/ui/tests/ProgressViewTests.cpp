// The progress bar's track and fill, and the fill's animated change on the clock.
#include "platform/foundation/Clock.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/Layer.h"
#include "platform/ui/StatusViews.h"

#include <gtest/gtest.h>

using namespace ui;

namespace {

TEST(ProgressViewTest, TrackCoversTheBarAndTheFillFollowsTheProgress) {
  auto bar = std::make_shared<ProgressView>();
  bar->setFrame({{0, 0}, {200, 6}});
  bar->trackTintColor = Color::gray();
  bar->progressTintColor = Color::green();
  bar->layoutIfNeeded();
  ASSERT_EQ(bar->subviews().size(), 2u);
  EXPECT_EQ(bar->trackView()->frame(), (Rect{{0, 0}, {200, 6}}));
  EXPECT_EQ(bar->trackView()->backgroundColor(), Color::gray());
  bar->setProgress(0.25f);
  EXPECT_EQ(bar->fillView()->frame(), (Rect{{0, 0}, {50, 6}}));
  EXPECT_EQ(bar->fillView()->backgroundColor(), Color::green());
  bar->setProgress(3);
  EXPECT_EQ(bar->fillView()->frame().size.width, 200);
}

TEST(ProgressViewTest, AnAnimatedChangeGrowsTheFillOverAQuarterSecond) {
  foundation::ScopedVirtualClock clock;
  auto bar = std::make_shared<ProgressView>();
  bar->setFrame({{0, 0}, {200, 6}});
  bar->layoutIfNeeded();
  bar->setProgress(1, true);
  EXPECT_EQ(bar->fillView()->frame().size.width, 200);
  const auto shownWidth = [&] { return bar->fillView()->layer()->presentation()->bounds().size.width; };
  EXPECT_LT(shownWidth(), 10);
  clock->advance(0.125);
  foundation::RunLoop::main().drain();
  EXPECT_GT(shownWidth(), 50);
  EXPECT_LT(shownWidth(), 150);
  clock->advance(0.2);
  foundation::RunLoop::main().drain();
  EXPECT_EQ(shownWidth(), 200);
}

} // namespace
