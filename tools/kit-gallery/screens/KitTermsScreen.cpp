#include "Dazizo/Cards/Disclaimer/ZMDisclaimerView.h"
#include "Dazizo/Cards/Terms/TermsAndConditionsView.h"
#include "tools/kit-gallery/screens/KitGalleryParts.h"
#include "tools/kit-gallery/screens/Screens.h"
#include "tools/kit-gallery/screens/StackScreen.h"

namespace gallery {

std::shared_ptr<ui::ViewController> makeKitTermsScreen() {
  return std::make_shared<StackScreen>([](StackScreen&, ui::StackView& stack) {
    using namespace dazizo;
    stack.setSpacing(8);
    stack.addArrangedSubview(kit::caption("Terms with linked keywords (tap one to open it)", 11));
    auto terms = makeStyled<TermsAndConditionsView>(UIViewStyle(Colors::mf(MFColors::white)));
    terms->configure(TermsAndConditionsViewModel(TermsAndConditionsModel(
        "By adding funds you agree to the Terms and Conditions and have read the Disclaimer. Charges apply as per "
        "the tariff.",
        {{"Terms and Conditions", "https://duduv.in/terms"}, {"Disclaimer", "https://duduv.in/disclaimer"}},
        LabelStyle(Font::mf(MFFont::muliRegular, ZMFontSizes::fontSize12), Colors::mf(MFColors::battleshipGrey)),
        LabelStyle(Font::mf(MFFont::muliBold, ZMFontSizes::fontSize12), Colors::mf(MFColors::brightSkyBlue)))));
    stack.addArrangedSubview(terms);
    stack.addArrangedSubview(kit::caption("Mutual-fund disclaimer", 11));
    stack.addArrangedSubview(makeStyled<ZMDisclaimerView>());
  });
}

} // namespace gallery
