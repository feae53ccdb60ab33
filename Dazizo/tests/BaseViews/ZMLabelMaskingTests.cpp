// Masking of amounts: the label follows a masked flag, and the eye button's view model drives it.
#include "Dazizo/tests/Buttons/ToggleMaskViewModel.h"
#include "Dazizo/Assets/ZMUIKit.h"
#include "Dazizo/BaseViews/ZMLabel.h"
#include "Dazizo/Buttons/CallToActionButtons.h"
#include "platform/foundation/RunLoop.h"
#include "platform/rx/Subjects.h"

#include <gtest/gtest.h>

using namespace dazizo;

namespace {

class MaskingTest : public ::testing::Test {
protected:
  void settle() { foundation::RunLoop::main().drain(); }
  std::shared_ptr<ZMLabel> label = makeStyled<ZMLabel>(
      LabelStyle(Font::mf(MFFont::robotoCondensedRegular, ZMFontSizes::fontSize16), Colors::mf(MFColors::dark)));
  rx::BehaviorRelay<bool> masked{true};
};

ui::AttributedString green(const std::string& text) {
  ui::TextAttributes attributes;
  attributes.foregroundColor = ui::Color::green();
  return ui::AttributedString(text, attributes);
}

TEST_F(MaskingTest, MaskedAmountsShowAsterisksAndComeBackWithTheirAttributes) {
  label->enableMasking(masked.asDriver());
  settle();
  label->setAttributedText(green("₹1,234.50"));
  settle();
  EXPECT_EQ(label->text(), "******");
  masked.accept(false);
  settle();
  EXPECT_EQ(label->text(), "₹1,234.50");
  EXPECT_EQ(label->attributedText().attributes(0).foregroundColor, ui::Color::green());
}

TEST_F(MaskingTest, TextsWithoutDigitsAreNeverMaskedAndUnmaskingShowsTheLatestAmount) {
  label->enableMasking(masked.asDriver());
  label->setText("₹1,234.50");
  settle();
  label->setText("₹2,000.00");
  settle();
  label->setText("--");
  settle();
  EXPECT_EQ(label->text(), "--");
  masked.accept(false);
  settle();
  EXPECT_EQ(label->text(), "₹2,000.00");
}

TEST_F(MaskingTest, TheTextShownWhenMaskingStartsIsMaskedAtOnce) {
  label->setText("1,000");
  label->enableMasking(masked.asDriver());
  settle();
  EXPECT_EQ(label->text(), "******");
  masked.accept(false);
  settle();
  EXPECT_EQ(label->text(), "1,000");
}

TEST_F(MaskingTest, AChangeOfAttributesAloneIsIgnored) {
  masked.accept(false);
  label->enableMasking(masked.asDriver());
  label->setAttributedText(green("₹50.00"));
  settle();
  ui::TextAttributes red;
  red.foregroundColor = ui::Color::red();
  label->setAttributedText(ui::AttributedString("₹50.00", red));
  masked.accept(true);
  settle();
  masked.accept(false);
  settle();
  EXPECT_EQ(label->attributedText().attributes(0).foregroundColor, ui::Color::green());
}

TEST_F(MaskingTest, DisablingKeepsTheMaskUntilANewText) {
  label->enableMasking(masked.asDriver());
  label->setText("₹10.00");
  settle();
  label->disableMasking();
  masked.accept(false);
  settle();
  EXPECT_EQ(label->text(), "******");
  label->setText("₹11.00");
  settle();
  EXPECT_EQ(label->text(), "₹11.00");
}

TEST_F(MaskingTest, TheEyeButtonsViewModelDrivesTheLabel) {
  const auto eye = makeStyled<ZMMaskButton>(button_style::brightSkyBlueMuliBold18());
  rx::BehaviorRelay<bool> hidden(false);
  eye->configure(test_support::toggling(hidden));
  label->enableMasking(hidden.asDriver());
  label->setText("₹12,34,567.89");
  settle();
  EXPECT_EQ(label->text(), "₹12,34,567.89");
  eye->simulateTap();
  settle();
  EXPECT_EQ(label->text(), "******");
  EXPECT_EQ(eye->backgroundImage(ui::ControlState::normal), kit_image::eyeClosed());
  label->setText("₹12,40,000.00");
  settle();
  EXPECT_EQ(label->text(), "******");
  eye->simulateTap();
  settle();
  EXPECT_EQ(label->text(), "₹12,40,000.00");
  EXPECT_EQ(eye->backgroundImage(ui::ControlState::normal), kit_image::eyeOpen());
}

} // namespace
