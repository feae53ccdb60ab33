// Pull to refresh on a screen's scroll view.
#include "Vorara/Routing/Refreshable.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"
#include "platform/uirx/Reactive.h"

#include <gtest/gtest.h>

using namespace vorara;
using ui::RefreshControl;
using ui::ScrollView;

namespace {

class RefreshingScreen : public ui::ViewController, public Refreshable {
public:
  void handleRefresh() override { ++refreshes; }
  int refreshes = 0;
};

class RefreshableTest : public ::testing::Test {
protected:
  RefreshableTest() {
    scrollView->contentInsetAdjustmentBehavior = ui::ContentInsetAdjustmentBehavior::never;
    scrollView->setContentSize({300, 2000});
    window->addSubview(scrollView);
  }
  const void* target() const { return static_cast<const Refreshable*>(screen.get()); }

  std::shared_ptr<ui::Window> window = ui::View::make<ui::Window>();
  std::shared_ptr<ScrollView> scrollView = ui::View::make<ScrollView>(ui::Rect(0, 0, 300, 400));
  std::shared_ptr<RefreshingScreen> screen = ui::ViewController::make<RefreshingScreen>();
};

TEST_F(RefreshableTest, APullRefreshesTheScreenUntilItStops) {
  screen->setupRefreshControl(*scrollView);
  const auto control = scrollView->refreshControl();
  ASSERT_NE(control, nullptr);
  int streamed = 0;
  auto subscription =
      rxui::controlEvent(control, ui::ControlEvents::valueChanged).subscribe([&](rx::Unit) { ++streamed; });

  scrollView->simulateDrag({0, 40}); // not far enough
  EXPECT_EQ(screen->refreshes, 0);
  scrollView->simulateDrag({0, RefreshControl::kHeight + 20});
  EXPECT_EQ(screen->refreshes, 1);
  EXPECT_EQ(streamed, 1) << "the value change reaches the control's event stream too";
  EXPECT_TRUE(control->isRefreshing());
  EXPECT_DOUBLE_EQ(scrollView->contentOffset().y, -RefreshControl::kHeight);

  screen->stopRefresh(*scrollView);
  EXPECT_FALSE(control->isRefreshing());
  EXPECT_DOUBLE_EQ(scrollView->contentOffset().y, 0);
  scrollView->simulateDrag({0, RefreshControl::kHeight + 20});
  EXPECT_EQ(screen->refreshes, 2) << "pullable again once stopped";
  subscription.dispose();
}

TEST_F(RefreshableTest, SettingUpTwiceKeepsOneControlWithOneTarget) {
  screen->setupRefreshControl(*scrollView);
  const auto control = scrollView->refreshControl();
  screen->setupRefreshControl(*scrollView);
  EXPECT_EQ(scrollView->refreshControl(), control);
  EXPECT_EQ(control->allTargets(), std::vector<const void*>{target()});
  EXPECT_EQ(control->actions(target(), ui::ControlEvents::valueChanged), std::vector<std::string>{"handleRefresh"});
  EXPECT_EQ(control->allControlEvents(), ui::ControlEvents::valueChanged);

  control->sendActions(ui::ControlEvents::valueChanged);
  EXPECT_EQ(screen->refreshes, 1);
}

TEST_F(RefreshableTest, AScrollViewWithItsOwnControlIsLeftAsItIs) {
  auto own = std::make_shared<RefreshControl>();
  scrollView->setRefreshControl(own);
  screen->setupRefreshControl(*scrollView);
  EXPECT_EQ(scrollView->refreshControl(), own);
  EXPECT_TRUE(own->allTargets().empty());
  own->sendActions(ui::ControlEvents::valueChanged);
  EXPECT_EQ(screen->refreshes, 0);
}

TEST_F(RefreshableTest, StoppingWithoutAControlDoesNothing) {
  screen->stopRefresh(*scrollView);
  EXPECT_EQ(scrollView->refreshControl(), nullptr);
  EXPECT_DOUBLE_EQ(scrollView->contentOffset().y, 0);
}

TEST_F(RefreshableTest, APullAfterTheScreenIsGoneDoesNothing) {
  screen->setupRefreshControl(*scrollView);
  screen.reset();
  scrollView->simulateDrag({0, RefreshControl::kHeight + 20});
  EXPECT_TRUE(scrollView->refreshControl()->isRefreshing()) << "the control itself still refreshes";
}

} // namespace
