// The "View All" control: its haptic and taps, its width around the text, the arrow, the background behind the text.
#include "CompositeTestSupport.h"
#include "Dazizo/Composite/ViewAllButtonView.h"

#include <gtest/gtest.h>

using namespace dazizo;
using dazizo::testing::hex;
using dazizo::testing::settle;

namespace {

class ViewAllTest : public ::testing::Test {
protected:
  void SetUp() override { device::HapticsRecorder::shared().clear(); }

  std::shared_ptr<ViewAllButtonView> placedControl(std::shared_ptr<ViewAllButtonView> control) {
    window->addSubview(control);
    control->setTranslatesAutoresizingMaskIntoConstraints(false);
    ui::LayoutConstraint::activate({control->leadingAnchor().constraint(window->leadingAnchor(), 10),
                                    control->topAnchor().constraint(window->topAnchor(), 100)});
    window->layoutIfNeeded();
    return control;
  }

  std::shared_ptr<ui::Window> window = std::make_shared<ui::Window>();
  rx::DisposeBag bag;
};

TEST_F(ViewAllTest, ATapPlaysOneLightImpactAndReachesEveryObserver) {
  auto control = placedControl(makeStyled<ViewAllButtonView>());
  int first = 0, second = 0;
  control->tap().drive([&](const rx::Unit&) { ++first; }).disposed(bag);
  control->tap().drive([&](const rx::Unit&) { ++second; }).disposed(bag);
  control->simulateTap();
  settle(window);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  const auto played = device::HapticsRecorder::shared().played();
  ASSERT_EQ(played.size(), 1u);
  EXPECT_EQ(played[0].style, device::ImpactFeedbackStyle::light);
}

TEST_F(ViewAllTest, TheControlIsItsTextPlusGapAndArrowEvenWithTheArrowHidden) {
  auto control = placedControl(makeStyled<ViewAllButtonView>());
  EXPECT_EQ(control->viewAllLabel()->text(), "View All");
  const ui::Float textWidth = control->viewAllLabel()->frame().size.width;
  EXPECT_DOUBLE_EQ(control->bounds().size.width, textWidth + 16);
  control->hideArrowView();
  settle(window);
  EXPECT_DOUBLE_EQ(control->bounds().size.width, textWidth + 16);
  control->setViewAllText("");
  settle(window);
  EXPECT_DOUBLE_EQ(control->bounds().size.width, 16);
}

TEST_F(ViewAllTest, TheTextShowsTheControlsBackgroundAndTheArrowTakesItsColour) {
  auto control = makeStyled<ViewAllButtonView>(
      ui::Rect{}, UIViewStyle(Colors::eq(EQColors::clear)),
      LabelStyle(Font::eq(EQFont::muliBold, ZMFontSizes::fontSize12), Colors::eq(EQColors::mainIndigo),
                 Colors::eq(EQColors::greyBox)),
      Colors::eq(EQColors::mainIndigo));
  EXPECT_EQ(hex(control->viewAllLabel()->backgroundColor()), hex(Colors::eq(EQColors::clear)));
  EXPECT_EQ(hex(control->arrowImgView()->tintColor()), hex(Colors::eq(EQColors::mainIndigo)));
  EXPECT_EQ(control->arrowImgView()->image()->renderingMode(), ui::ImageRenderingMode::alwaysTemplate);
}

} // namespace
