// The disclaimer: its two runs, its background and its wrapping.
#include "Dazizo/Cards/Disclaimer/ZMDisclaimerView.h"
#include "Dazizo/tests/Cards/CardsTestSupport.h"
#include "platform/ui/Window.h"

#include <gtest/gtest.h>

using namespace dazizo;
using dazizo::test_support::shown;

TEST(DisclaimerViewTest, DefaultStyleColoursViewAndLabelAlike) {
  auto view = makeStyled<ZMDisclaimerView>();
  EXPECT_EQ(shown(view->backgroundColor()), shown(Colors::mf(MFColors::backgroundColor).uiColor()));
  EXPECT_EQ(shown(view->disclaimerLabel()->backgroundColor()), shown(view->backgroundColor()));
}

TEST(DisclaimerViewTest, TwoRunsKeepTheirOwnFontsAndColours) {
  auto view = makeStyled<ZMDisclaimerView>();
  const auto text = view->disclaimerLabel()->attributedText();
  EXPECT_EQ(text.string(), "Disclaimer: Mutual Fund investments are subject to market risks, read all scheme "
                           "related documents carefully.");
  const auto lead = text.attributes(0);
  EXPECT_EQ(lead.font, Font::mf(MFFont::muliSemiBold, ZMFontSizes::fontSize12).uiFont());
  EXPECT_EQ(shown(lead.foregroundColor), shown(Colors::mf(MFColors::dark).uiColor()));
  const auto body = text.attributes(12);
  EXPECT_EQ(body.font, Font::mf(MFFont::muliRegular, ZMFontSizes::fontSize12).uiFont());
  EXPECT_EQ(shown(body.foregroundColor), shown(Colors::mf(MFColors::coolGrey).uiColor()));
}

TEST(DisclaimerViewTest, NarrowViewWrapsAndGrows) {
  auto window = std::make_shared<ui::Window>();
  window->setFrame({{0, 0}, {375, 812}});
  auto view = makeStyled<ZMDisclaimerView>();
  view->setTranslatesAutoresizingMaskIntoConstraints(false);
  window->addSubview(view);
  auto width = view->widthAnchor().constraintEqualToConstant(375);
  ui::LayoutConstraint::activate({view->topAnchor().constraint(window->topAnchor()),
                                  view->leadingAnchor().constraint(window->leadingAnchor()), width});
  window->layoutIfNeeded();
  const double wide = view->frame().height();
  width->setConstant(120);
  window->layoutIfNeeded();
  EXPECT_GT(view->frame().height(), wide * 2);
  EXPECT_DOUBLE_EQ(view->disclaimerLabel()->frame().height(), view->frame().height());
}
