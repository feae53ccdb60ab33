// The turning ring and the pagination indicator built on it.
#include "Dazizo/ActivityIndicators/CustomSpinnerView.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Application.h"
#include "platform/ui/Window.h"

#include <gtest/gtest.h>

using namespace dazizo;

namespace {

class SpinnerTest : public ::testing::Test {
protected:
  void advanceTo(double seconds) {
    clock->advance(seconds - elapsed);
    elapsed = seconds;
    foundation::RunLoop::main().drain();
  }
  double shown(const char* keyPath) const {
    return std::get<ui::Float>(*spinner->shapeLayer()->presentation()->valueForKeyPath(keyPath));
  }
  foundation::ScopedVirtualClock clock;
  double elapsed = 0;
  std::shared_ptr<CustomSpinnerView> spinner = CustomSpinnerView::make();
};

TEST_F(SpinnerTest, StrokeGrowsThenChasesAndTheRingTurns) {
  spinner->startAnimating();
  struct Sample {
    double at;
    double end;
    double start;
  };
  // Ease-in-ease-out halfway is one half; a quarter of the way it is 0.129, three quarters 0.871.
  for (const Sample& s : {Sample{0, 0, 0}, Sample{1.0, 0.5, 0.129}, Sample{1.5, 0.871, 0.5}, Sample{2.45, 1, 0.995},
                          Sample{3.5, 0.5, 0.129}}) {
    advanceTo(s.at);
    EXPECT_NEAR(shown("strokeEnd"), s.end, 0.02) << s.at;
    EXPECT_NEAR(shown("strokeStart"), s.start, 0.02) << s.at;
  }
  EXPECT_DOUBLE_EQ(spinner->shapeLayer()->animation("rotation")->duration, 4);
  spinner->startAnimating();
  EXPECT_EQ(spinner->shapeLayer()->animationKeys().size(), 3u);
  spinner->stopAnimating();
  EXPECT_TRUE(spinner->shapeLayer()->animationKeys().empty());
}

TEST_F(SpinnerTest, CentredInItsSuperviewWithARingOfRadiusTen) {
  spinner->layoutSubviews();
  EXPECT_EQ(spinner->center(), (ui::Point{0, 0}));
  auto parent = std::make_shared<ui::View>(ui::Rect{{0, 0}, {100, 40}});
  parent->addSubview(spinner);
  spinner->layoutSubviews();
  EXPECT_EQ(spinner->center(), (ui::Point{50, 20}));
  EXPECT_NEAR(spinner->shapeLayer()->path->bounds().size.width, 20, 0.5);
  EXPECT_EQ(spinner->shapeLayer()->lineWidth, 2);
}

TEST_F(SpinnerTest, ColoursFollowTheAppearance) {
  auto window = std::make_shared<ui::Window>();
  window->addSubview(spinner);
  spinner->setFillColor(ui::Color::clear(), Colors::mf(MFColors::brightSkyBlue));
  EXPECT_EQ(spinner->shapeLayer()->strokeColor->hexString(), "#00C1F2FF");
  ui::TraitCollection dark;
  dark.userInterfaceStyle = ui::UserInterfaceStyle::dark;
  window->setTraitOverrides(dark);
  EXPECT_EQ(spinner->shapeLayer()->strokeColor->hexString(), "#1BACDCFF");
}

TEST_F(SpinnerTest, DefaultColoursAndAFullStillRingOnceStopped) {
  EXPECT_EQ(*spinner->shapeLayer()->fillColor, Colors::mf(MFColors::white).uiColor().resolvedColor({}));
  EXPECT_EQ(spinner->shapeLayer()->strokeColor->hexString(), "#00C1F2FF");
  spinner->startAnimating();
  advanceTo(1.0);
  spinner->stopAnimating();
  EXPECT_DOUBLE_EQ(shown("strokeStart"), 0);
  EXPECT_DOUBLE_EQ(shown("strokeEnd"), 1);
  EXPECT_DOUBLE_EQ(shown("transform.rotation.z"), 0);
}

TEST_F(SpinnerTest, RepeatedColourChangesLeaveNoHelpersBehindAndTheLatestWinsInDarkMode) {
  auto window = std::make_shared<ui::Window>();
  window->addSubview(spinner);
  for (int i = 0; i < 50; ++i) {
    spinner->setFillColor(ui::Color::clear(), Colors::mf(MFColors::coolGrey));
  }
  spinner->setFillColor(ui::Color::clear(), Colors::mf(MFColors::squash));
  EXPECT_TRUE(spinner->subviews().empty());
  ui::TraitCollection dark;
  dark.userInterfaceStyle = ui::UserInterfaceStyle::dark;
  window->setTraitOverrides(dark);
  EXPECT_EQ(*spinner->shapeLayer()->strokeColor, Colors::mf(MFColors::squash).uiColor().resolvedColor(dark));
}

TEST_F(SpinnerTest, PaginationIndicatorRegistersPerStartAndStopsClean) {
  auto indicator = std::make_shared<CustomPaginationActivityIndicatorView>(ui::Rect{{0, 0}, {40, 40}});
  EXPECT_TRUE(indicator->hidesWhenStopped());
  indicator->startAnimating();
  indicator->startAnimating();
  EXPECT_EQ(indicator->spinnerView()->superview(), indicator);
  int restarts = 0;
  // Each foreground restart replaces the ring's animations; count them through the rotation's identity.
  auto before = indicator->spinnerView()->shapeLayer()->animation("rotation");
  foundation::NotificationCenter::defaultCenter().post(ui::Application::willEnterForegroundNotification);
  auto after = indicator->spinnerView()->shapeLayer()->animation("rotation");
  restarts += before != after;
  EXPECT_EQ(restarts, 1);
  EXPECT_EQ(indicator->spinnerView()->shapeLayer()->animationKeys().size(), 3u);

  indicator->stopAnimating();
  EXPECT_FALSE(indicator->isAnimating());
  EXPECT_TRUE(indicator->isHidden());
  EXPECT_EQ(indicator->spinnerView()->superview(), nullptr);
  EXPECT_TRUE(indicator->spinnerView()->shapeLayer()->animationKeys().empty());
  foundation::NotificationCenter::defaultCenter().post(ui::Application::willEnterForegroundNotification);
  EXPECT_TRUE(indicator->spinnerView()->shapeLayer()->animationKeys().empty());
}

} // namespace
