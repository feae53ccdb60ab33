// The label composites: label and button, two stacked labels, the single label and the forward-arrow row, the
// button above a caption.
#include "CompositeTestSupport.h"
#include "Dazizo/Assets/ZMUIKit.h"
#include "Dazizo/Composite/ButtonLabelView.h"
#include "Dazizo/Composite/LabelAndButton.h"
#include "Dazizo/Composite/LabelLabelView.h"
#include "Dazizo/Composite/LabelOnlyView.h"
#include "Dazizo/Composite/LabelWithForwardArrowView.h"
#include "platform/device/Haptics.h"

#include <gtest/gtest.h>

using namespace dazizo;
using dazizo::testing::hex;
using dazizo::testing::placed;
using dazizo::testing::settle;

namespace {

LabelStyle caption() {
  return LabelStyle(Font::eq(EQFont::muliRegular, ZMFontSizes::fontSize12), Colors::eq(EQColors::labels));
}
LabelStyle value() {
  return LabelStyle(Font::eq(EQFont::muliBold, ZMFontSizes::fontSize14), Colors::eq(EQColors::greyishBrown));
}
ButtonStyle iconStyle() {
  return ButtonStyle(Font::eq(EQFont::muliBold, ZMFontSizes::fontSize12), Colors::eq(EQColors::clear),
                     Colors::eq(EQColors::mainIndigo), Colors::eq(EQColors::labels));
}
std::shared_ptr<LabelAndButtonViewModelModel> content(const std::string& text, const ui::Image& image) {
  return std::make_shared<LabelAndButtonViewModelModel>(text, image);
}

class LabelViewsTest : public ::testing::Test {
protected:
  std::shared_ptr<ui::Window> window = std::make_shared<ui::Window>();
  rx::DisposeBag bag;
};

TEST_F(LabelViewsTest, TheButtonFollowsTheTextCentredOnTheWholeLabel) {
  auto view = placed(window, makeStyled<LabelAndButton>(caption(), iconStyle()), 300);
  view->configure(LabelAndButtonViewModel(content("Upload guidelines\nfor your PAN card", kit_image::closeButton())));
  settle(window);
  const auto label = view->label()->frame();
  const auto button = view->button()->frame();
  EXPECT_EQ(button.size, (ui::Size{24, 24}));
  EXPECT_DOUBLE_EQ(button.minX(), label.maxX());
  EXPECT_NEAR(button.midY(), label.midY(), 0.01);
  EXPECT_EQ(view->bounds().size.height, label.size.height);
  EXPECT_TRUE(view->button()->image(ui::ControlState::normal).has_value());

  view->configure(LabelAndButtonViewModel(content("", kit_image::forwardArrow())));
  settle(window);
  EXPECT_EQ(view->label()->text(), "");
  EXPECT_DOUBLE_EQ(view->button()->frame().minX(), 0);
}

TEST_F(LabelViewsTest, TapsAreReportedConfiguredOrNotWithTheButtonsHaptic) {
  device::HapticsRecorder::shared().clear();
  auto view = placed(window, makeStyled<LabelAndButton>(caption(), iconStyle()), 300);
  int taps = 0;
  view->onButtonTapped().drive([&](const rx::Unit&) { ++taps; }).disposed(bag);
  view->button()->simulateTap();
  view->configure(LabelAndButtonViewModel(content("Guidelines", kit_image::closeButton())));
  view->button()->simulateTap();
  settle(window);
  EXPECT_EQ(taps, 2);
  EXPECT_EQ(device::HapticsRecorder::shared().played().size(), 2u);
}

TEST_F(LabelViewsTest, StackedLabelsKeepTheirGapAndTheLastConfiguration) {
  auto view = placed(window, makeStyled<LabelLabelView>(caption(), value()), 120);
  view->configure(LabelLabelVM(std::make_shared<LabelLabelModel>("Net Quantity", ui::AttributedString("10"))));
  view->configure(LabelLabelVM(std::make_shared<LabelLabelModel>(
      "Average price of the position over the day", ui::AttributedString("₹1,234.50"))));
  settle(window);
  EXPECT_EQ(view->labelTop()->text(), "Average price of the position over the day");
  EXPECT_EQ(view->labelBottom()->attributedText().string(), "₹1,234.50");
  const auto top = view->labelTop()->frame();
  EXPECT_GT(top.size.height, view->labelTop()->font().lineHeight() * 1.5) << "a long caption wraps";
  EXPECT_DOUBLE_EQ(view->labelBottom()->frame().minY(), top.maxY() + 5);

  view->setBottomLabelCompressionResistance(ui::layout_priority::required, ui::LayoutAxis::horizontal);
  EXPECT_EQ(view->labelBottom()->contentCompressionResistancePriority(ui::LayoutAxis::horizontal),
            ui::layout_priority::required);
}

TEST_F(LabelViewsTest, TheSingleLabelIsInsetAndLeftAlignedByDefault) {
  auto view = placed(window,
                     makeStyled<LabelOnlyView>(UIViewStyle(Colors::eq(EQColors::greyBox)),
                                               LabelOnlyView::defaultLabelStyle()),
                     200);
  view->configure("Choose Payment Option", ui::TextAlignment::center);
  view->configure("Additional Charges");
  view->changeBackgroundColor(ui::Color::white());
  view->configure("Additional Charges");
  settle(window);
  EXPECT_EQ(view->label()->textAlignment(), ui::TextAlignment::left);
  EXPECT_EQ(view->label()->frame(), view->labelParentView()->bounds().insetBy(15, 15));
  EXPECT_EQ(view->labelParentView()->backgroundColor(), ui::Color::white());
  EXPECT_EQ(hex(view->backgroundColor()), hex(Colors::eq(EQColors::greyBox)));
}

TEST_F(LabelViewsTest, ASingleLabelMadeWithOnlyAStyleKeepsItsInitialLook) {
  auto view = makeStyled<LabelOnlyView>(UIViewStyle(Colors::eq(EQColors::mainIndigo)));
  EXPECT_EQ(hex(view->labelParentView()->backgroundColor()), hex(Colors::mf(MFColors::white)));
  EXPECT_EQ(hex(view->label()->textColor()), hex(Colors::mf(MFColors::battleshipGrey)));
  EXPECT_EQ(hex(view->label()->backgroundColor()), hex(Colors::mf(MFColors::clear)));
  EXPECT_EQ(hex(view->backgroundColor()), hex(Colors::eq(EQColors::mainIndigo)));
}

TEST_F(LabelViewsTest, TheForwardArrowStaysAtTheTopWhileTheTextWraps) {
  auto view = placed(window, makeStyled<LabelWithForwardArrowView>(UIViewStyle(Colors::mf(MFColors::white))), 200);
  view->configure(LabelWithForwardArrowModel("Statements and reports of every segment you trade in"));
  settle(window);
  const auto label = view->label()->frame();
  const auto arrow = view->forwardArrow()->frame();
  EXPECT_DOUBLE_EQ(arrow.minY(), label.minY());
  EXPECT_DOUBLE_EQ(arrow.minX(), label.maxX() + 20);
  EXPECT_DOUBLE_EQ(arrow.maxX(), 200);
  EXPECT_GT(label.size.height, arrow.size.height);
}

TEST_F(LabelViewsTest, TheButtonTileIsClearWithItsImageAsTheBackground) {
  auto view = placed(window, makeStyled<ButtonLabelView>(caption()), 100);
  EXPECT_EQ(view->backgroundColor(), ui::Color::clear());
  view->configure(LabelAndButtonViewModel(content("", kit_image::placeholder())));
  settle(window);
  EXPECT_EQ(view->button()->frame(), (ui::Rect{{39, 10}, {22, 22}}));
  EXPECT_EQ(view->bounds().size.height, 10 + 22 + 3 + 10);
  EXPECT_TRUE(view->button()->backgroundImage(ui::ControlState::normal).has_value());
  EXPECT_FALSE(view->button()->image(ui::ControlState::normal).has_value());
}

} // namespace
