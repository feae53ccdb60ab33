// The split bar: pill texts and the green and white bars' trailing offsets for a share.
#include "Dazizo/Cards/Common/NumberDescription.h"
#include "Dazizo/Cards/PercentageView/PercentageView.h"
#include "platform/ui/Window.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace dazizo;

namespace {

class PercentageViewTest : public ::testing::Test {
protected:
  void SetUp() override {
    window = std::make_shared<ui::Window>();
    window->setFrame({{0, 0}, {375, 812}});
    view = makeStyled<PercentageView>(UIViewStyle(Colors::mf(MFColors::white)));
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    window->addSubview(view);
    // 45-point pills at both ends leave a 200-point bar.
    ui::LayoutConstraint::activate({view->topAnchor().constraint(window->topAnchor()),
                                    view->leadingAnchor().constraint(window->leadingAnchor()),
                                    view->widthAnchor().constraintEqualToConstant(290)});
    window->layoutIfNeeded();
  }

  std::shared_ptr<ui::Window> window;
  std::shared_ptr<PercentageView> view;
};

TEST_F(PercentageViewTest, ShareSetsTextsAndOffsets) {
  ASSERT_DOUBLE_EQ(view->redView()->bounds().width(), 200);
  EXPECT_DOUBLE_EQ(view->frame().height(), 20);
  struct Case {
    double value;
    const char* green;
    const char* red;
    double greenWidth;
    double whiteWidth;
  };
  for (const Case& c : {Case{60, "60.0%", "40.0%", 120, 122}, Case{33.333, "33.33%", "66.67%", 66.666, 68.666},
                        Case{-5, "0.0%", "100.0%", 15, 17}, Case{150, "100.0%", "0.0%", 198, 200},
                        Case{100, "100.0%", "0.0%", 198, 200}, Case{NAN, "0.0%", "100.0%", 15, 17}}) {
    SCOPED_TRACE(c.value);
    view->set(c.value, std::nullopt, std::nullopt);
    EXPECT_EQ(view->minimumPercentLabel()->text(), c.green);
    EXPECT_EQ(view->maximumPercentLabel()->text(), c.red);
    EXPECT_NEAR(view->greenView()->frame().width(), c.greenWidth, 1e-6);
    EXPECT_NEAR(view->whiteView()->frame().width(), c.whiteWidth, 1e-6);
  }
}

TEST_F(PercentageViewTest, GivenTextsAreShownOnlyWhenBothArePresent) {
  view->set(50, "half", "other half");
  EXPECT_EQ(view->minimumPercentLabel()->text(), "half");
  EXPECT_EQ(view->maximumPercentLabel()->text(), "other half");
  view->set(50, "half", std::nullopt);
  EXPECT_EQ(view->minimumPercentLabel()->text(), "50.0%");
  EXPECT_EQ(view->maximumPercentLabel()->text(), "50.0%");
}

TEST_F(PercentageViewTest, BarsEndInASlantAndAnUnlaidBarActsAsFull) {
  auto fresh = makeStyled<PercentageView>(UIViewStyle(Colors::mf(MFColors::white)));
  fresh->set(30, std::nullopt, std::nullopt);
  EXPECT_EQ(fresh->minimumPercentLabel()->text(), "30.0%");

  view->set(60, std::nullopt, std::nullopt);
  auto mask = std::dynamic_pointer_cast<ui::ShapeLayer>(view->greenView()->layer()->mask);
  ASSERT_TRUE(mask && mask->path);
  const auto& elements = mask->path->elements();
  ASSERT_GE(elements.size(), 4u);
  // The green part is 120 points wide for 60 %: its right edge runs from (120, 0) down to (105, 20).
  EXPECT_EQ(elements[1].points[0], (ui::Point{120, 0}));
  EXPECT_EQ(elements[2].points[0], (ui::Point{120 - 15, 20}));
}

TEST(NumberDescriptionTest, ShortestDecimalWithOneFractionDigitAtLeast) {
  for (const auto& [value, text] : std::vector<std::pair<double, std::string>>{
           {45, "45.0"}, {33.33, "33.33"}, {100, "100.0"}, {66.67, "66.67"}, {1234.5, "1234.5"}, {2, "2.0"}}) {
    EXPECT_EQ(number_description::plain(value), text);
  }
}

} // namespace
