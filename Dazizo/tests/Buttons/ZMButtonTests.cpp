// The styled button's default look, title colours, enabled colours, tap margin, haptics, the disabled-with-info
// look, the style binder and the border in dark mode.
#include "Dazizo/Assets/ZMUIKit.h"
#include "Dazizo/Buttons/ZMButton.h"
#include "platform/foundation/RunLoop.h"
#include "platform/rx/Subjects.h"
#include "platform/ui/Window.h"

#include <gtest/gtest.h>

using namespace dazizo;

namespace {

ui::Color resolved(Colors color, ui::UserInterfaceStyle style = ui::UserInterfaceStyle::light) {
  ui::TraitCollection traits;
  traits.userInterfaceStyle = style;
  return color.uiColor().resolvedColor(traits);
}

ButtonStyle styleWithTitle(Colors title, std::optional<Colors> border = std::nullopt) {
  return ButtonStyle(Font::mf(MFFont::muliBold, ZMFontSizes::fontSize16), Colors::mf(MFColors::brightSkyBlue), title,
                     Colors::mf(MFColors::coolGrey), border);
}

std::vector<device::HapticEvent> lightImpacts() {
  std::vector<device::HapticEvent> impacts;
  for (const auto& event : device::HapticsRecorder::shared().played()) {
    if (event.style == device::ImpactFeedbackStyle::light) {
      impacts.push_back(event);
    }
  }
  return impacts;
}

TEST(ZMButtonDefaultsTest, AButtonWithoutAStyleHasTheQuietEquityLook) {
  const auto button = makeStyled<ZMButton>();
  const ui::Color background = resolved(Colors::eq(EQColors::backgroundColor));
  EXPECT_EQ(button->titleLabel()->font().pointSize(), Font::eq(EQFont::latoBold, ZMFontSizes::fontSize8).uiFont().pointSize());
  EXPECT_EQ(button->titleLabel()->font().fontName(), Font::eq(EQFont::latoBold, ZMFontSizes::fontSize8).uiFont().fontName());
  EXPECT_EQ(button->backgroundColor()->resolvedColor({}), background);
  EXPECT_EQ(button->currentTitleColor().resolvedColor({}), background);
  EXPECT_EQ(button->layer()->borderWidth, 0);
  EXPECT_EQ(button->layer()->cornerRadius, 5);
  EXPECT_EQ(button->resizableMetric(), ResizableMetric::height);
}

TEST(ZMButtonStyleTest, AWhiteTitleStaysLightInDarkMode) {
  struct Case {
    Colors given;
    Colors shown;
  };
  const Case cases[] = {
      {Colors::mf(MFColors::white), Colors::mf(MFColors::foreverWhite)},
      {Colors::eq(EQColors::white), Colors::eq(EQColors::foreverWhite)},
      {Colors::mf(MFColors::brightSkyBlue), Colors::mf(MFColors::brightSkyBlue)},
  };
  for (const Case& c : cases) {
    const auto button = makeStyled<ZMButton>(styleWithTitle(c.given));
    for (const auto appearance : {ui::UserInterfaceStyle::light, ui::UserInterfaceStyle::dark}) {
      ui::TraitCollection traits;
      traits.userInterfaceStyle = appearance;
      EXPECT_EQ(button->currentTitleColor().resolvedColor(traits), resolved(c.shown, appearance));
    }
  }
}

TEST(ZMButtonStyleTest, EnabledStateRecoloursFromTheCreationStyleOnly) {
  const auto button = makeStyled<ZMButton>(styleWithTitle(Colors::mf(MFColors::white)));
  const ButtonStyle other(Font::mf(MFFont::muliBold, ZMFontSizes::fontSize12), Colors::mf(MFColors::squash),
                          Colors::mf(MFColors::white), Colors::mf(MFColors::paleGrey), Colors::mf(MFColors::squash));
  button->applyStyle(other);
  EXPECT_EQ(button->backgroundColor()->resolvedColor({}), resolved(Colors::mf(MFColors::squash)));
  EXPECT_EQ(button->layer()->borderWidth, 1);

  button->setEnabled(false);
  EXPECT_EQ(button->backgroundColor()->resolvedColor({}), resolved(Colors::mf(MFColors::coolGrey)));
  button->setEnabled(true);
  EXPECT_EQ(button->backgroundColor()->resolvedColor({}), resolved(Colors::mf(MFColors::brightSkyBlue)));
  EXPECT_EQ(button->layer()->borderWidth, 1) << "the border is left as the last style set it";
}

TEST(ZMButtonTapAreaTest, TheMarginGrowsEverySideAndALaterCallReplacesIt) {
  const auto button = makeStyled<ZMButton>(styleWithTitle(Colors::mf(MFColors::white)));
  button->setFrame({{0, 0}, {44, 44}});
  button->increaseTapAreaBy(10);
  struct Case {
    ui::Point point;
    bool hits;
  };
  const Case cases[] = {
      {{-10, -10}, true}, {{53, 53}, true}, {{-11, 20}, false}, {{20, -11}, false}, {{55, 20}, false}, {{20, 55}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(button->pointInside(c.point), c.hits) << c.point.x << "," << c.point.y;
  }
  button->increaseTapAreaBy(5);
  EXPECT_FALSE(button->pointInside({-6, 20}));
  EXPECT_TRUE(button->pointInside({-5, 20}));
}

TEST(ZMButtonHapticsTest, EveryTapPlaysOneLightImpactAlsoWithTheInfoIconLook) {
  device::HapticsRecorder::shared().clear();
  const auto button = makeStyled<ZMButton>(styleWithTitle(Colors::mf(MFColors::white)));
  EXPECT_TRUE(device::HapticsRecorder::shared().events().empty()) << "nothing is prepared in advance";
  int otherTargetRuns = 0;
  button->addAction([&](ui::Control&) { ++otherTargetRuns; }, ui::ControlEvents::touchUpInside);

  button->simulateTap();
  button->simulateTap();
  EXPECT_EQ(lightImpacts().size(), 2u);

  button->setDisabledStateWithInfoIcon();
  EXPECT_TRUE(button->isEnabled());
  button->simulateTap();
  EXPECT_EQ(lightImpacts().size(), 3u);
  EXPECT_EQ(otherTargetRuns, 3);
  const auto impacts = lightImpacts();
  EXPECT_EQ(impacts.front().generatorId, impacts.back().generatorId) << "one generator for the button's life";
}

TEST(ZMButtonInfoIconTest, TheDisabledLookIsGreyWithTheIconAfterTheTitle) {
  const auto button = makeStyled<ZMButton>(styleWithTitle(Colors::mf(MFColors::brightSkyBlue)));
  const ui::Font font = button->titleLabel()->font();
  button->setDisabledStateWithInfoIcon();
  EXPECT_EQ(button->backgroundColor()->resolvedColor({}), resolved(Colors::mf(MFColors::coolGrey)));
  EXPECT_EQ(button->currentTitleColor().resolvedColor({}), resolved(Colors::mf(MFColors::foreverWhite)));
  EXPECT_EQ(button->tintColor().resolvedColor({}), resolved(Colors::mf(MFColors::foreverWhite)));
  EXPECT_EQ(button->layer()->borderColor, resolved(Colors::mf(MFColors::coolGrey)));
  EXPECT_EQ(button->semanticContentAttribute(), ui::SemanticContentAttribute::forceRightToLeft);
  EXPECT_EQ(button->imageEdgeInsets(), (ui::EdgeInsets{0, 10, 0, 0}));
  EXPECT_EQ(button->image(ui::ControlState::normal), kit_image::infoIcon());
  EXPECT_EQ(button->titleLabel()->font(), font);
}

TEST(ZMButtonBinderTest, StylesArriveWhileTheButtonLives) {
  auto button = makeStyled<ZMButton>(styleWithTitle(Colors::mf(MFColors::white)));
  rx::PublishSubject<ButtonStyle> styles;
  rx::DisposeBag bag;
  styles.asObservable().bind(button->styleBinder()).disposed(bag);
  styles.onNext(styleWithTitle(Colors::mf(MFColors::squash)));
  EXPECT_EQ(button->currentTitleColor().resolvedColor({}), resolved(Colors::mf(MFColors::squash)));

  std::weak_ptr<ZMButton> weak = button;
  button.reset();
  EXPECT_TRUE(weak.expired()) << "the binding does not keep the button";
  styles.onNext(styleWithTitle(Colors::mf(MFColors::coolGrey)));
}

TEST(ZMButtonAppearanceTest, TheBorderFollowsTheAppearance) {
  auto window = std::make_shared<ui::Window>();
  const auto button = makeStyled<ZMButton>(styleWithTitle(Colors::mf(MFColors::white), Colors::mf(MFColors::paleGrey)));
  window->addSubview(button);
  EXPECT_EQ(button->layer()->borderColor, resolved(Colors::mf(MFColors::paleGrey)));
  ui::TraitCollection dark;
  dark.userInterfaceStyle = ui::UserInterfaceStyle::dark;
  window->setTraitOverrides(dark);
  foundation::RunLoop::main().drain();
  EXPECT_EQ(button->layer()->borderColor, resolved(Colors::mf(MFColors::paleGrey), ui::UserInterfaceStyle::dark));
}

} // namespace
