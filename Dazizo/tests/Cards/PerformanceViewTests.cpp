// The performance bar: tag texts, and where the marker lands for a value.
#include "Dazizo/Cards/Performance/PerformanceView.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/Locale.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Window.h"

#include <gtest/gtest.h>

using namespace dazizo;

namespace {

class PerformanceViewTest : public ::testing::Test {
protected:
  void SetUp() override {
    window = std::make_shared<ui::Window>();
    window->setFrame({{0, 0}, {375, 812}});
    view = makeStyled<PerformanceView>(100.0, 200.0);
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    window->addSubview(view);
    ui::LayoutConstraint::activate({view->topAnchor().constraint(window->topAnchor(), 100),
                                    view->leadingAnchor().constraint(window->leadingAnchor()),
                                    view->widthAnchor().constraintEqualToConstant(300),
                                    view->heightAnchor().constraintEqualToConstant(60)});
    window->layoutIfNeeded();
  }

  std::shared_ptr<ui::Window> window;
  std::shared_ptr<PerformanceView> view;
};

TEST_F(PerformanceViewTest, MarkerTrailingEdgeLandsOnTheValuesPoint) {
  const double bar = view->lineView()->bounds().width();
  ASSERT_GT(bar, 0);
  struct Case {
    double low, high, value, point;
  };
  for (const Case& c :
       {Case{100, 200, 150, bar / 2}, Case{100, 200, 50, 0}, Case{100, 200, 250, bar}, Case{100, 100, 150, 0},
        Case{200, 100, 150, 0}, Case{200, 100, 250, bar}, Case{200, 100, 200, bar}}) {
    SCOPED_TRACE(std::to_string(c.low) + ".." + std::to_string(c.high) + " @" + std::to_string(c.value));
    view->set(c.low, c.high);
    view->set(c.value, false, "₹" + std::to_string(static_cast<int>(c.value)));
    const double markerWidth = view->currentValueView()->bounds().width();
    view->set(c.value, false, "₹" + std::to_string(static_cast<int>(c.value)));
    EXPECT_NEAR(view->currentValueView()->frame().maxX(), view->lineView()->frame().minX() + c.point, 1e-6);
    EXPECT_NEAR(view->currentValueView()->bounds().width(), markerWidth, 1e-6);
  }
}

TEST_F(PerformanceViewTest, MarkerShowsTheDisplayTextOrThePlainNumber) {
  view->set(2, false, std::nullopt);
  EXPECT_EQ(view->currentValueView()->currentValue->text(), "2.0");
  view->set(1234.5, false, std::nullopt);
  EXPECT_EQ(view->currentValueView()->currentValue->text(), "1234.5");
  view->set(150, false, "₹150.00");
  EXPECT_EQ(view->currentValueView()->currentValue->text(), "₹150.00");
}

TEST_F(PerformanceViewTest, TagsShowTwoDecimalsWithGroupingAndDashesUntilSet) {
  EXPECT_EQ(view->minimumLabel()->text(), "100.00");
  foundation::Locale::setCurrent(foundation::Locale("en_GB"));
  view->set(1234.5, 98765.4321);
  EXPECT_EQ(view->minimumLabel()->text(), "1,234.50");
  EXPECT_EQ(view->maximumLabel()->text(), "98,765.43");
  foundation::Locale::setCurrent(std::nullopt);
  auto blank = makeStyled<PerformanceView>(UIViewStyle(Colors::mf(MFColors::white)));
  EXPECT_EQ(blank->minimumLabel()->text(), "-");
  EXPECT_EQ(blank->maximumLabel()->text(), "-");
}

TEST_F(PerformanceViewTest, AnimatedMoveTakesOnePointTwoSeconds) {
  foundation::ScopedVirtualClock clock;
  view->set(100, 200);
  view->set(200, true, std::nullopt);
  const auto animation = view->currentValueView()->layer()->animation("position");
  ASSERT_TRUE(animation);
  EXPECT_DOUBLE_EQ(animation->duration, 1.2);
  clock->advance(1.3);
  foundation::RunLoop::main().drain();
  EXPECT_FALSE(view->currentValueView()->layer()->animation("position"));
}

TEST_F(PerformanceViewTest, NewMarkerReadsDashAbovePin) {
  auto marker = makeStyled<CurrentValueView>();
  EXPECT_EQ(marker->currentValue->text(), "-");
  EXPECT_EQ(marker->currentValue->superview().get(), marker.get());
}

} // namespace
