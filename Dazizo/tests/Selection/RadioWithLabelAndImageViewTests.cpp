// The radio button and the radio row: looks per state, the bold label when selected, images, the tap target.
#include "Dazizo/Assets/ZMUIKit.h"
#include "Dazizo/Selection/RadioWithLabelAndImageView.h"
#include "platform/foundation/RunLoop.h"
#include "platform/networking/testing/FakeAPIClient.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/Render.h"
#include "platform/ui/Window.h"

#include <gtest/gtest.h>

using namespace dazizo;

namespace {

std::string hex(const std::optional<ui::Color>& color) {
  return color ? color->resolvedColor({}).hexString() : "none";
}
std::string hex(Colors color) {
  return hex(color.uiColor());
}

LabelStyle regular() {
  return LabelStyle(Font::eq(EQFont::muliRegular, ZMFontSizes::fontSize14), Colors::eq(EQColors::greyishBrown));
}

class RadioRowTest : public ::testing::Test {
protected:
  std::shared_ptr<RadioWithLabelAndImageView> place(bool radioAndLabelOnly) {
    auto row = makeStyled<RadioWithLabelAndImageView>(regular(), radioAndLabelOnly,
                                                      std::make_shared<UIKitMediaFetchService>(client));
    window->addSubview(row);
    row->setTranslatesAutoresizingMaskIntoConstraints(false);
    ui::LayoutConstraint::activate({row->leadingAnchor().constraint(window->leadingAnchor()),
                                    row->trailingAnchor().constraint(window->trailingAnchor()),
                                    row->topAnchor().constraint(window->topAnchor(), 100)});
    settle();
    return row;
  }
  void settle() {
    foundation::RunLoop::main().drain();
    window->layoutIfNeeded();
  }

  std::shared_ptr<networking::testing::FakeAPIClient> client = std::make_shared<networking::testing::FakeAPIClient>();
  std::shared_ptr<ui::Window> window = std::make_shared<ui::Window>();
};

TEST_F(RadioRowTest, ARadioButtonShowsItsDotAndBorderPerState) {
  auto radio = makeStyled<RadioButtonView>(RadioButtonStyle::defaultInstance());
  foundation::RunLoop::main().drain();
  EXPECT_EQ(radio->intrinsicContentSize(), (ui::Size{18, 18}));
  EXPECT_EQ(radio->innerView()->alpha(), 0);
  EXPECT_EQ(hex(radio->layer()->borderColor), hex(Colors::mf(MFColors::coolGrey)));
  EXPECT_EQ(hex(radio->backgroundColor()), hex(Colors::mf(MFColors::white)));
  radio->setSelectedState();
  radio->setSelectedState();
  foundation::RunLoop::main().drain();
  EXPECT_EQ(radio->innerView()->alpha(), 1);
  EXPECT_EQ(hex(radio->layer()->borderColor), hex(Colors::mf(MFColors::brightSkyBlue)));
  EXPECT_EQ(hex(radio->innerView()->backgroundColor()), hex(Colors::mf(MFColors::brightSkyBlue)));
  radio->setDeselectedState();
  foundation::RunLoop::main().drain();
  EXPECT_EQ(radio->innerView()->alpha(), 0);
}

TEST_F(RadioRowTest, SelectingBoldensTheLabelAndDeselectingRestoresTheCreationStyle) {
  auto row = place(false);
  EXPECT_EQ(row->bounds().size.height, 58);
  EXPECT_EQ(row->radioButton()->innerView()->alpha(), 0);
  const auto regularFont = row->label()->font().fontName();
  row->setSelection(true);
  settle();
  EXPECT_EQ(row->label()->font().fontName(),
            Font::eq(EQFont::muliBold, ZMFontSizes::fontSize14).uiFont().fontName());
  EXPECT_EQ(row->radioButton()->innerView()->alpha(), 1);
  row->setSelection(false);
  settle();
  EXPECT_EQ(row->label()->font().fontName(), regularFont);
  EXPECT_EQ(hex(row->label()->textColor()), hex(Colors::eq(EQColors::greyishBrown)));
}

TEST_F(RadioRowTest, EmptyAddressesShowThePlaceholderAndABlankLogo) {
  auto row = place(false);
  row->update("", "", "");
  settle();
  EXPECT_EQ(row->label()->text(), "");
  EXPECT_EQ(row->image()->image(), kit_image::placeholder());
  EXPECT_EQ(row->textLogoImage()->image(), ui::Image());
  EXPECT_TRUE(client->capturedRequests().empty());
  EXPECT_EQ(row->image()->frame(), (ui::Rect{{row->bounds().size.width - 44, 14}, {30, 30}}));
}

TEST_F(RadioRowTest, OnlyTheRadioAndLabelFormFiresItsTapTarget) {
  auto full = place(false);
  EXPECT_EQ(full->tapTrigger()->superview(), nullptr);
  auto compact = place(true);
  compact->label()->setText("Equity");
  settle();
  int taps = 0;
  compact->tapTrigger()->addTarget(this, [&](ui::Control&) { ++taps; }, ui::ControlEvents::touchUpInside);
  const auto label = compact->label();
  ui::TouchSimulator(*window).tap(label->convertPoint({label->bounds().midX(), label->bounds().midY()}, window.get()));
  settle();
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(compact->tapTrigger()->frame(), compact->bounds());
}

} // namespace
