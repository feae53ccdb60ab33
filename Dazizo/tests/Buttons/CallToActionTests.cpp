// The styled button, sort options, the titled option button and the eye button driven by its view model.
#include "Dazizo/Assets/ZMUIKit.h"
#include "Dazizo/Buttons/CallToActionButtons.h"
#include "Dazizo/tests/Buttons/ToggleMaskViewModel.h"
#include "platform/foundation/RunLoop.h"
#include "platform/rx/Subjects.h"

#include <gtest/gtest.h>

using namespace dazizo;

namespace {

ButtonStyle borderedStyle() {
  return ButtonStyle(Font::mf(MFFont::muliBold, ZMFontSizes::fontSize14), Colors::mf(MFColors::white),
                     Colors::mf(MFColors::brightSkyBlue), Colors::mf(MFColors::coolGrey),
                     Colors::mf(MFColors::brightSkyBlue));
}

TEST(ZMButtonTest, StyleAndShapeAtCreation) {
  const auto button = makeStyled<ZMButton>(borderedStyle());
  EXPECT_EQ(button->frame(), (ui::Rect{{0, 0}, {1, 1}}));
  EXPECT_EQ(button->layer()->cornerRadius, 5);
  EXPECT_TRUE(button->clipsToBounds());
  EXPECT_EQ(button->currentTitleColor().resolvedColor({}).hexString(), "#00C1F2FF");
  EXPECT_EQ(button->layer()->borderWidth, 1);
  EXPECT_EQ(button->accessibilityTraits, ui::AccessibilityTraits::button);
  EXPECT_EQ(button->titleLabel()->numberOfLines(), 0);
  EXPECT_EQ(makeStyled<ZMButton>(button_style::brightSkyBlueMuliBold18())->layer()->borderWidth, 0);
}

TEST(ZMButtonTest, FreeDimensionFollowsTheTitle) {
  const auto tall = makeStyled<ZMButton>(borderedStyle(), ResizableMetric::height);
  tall->setTitle("Place a buy order for the whole quantity now");
  tall->setFrame({{0, 0}, {80, 30}});
  const ui::Size wrapped = tall->intrinsicContentSize();
  EXPECT_EQ(wrapped.width, 80);
  tall->setFrame({{0, 0}, {400, 30}});
  EXPECT_LT(tall->intrinsicContentSize().height, wrapped.height);

  const auto wide = makeStyled<ZMButton>(borderedStyle(), ResizableMetric::width);
  wide->setTitle("Buy");
  wide->setContentEdgeInsets({0, 10, 0, 10});
  wide->setFrame({{0, 0}, {1, 30}});
  const ui::Size size = wide->intrinsicContentSize();
  EXPECT_EQ(size.height, 30);
  EXPECT_GT(size.width, 20);
}

TEST(CTAViewModelTest, ToggleCyclesAscendingDescendingNone) {
  ComparisonResult state = ComparisonResult::orderedSame;
  std::vector<ComparisonResult> seen;
  for (int i = 0; i < 3; ++i) {
    toggle(state);
    seen.push_back(state);
  }
  EXPECT_EQ(seen, (std::vector<ComparisonResult>{ComparisonResult::orderedAscending,
                                                 ComparisonResult::orderedDescending, ComparisonResult::orderedSame}));
  CTAViewModel option(borderedStyle(), "Price", std::nullopt, ComparisonResult::orderedSame);
  CTAViewModel copy = option;
  toggle(copy.state);
  EXPECT_EQ(option.currentState(), ComparisonResult::orderedSame);
  EXPECT_EQ(copy.currentState(), ComparisonResult::orderedAscending);
}

TEST(CTAViewModelTest, TitledButtonShowsOnlyTheTitle) {
  const ui::Image icon = ui::Image::empty({12, 12});
  const auto button = makeStyled<ButtonWithIconAndTitle>(
      CTAViewModel(borderedStyle(), "Sort", icon, ComparisonResult::orderedAscending));
  EXPECT_EQ(button->title(ui::ControlState::normal), "Sort");
  EXPECT_FALSE(button->image(ui::ControlState::normal).has_value());
}

class MaskButtonTest : public ::testing::Test {
protected:
  static std::string shownEye(const ZMMaskButton& button) {
    const auto image = button.backgroundImage(ui::ControlState::normal);
    if (!image) {
      return "";
    }
    return *image == kit_image::eyeClosed() ? "eyeClosed" : *image == kit_image::eyeOpen() ? "eyeOpen" : "other";
  }
};

TEST_F(MaskButtonTest, FixedSizeAndEnlargedTapArea) {
  const auto button = makeStyled<ZMMaskButton>(borderedStyle());
  EXPECT_EQ(button->intrinsicContentSize(), (ui::Size{20, 10}));
  button->setFrame({{0, 0}, {20, 10}});
  EXPECT_TRUE(button->pointInside({-10, 5}));
  EXPECT_TRUE(button->pointInside({30, 20}));
  EXPECT_FALSE(button->pointInside({-17, 5}));
  EXPECT_FALSE(button->pointInside({10, 27}));
}

TEST_F(MaskButtonTest, EyeFollowsAFlippingViewModelOneChangePerTapInALaterTurn) {
  const auto button = makeStyled<ZMMaskButton>(borderedStyle());
  rx::BehaviorRelay<bool> masked(false);
  button->configure(test_support::toggling(masked));
  EXPECT_EQ(shownEye(*button), "");
  foundation::RunLoop::main().drain();
  EXPECT_EQ(shownEye(*button), "eyeOpen");

  button->simulateTap();
  EXPECT_EQ(shownEye(*button), "eyeOpen");
  foundation::RunLoop::main().drain();
  EXPECT_EQ(shownEye(*button), "eyeClosed");
  button->simulateTap();
  foundation::RunLoop::main().drain();
  EXPECT_EQ(shownEye(*button), "eyeOpen");

  button->disableMask();
  masked.accept(true);
  foundation::RunLoop::main().drain();
  EXPECT_EQ(shownEye(*button), "eyeOpen");
}

} // namespace
