#include "Dazizo/Buttons/ZMButton.h"
#include "platform/ui/LayoutConstraint.h"
#include "tools/kit-gallery/screens/KitGalleryParts.h"
#include "tools/kit-gallery/screens/Screens.h"
#include "tools/kit-gallery/screens/StackScreen.h"

namespace gallery {

namespace {

std::shared_ptr<dazizo::ZMButton> titled(std::shared_ptr<dazizo::ZMButton> button, const std::string& title,
                                         ui::Float height = 40) {
  button->setTitle(title);
  button->heightAnchor().constraintEqualToConstant(height)->setActive(true);
  return button;
}

} // namespace

std::shared_ptr<ui::ViewController> makeKitStyledButtonsScreen() {
  return std::make_shared<StackScreen>([](StackScreen&, ui::StackView& stack) {
    using namespace dazizo;
    const ButtonStyle primary(Font::mf(MFFont::muliBold, ZMFontSizes::fontSize16), Colors::mf(MFColors::brightSkyBlue),
                              Colors::mf(MFColors::white), Colors::mf(MFColors::coolGrey));
    const ButtonStyle outlined(Font::mf(MFFont::muliBold, ZMFontSizes::fontSize16), Colors::mf(MFColors::clear),
                               Colors::mf(MFColors::brightSkyBlue), Colors::mf(MFColors::white),
                               Colors::mf(MFColors::brightSkyBlue));

    stack.addArrangedSubview(kit::caption("White titles stay light in dark mode", 13));
    stack.addArrangedSubview(
        kit::row({titled(makeStyled<ZMButton>(primary), "SAVE"), titled(makeStyled<ZMButton>(outlined), "CLEAR")}));

    stack.addArrangedSubview(kit::caption("Enabled and disabled (the creation style's colours)", 13));
    auto disabled = titled(makeStyled<ZMButton>(primary), "Place order");
    disabled->setEnabled(false);
    stack.addArrangedSubview(kit::row({titled(makeStyled<ZMButton>(primary), "Place order"), disabled}));

    stack.addArrangedSubview(kit::caption("Disabled look with the info icon (still tappable)", 13));
    auto info = titled(makeStyled<ZMButton>(primary), "Market closed");
    info->setDisabledStateWithInfoIcon();
    stack.addArrangedSubview(info);

    stack.addArrangedSubview(kit::caption("Without a style: the quiet default look", 13));
    stack.addArrangedSubview(titled(makeStyled<ZMButton>(), "Default button", 30));

    stack.addArrangedSubview(kit::caption("A long title wraps and the height follows", 13));
    auto wrapping = makeStyled<ZMButton>(primary);
    wrapping->setTitle("Invest every month in the stocks of your basket, automatically");
    wrapping->setContentEdgeInsets({8, 12, 8, 12});
    stack.addArrangedSubview(wrapping);
  });
}

} // namespace gallery
