#include "Dazizo/Assets/ZMUIKit.h"
#include "Dazizo/Composite/CardHeaderViews.h"
#include "Dazizo/Composite/DynamicCellUIViewForLabels.h"
#include "Dazizo/Composite/ImageLabelDescriptionView.h"
#include "Dazizo/Composite/ImageLabelViewStack.h"
#include "Dazizo/Composite/ImageViewWithCrossButtonView.h"
#include "Dazizo/Composite/TitleView.h"
#include "Dazizo/Composite/VerticalLabelsWithBgImage.h"
#include "Dazizo/Composite/ViewAllHeaderView.h"
#include "Dazizo/Selection/RadioWithLabelAndImageView.h"
#include "platform/ui/LayoutConstraint.h"
#include "tools/kit-gallery/screens/KitGalleryParts.h"
#include "tools/kit-gallery/screens/Screens.h"
#include "tools/kit-gallery/screens/StackScreen.h"

namespace gallery {

namespace {

using namespace dazizo;

LabelStyle eqLabel(EQFont face, ZMFontSizes size, EQColors color) {
  return LabelStyle(Font::eq(face, size), Colors::eq(color));
}

ImageLabelViewModel action(const ui::Image& icon, const std::string& label) {
  return ImageLabelViewModel(std::make_shared<ImageLabelViewData>(icon, label), label);
}

std::shared_ptr<const LabelsAlignedToExtremeEndsPresentable> pair(const std::string& lhs, const std::string& rhs) {
  return std::make_shared<LabelsAlignedToExtremeEndsPresent>(lhs, rhs, std::nullopt, nullptr);
}

std::shared_ptr<ui::View> actionBar() {
  auto bar = makeStyled<ImageLabelViewStack>(eqLabel(EQFont::muliSemiBold, ZMFontSizes::fontSize12, EQColors::mainIndigo));
  bar->configure(ImageLabelViewStackViewModel(std::make_shared<ImageLabelViewStackModel>(
                     std::vector<ImageLabelViewModel>{action(kit_image::addIcon(), "Add more"),
                                                      action(kit_image::forwardArrow(), "Modify"),
                                                      action(kit_image::closeButton(), "Exit")})),
                 true);
  return bar;
}

std::shared_ptr<ui::View> detailsCard() {
  auto card = makeStyled<DynamicCellUIViewForLabels>();
  card->setValues({pair("Order ID", "240517000123456"), pair("Price", "₹1,234.50"), pair("Quantity", "25"),
                   pair("Charges", "₹20.00")},
                  LabelsToTheExtremeEndsStyle(eqLabel(EQFont::muliRegular, ZMFontSizes::fontSize12, EQColors::labels),
                                              eqLabel(EQFont::latoRegular, ZMFontSizes::fontSize12, EQColors::greyishBrown),
                                              Alignment::both, CellDifferentiator::background, {8, 0, 8, 0}),
                  "Order details", kit_image::infoIcon());
  return card;
}

std::shared_ptr<ui::View> radioRow(const std::string& text, bool selected) {
  auto row = makeStyled<RadioWithLabelAndImageView>(eqLabel(EQFont::muliRegular, ZMFontSizes::fontSize14,
                                                            EQColors::greyishBrown));
  row->update(text, "", "");
  row->setSelection(selected);
  return row;
}

} // namespace

std::shared_ptr<ui::ViewController> makeKitCompositeRowsScreen() {
  return std::make_shared<StackScreen>([](StackScreen&, ui::StackView& stack) {
    stack.addArrangedSubview(kit::caption("Action bar", 13));
    stack.addArrangedSubview(actionBar());
    stack.addArrangedSubview(kit::caption("Label rows card (first row copies its value)", 13));
    stack.addArrangedSubview(detailsCard());

    stack.addArrangedSubview(kit::caption("View All header", 13));
    auto header = makeStyled<ViewAllHeaderView>();
    header->configure({kit_image::bankIcon(), "Market Indices", true, "View All"});
    stack.addArrangedSubview(header);

    stack.addArrangedSubview(kit::caption("Radio rows", 13));
    stack.addArrangedSubview(radioRow("UPI", true));
    stack.addArrangedSubview(radioRow("Net banking", false));
  });
}

std::shared_ptr<ui::ViewController> makeKitPictureViewsScreen() {
  return std::make_shared<StackScreen>([](StackScreen&, ui::StackView& stack) {
    stack.addArrangedSubview(kit::caption("Thumbnail with a cross; sample image", 13));
    auto thumbnail = makeStyled<ImageViewWithCrossButtonView>();
    thumbnail->configure(ImageViewWithCrossButtonViewModel(std::make_shared<ImageViewWithCrossButtonViewViewModel>(
        kit_image::placeholder(), kit_image::closeButton())));
    auto sample = ImageLabelDescriptionView::make();
    sample->configure(kit_image::placeholder(), "Correct", "One stroke inside the box", Colors::eq(EQColors::profitGreen));
    stack.addArrangedSubview(kit::row({thumbnail, sample}));
    stack.addArrangedSubview(kit::caption("Headline over an illustration", 13));
    auto funds = makeStyled<VerticalLabelsWithBgImage>(
        VerticalLabelsWithBgImageModel("₹12,500.00", "Available for Investing", kit_image::backgroundIllustration()),
        VerticalLabelsWithBgImageUIConfigurator(
            LabelStyle(Font::mf(MFFont::muliBold, ZMFontSizes::fontSize16), Colors::mf(MFColors::dark)),
            LabelStyle(Font::mf(MFFont::muliRegular, ZMFontSizes::fontSize12), Colors::mf(MFColors::battleshipGrey))));
    stack.addArrangedSubview(funds);

    stack.addArrangedSubview(kit::caption("Card headers; title row", 13));
    auto cardHeader = makeStyled<CardDescriptiveHeaderView>(UIViewStyle(Colors::mf(MFColors::white)));
    cardHeader->configure({kit_image::bulb(), "Margin", "Funds you can trade with today"});
    stack.addArrangedSubview(cardHeader);
    auto title = makeStyled<TitleView>(UIViewStyle(Colors::mf(MFColors::white)));
    title->configure("Nifty 50 index fund", "", kit_image::forwardArrow());
    stack.addArrangedSubview(title);
  });
}

} // namespace gallery
