#include "Dazizo/BaseViews/LabelWithFirstBaseLineBullet.h"
#include "Dazizo/BaseViews/PaddingLabel.h"
#include "Dazizo/Formatting/NumberFormatting.h"
#include "tools/kit-gallery/screens/KitGalleryParts.h"
#include "tools/kit-gallery/screens/Screens.h"
#include "tools/kit-gallery/screens/StackScreen.h"

namespace gallery {

std::shared_ptr<ui::ViewController> makeKitLabelsScreen() {
  return std::make_shared<StackScreen>([](StackScreen&, ui::StackView& stack) {
    using namespace dazizo;
    const LabelStyle amountStyle(Font::mf(MFFont::robotoCondensedBold, ZMFontSizes::fontSize18),
                                 Colors::mf(MFColors::dark));
    stack.addArrangedSubview(kit::caption("Styled label with a profit-and-loss change", 13));
    auto amount = makeStyled<ZMLabel>(amountStyle);
    amount->setText(number_format::currencify(1234567.891, 2).value_or(""));
    stack.addArrangedSubview(amount);
    auto change = makeStyled<ZMLabel>(
        LabelStyle(Font::mf(MFFont::muliBold, ZMFontSizes::fontSize14), Colors::mf(MFColors::dark)));
    change->setAttributedText(
        number_format::toFormattedPercentChangeRepresentation(-2.349, PercentageRepresentationType::twoDigitFraction));
    stack.addArrangedSubview(change);

    stack.addArrangedSubview(kit::caption("Masked amounts: values hidden, values shown, a text without digits", 13));
    std::vector<std::shared_ptr<ui::View>> masked;
    for (const auto& [hidden, text] :
         {std::pair{true, std::string("₹12,34,567.89")}, std::pair{false, std::string("₹12,34,567.89")},
          std::pair{true, std::string("--")}}) {
      auto label = makeStyled<ZMLabel>(amountStyle);
      label->setText(text);
      label->enableMasking(rx::Observable<bool>::just(hidden).asDriverOrEmpty());
      masked.push_back(label);
    }
    stack.addArrangedSubview(kit::row(masked));

    stack.addArrangedSubview(kit::caption("Padding label (8 / 4 insets on a silver background)", 13));
    auto padded =
        makeStyled<PaddingLabel>(LabelStyle(Font::mf(MFFont::muliSemiBold, ZMFontSizes::fontSize12),
                                            Colors::mf(MFColors::darkSlateBlue), Colors::mf(MFColors::silver)));
    padded->setText("DELIVERY");
    padded->setPadding(4, 8, 4, 8);
    stack.addArrangedSubview(kit::row({padded, ui::View::make<ui::View>(), ui::View::make<ui::View>()}));

    stack.addArrangedSubview(kit::caption("Bulleted rows", 13));
    for (const char* item : {"Keep your PAN card ready",
                             "A cancelled cheque or a bank statement of the last six months, with your name and "
                             "account number printed on it"}) {
      auto cell = std::make_shared<LabelWithFirstBaseLineBullet>();
      cell->configure(item);
      cell->heightAnchor().constraintEqualToConstant(cell->fittingHeight(335))->setActive(true);
      stack.addArrangedSubview(cell);
    }
  });
}

} // namespace gallery
