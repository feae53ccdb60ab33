#include "Dazizo/Assets/ZMUIKit.h"
#include "Dazizo/Buttons/CallToActionButtons.h"
#include "platform/rx/Subjects.h"
#include "platform/ui/LayoutConstraint.h"
#include "tools/kit-gallery/screens/KitGalleryParts.h"
#include "tools/kit-gallery/screens/Screens.h"
#include "tools/kit-gallery/screens/StackScreen.h"

namespace gallery {

namespace {

const char* directionName(dazizo::ComparisonResult state) {
  switch (state) {
  case dazizo::ComparisonResult::orderedAscending:
    return "ascending";
  case dazizo::ComparisonResult::orderedDescending:
    return "descending";
  case dazizo::ComparisonResult::orderedSame:
    return "no direction";
  }
  return "";
}

} // namespace

std::shared_ptr<ui::ViewController> makeKitButtonsScreen() {
  return std::make_shared<StackScreen>([](StackScreen&, ui::StackView& stack) {
    using namespace dazizo;
    stack.addArrangedSubview(kit::caption("Styled buttons", 13));
    auto primary = makeStyled<ZMButton>(button_style::brightSkyBlueMuliBold18());
    primary->setTitle("Add funds");
    primary->heightAnchor().constraintEqualToConstant(44)->setActive(true);
    stack.addArrangedSubview(primary);
    auto outlined = makeStyled<ZMButton>(ButtonStyle(
        Font::mf(MFFont::muliBold, ZMFontSizes::fontSize14), Colors::mf(MFColors::white),
        Colors::mf(MFColors::brightSkyBlue), Colors::mf(MFColors::coolGrey), Colors::mf(MFColors::brightSkyBlue)));
    outlined->setTitle("Withdraw");
    outlined->heightAnchor().constraintEqualToConstant(40)->setActive(true);
    stack.addArrangedSubview(outlined);

    stack.addArrangedSubview(kit::caption("Sort option: each tap turns the direction", 13));
    CTAViewModel option(button_style::floatingActionButton(), "Sort by price", kit_image::filterIcon(),
                        ComparisonResult::orderedSame);
    auto sort = makeStyled<ButtonWithIconAndTitle>(option);
    sort->setBackgroundColor(Colors::eq(EQColors::mainIndigo).uiColor());
    sort->heightAnchor().constraintEqualToConstant(36)->setActive(true);
    std::vector<std::shared_ptr<ui::View>> states;
    for (int i = 0; i < 3; ++i) {
      toggle(option.state);
      states.push_back(kit::caption(std::to_string(i + 1) + ": " + directionName(option.currentState()), 11));
    }
    stack.addArrangedSubview(sort);
    stack.addArrangedSubview(kit::row(states));

    stack.addArrangedSubview(kit::caption("Eye button: open (values shown), closed (masked)", 13));
    std::vector<std::shared_ptr<ui::View>> eyes;
    for (bool masked : {false, true}) {
      auto eye = makeStyled<ZMMaskButton>(ButtonStyle(Font::mf(MFFont::muliBold, ZMFontSizes::fontSize12),
                                                      Colors::mf(MFColors::clear), Colors::mf(MFColors::dark),
                                                      Colors::mf(MFColors::coolGrey)));
      eye->setBackgroundImage(masked ? kit_image::eyeClosed() : kit_image::eyeOpen());
      // The eye keeps its own 20 by 10 points; the holder only gives it its place in the row.
      auto holder = ui::View::make<ui::View>();
      holder->heightAnchor().constraintEqualToConstant(20)->setActive(true);
      eye->setFrame({{0, 5}, {20, 10}});
      holder->addSubview(eye);
      eyes.push_back(holder);
    }
    stack.addArrangedSubview(kit::row(eyes));
  });
}

} // namespace gallery
