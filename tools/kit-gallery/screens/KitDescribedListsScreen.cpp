#include "Dazizo/Assets/ZMUIKit.h"
#include "Dazizo/Composite/ImageAtCenterWithLabelAndDescriptionView.h"
#include "Dazizo/Composite/ImageNameTagLevelView.h"
#include "Dazizo/Selection/ListFilter.h"
#include "platform/ui/LayoutConstraint.h"
#include "tools/kit-gallery/screens/KitGalleryParts.h"
#include "tools/kit-gallery/screens/Screens.h"
#include "tools/kit-gallery/screens/StackScreen.h"

namespace gallery {

namespace {

using namespace dazizo;

LabelStyle mfLabel(MFFont face, ZMFontSizes size, MFColors color) {
  return LabelStyle(Font::mf(face, size), Colors::mf(color), Colors::mf(MFColors::white));
}

std::shared_ptr<ui::View> describedImage() {
  auto view = makeStyled<ImageAndLabelDescriptionView>(
      ui::Size{48, 48}, mfLabel(MFFont::muliSemiBold, ZMFontSizes::fontSize14, MFColors::dark),
      mfLabel(MFFont::muliRegular, ZMFontSizes::fontSize12, MFColors::battleshipGrey));
  view->configure(ImageAndLabelDescriptionViewViewModel(
      {kit_image::bulb(), "Keep these ready", "Your <b>PAN card</b> and a cancelled cheque of your bank account",
       std::nullopt, DescriptionType::html}));
  return view;
}

std::shared_ptr<ui::View> benefit(const std::string& title, const std::string& description, bool line) {
  auto row = makeStyled<ImageAtCenterWithLabelAndDescriptionView>(
      mfLabel(MFFont::muliSemiBold, ZMFontSizes::fontSize14, MFColors::dark),
      mfLabel(MFFont::muliRegular, ZMFontSizes::fontSize12, MFColors::battleshipGrey));
  row->updateText(title, description);
  row->updateImage(kit_image::blueTick(), ui::AffineTransform());
  row->shouldShowLineSeparator(line);
  return row;
}

std::shared_ptr<ui::View> tagRow(bool withArrow) {
  const auto model = ImageNameTagLevelView::Model::withImage(
      kit_image::bankIcon(), withArrow ? "Nippon India ETF Nifty BeES" : "SBI ETF Gold, an exchange traded gold fund",
      {Tag{"Large Cap", "duduv://etf/large"}, Tag{"Gold", "duduv://etf/gold"}, Tag{"Low risk", std::nullopt}});
  const ImageNameTagLevelView::AnyViewModel viewModel(
      ImageNameTagLevelVM(model, std::make_shared<UIKitMediaFetchService>()));
  if (withArrow) {
    auto row = makeStyled<ImageNameTagLevelArrowView>(UIViewStyle(Colors::mf(MFColors::white)));
    row->configure(viewModel);
    return row;
  }
  auto row = makeStyled<ImageNameTagLevelView>();
  row->configure(viewModel);
  return row;
}

} // namespace

std::shared_ptr<ui::ViewController> makeKitDescribedListsScreen() {
  return std::make_shared<StackScreen>([](StackScreen&, ui::StackView& stack) {
    stack.addArrangedSubview(kit::caption("Image with title and HTML description", 13));
    stack.addArrangedSubview(describedImage());
    stack.addArrangedSubview(kit::caption("Centred icons with title and description", 13));
    stack.addArrangedSubview(benefit("Instant activation", "Trade futures and options from today", true));
    stack.addArrangedSubview(benefit("Low brokerage", "Flat ₹20 per executed order", false));
    stack.addArrangedSubview(kit::caption("Image, name and tags; with an arrow", 13));
    stack.addArrangedSubview(tagRow(false));
    stack.addArrangedSubview(tagRow(true));
    stack.addArrangedSubview(kit::caption("List filter", 13));
    stack.addArrangedSubview(makeStyled<ListFilter<ListFilterVM>>(
        ListFilterVM{ETFFilterType::category, {"All", "Gold", "Debt", "Equity"}, "Gold"}));
  });
}

} // namespace gallery
