#include "Dazizo/ShadowCard/CardCells.h"

#include "Dazizo/Layout/ViewHelpers.h"

namespace dazizo::cell_ext {

std::shared_ptr<RoundedShadowView> backGroundMaskView(ui::TableViewCell& cell) {
  ui::View& content = *cell.contentView();
  for (const auto& subview : content.subviews()) {
    if (subview->tag == kBackgroundMaskTag) {
      if (auto card = std::dynamic_pointer_cast<RoundedShadowView>(subview)) {
        return card;
      }
      break;
    }
  }
  auto card = makeStyled<RoundedShadowView>(CellPosition::middleCell);
  card->tag = kBackgroundMaskTag;
  content.addSubview(card);
  view_ext::pinEdges(*card, content, ui::EdgeInsets{0, 15, 0, 15});
  card->updateView(CellPosition::middleCell);
  content.setBackgroundColor(Colors::mf(MFColors::backgroundColor).uiColor());
  return card;
}

void animate(ui::TableViewCell& cell) {
  cell.contentView()->setAlpha(0);
  std::weak_ptr<ui::View> weak = cell.sharedView();
  ui::View::animate(0.9, [weak] {
    if (auto alive = std::dynamic_pointer_cast<ui::TableViewCell>(weak.lock())) {
      alive->contentView()->setAlpha(1);
    }
  });
}

} // namespace dazizo::cell_ext
