#include "Dazizo/Corners/CornersAndBorders.h"
#include "Dazizo/Layout/ViewHelpers.h"
#include "Dazizo/ShadowCard/RoundedShadowView.h"
#include "Dazizo/Shadows/ViewEffects.h"
#include "platform/ui/Label.h"
#include "tools/kit-gallery/screens/KitGalleryParts.h"
#include "tools/kit-gallery/screens/Screens.h"
#include "tools/kit-gallery/screens/StackScreen.h"

namespace gallery {

namespace {
using namespace dazizo;

/// A card at a position, holding a caption.
std::shared_ptr<RoundedShadowView> card(CellPosition position, const std::string& text, ui::Float height = 44) {
  auto view = makeStyled<RoundedShadowView>(position);
  view->updateView(position);
  view_ext::setHeight(*view, height);
  auto label = kit::caption(text, 12);
  view->addSubview(label);
  view_ext::pinEdges(*label, *view, ui::EdgeInsets{0, 12, 0, 12});
  return view;
}

/// A square of the kit's ice blue with a border and corners as asked.
std::shared_ptr<ui::View> tile(const std::function<void(ui::View&)>& shape) {
  auto view = view_ext::getView<ui::View>(Colors::mf(MFColors::iceBlue), 56, std::nullopt);
  shape(*view);
  return view;
}
} // namespace

std::shared_ptr<ui::ViewController> makeKitCardsScreen() {
  return std::make_shared<StackScreen>([](StackScreen& screen, ui::StackView& stack) {
    screen.view()->setBackgroundColor(Colors::mf(MFColors::backgroundColor).uiColor());
    stack.addArrangedSubview(kit::caption("Stand-alone card", 13));
    stack.addArrangedSubview(card(CellPosition::normal, "normal: all corners, shadow all round", 56));

    stack.addArrangedSubview(kit::caption("Grouped list: top, middle and bottom cells", 13));
    auto group = ui::View::make<ui::StackView>();
    group->setAxis(ui::LayoutAxis::vertical);
    for (const auto& [position, text] :
         {std::pair{CellPosition::topCell, "topCell"}, std::pair{CellPosition::middleCell, "middleCell"},
          std::pair{CellPosition::middleCell, "middleCell"}, std::pair{CellPosition::bottomCell, "bottomCell"}}) {
      group->addArrangedSubview(card(position, text));
    }
    stack.addArrangedSubview(group);

    stack.addArrangedSubview(kit::caption("Corners and borders", 13));
    stack.addArrangedSubview(kit::row({
        tile([](ui::View& v) { view_ext::makeBorderedSquircle(v); }),
        tile([](ui::View& v) {
          view_ext::roundCorners(v, {ZMRectCorners::topLeft, ZMRectCorners::bottomRight}, 16);
          view_ext::setBorderWidth(v, 1);
          view_ext::setBorderColor(v, Colors::mf(MFColors::brightSkyBlue).uiColor());
        }),
        tile([](ui::View& v) { view_ext::roundCorners(v, 28); }),
        tile([](ui::View& v) { view_ext::makeBorderedSquircle(v, 8, 2, Colors::mf(MFColors::squash).uiColor()); }),
    }));
    stack.addArrangedSubview(kit::caption("Squircle · two corners with a border · round · squash border", 10));
  });
}

} // namespace gallery
