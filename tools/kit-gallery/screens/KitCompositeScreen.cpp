#include "Dazizo/Assets/ZMUIKit.h"
#include "Dazizo/Composite/ButtonLabelView.h"
#include "Dazizo/Composite/LabelAndButton.h"
#include "Dazizo/Composite/LabelLabelView.h"
#include "Dazizo/Composite/LabelOnlyView.h"
#include "Dazizo/Composite/LabelWithForwardArrowView.h"
#include "Dazizo/Composite/TagView.h"
#include "Dazizo/Composite/ViewAllButtonView.h"
#include "platform/ui/LayoutConstraint.h"
#include "tools/kit-gallery/screens/KitGalleryParts.h"
#include "tools/kit-gallery/screens/Screens.h"
#include "tools/kit-gallery/screens/StackScreen.h"

namespace gallery {

namespace {

using namespace dazizo;

/// `view` at its own size, at the leading edge of a full-width holder.
std::shared_ptr<ui::View> leading(const std::shared_ptr<ui::View>& view) {
  auto holder = ui::View::make<ui::View>();
  holder->addSubview(view);
  view->setTranslatesAutoresizingMaskIntoConstraints(false);
  ui::LayoutConstraint::activate({view->leadingAnchor().constraint(holder->leadingAnchor()),
                                  view->topAnchor().constraint(holder->topAnchor()),
                                  view->bottomAnchor().constraint(holder->bottomAnchor())});
  return holder;
}

LabelStyle eqLabel(EQFont face, ZMFontSizes size, EQColors color) {
  return LabelStyle(Font::eq(face, size), Colors::eq(color), Colors::eq(EQColors::white));
}

std::shared_ptr<ui::View> stackedLabels(const std::string& top, const std::string& bottom) {
  auto view = makeStyled<LabelLabelView>(eqLabel(EQFont::muliRegular, ZMFontSizes::fontSize12, EQColors::labels),
                                         eqLabel(EQFont::muliBold, ZMFontSizes::fontSize14, EQColors::greyishBrown));
  view->configure(LabelLabelVM(std::make_shared<LabelLabelModel>(top, ui::AttributedString(bottom))));
  return view;
}

std::shared_ptr<ui::View> tag(const std::string& name) {
  return leading(makeStyled<TagView>(Tag{name, "duduv://tags/" + name}, UIViewStyle(Colors::eq(EQColors::white))));
}

} // namespace

std::shared_ptr<ui::ViewController> makeKitCompositeScreen() {
  return std::make_shared<StackScreen>([](StackScreen&, ui::StackView& stack) {
    stack.addArrangedSubview(kit::caption("Label and button; button over a caption", 13));
    auto guidelines = makeStyled<LabelAndButton>(
        eqLabel(EQFont::muliSemiBold, ZMFontSizes::fontSize12, EQColors::mainIndigo),
        ButtonStyle(Font::eq(EQFont::muliBold, ZMFontSizes::fontSize12), Colors::eq(EQColors::clear),
                    Colors::eq(EQColors::mainIndigo), Colors::eq(EQColors::labels)));
    guidelines->configure(LabelAndButtonViewModel(
        std::make_shared<LabelAndButtonViewModelModel>("View upload guidelines", kit_image::infoIcon())));
    auto tile = makeStyled<ButtonLabelView>(eqLabel(EQFont::muliRegular, ZMFontSizes::fontSize12, EQColors::labels));
    tile->configure(LabelAndButtonViewModel(
        std::make_shared<LabelAndButtonViewModelModel>("Add funds", kit_image::addIcon())));
    stack.addArrangedSubview(kit::row({leading(guidelines), tile}));

    stack.addArrangedSubview(kit::caption("Stacked labels", 13));
    stack.addArrangedSubview(kit::row({stackedLabels("Net Quantity", "25"), stackedLabels("Avg. Price", "₹1,234.50"),
                                       stackedLabels("LTP", "₹1,251.00"), stackedLabels("Day's P&L", "+₹412.50")}));

    stack.addArrangedSubview(kit::caption("Single label; label with forward arrow", 13));
    auto header = makeStyled<LabelOnlyView>(
        UIViewStyle(Colors::eq(EQColors::greyBox)),
        LabelStyle(Font::mf(MFFont::muliRegular, ZMFontSizes::fontSize12), Colors::mf(MFColors::battleshipGrey)));
    header->configure("Choose Payment Option");
    stack.addArrangedSubview(header);
    auto arrowRow = makeStyled<LabelWithForwardArrowView>(UIViewStyle(Colors::mf(MFColors::white)));
    arrowRow->configure(LabelWithForwardArrowModel("Statements and reports of every segment you trade in"));
    stack.addArrangedSubview(arrowRow);

    stack.addArrangedSubview(kit::caption("View All: default, equity look, arrow hidden", 13));
    auto plain = makeStyled<ViewAllButtonView>();
    auto indigo = makeStyled<ViewAllButtonView>(ui::Rect{}, UIViewStyle(Colors::eq(EQColors::clear)),
                                                LabelStyle(Font::eq(EQFont::muliBold, ZMFontSizes::fontSize12),
                                                           Colors::eq(EQColors::mainIndigo), Colors::eq(EQColors::clear)),
                                                Colors::eq(EQColors::mainIndigo));
    auto noArrow = makeStyled<ViewAllButtonView>();
    noArrow->setViewAllText("See more");
    noArrow->hideArrowView();
    stack.addArrangedSubview(kit::row({leading(plain), leading(indigo), leading(noArrow)}));

    stack.addArrangedSubview(kit::caption("Tag chips", 13));
    stack.addArrangedSubview(kit::row({tag("Large Cap"), tag("Banking"), tag("Nifty 50")}));
  });
}

} // namespace gallery
