#include "Dazizo/ShadowCard/RoundedShadowView.h"

#include "Dazizo/Corners/CornersAndBorders.h"
#include "platform/ui/Application.h"

namespace dazizo {

RoundedShadowView::RoundedShadowView(StyledCreation creation, CellPosition type) : ZMView(creation), type_(type) {}

RoundedShadowView::RoundedShadowView(StyledCreation creation, const UIViewStyleable& style) : ZMView(creation, style) {}

void RoundedShadowView::updateView(CellPosition type) {
  type_ = type;
  redraw();
}

void RoundedShadowView::changeBackgroundColor(const ui::Color& color) {
  setBackgroundColor(color);
}

void RoundedShadowView::layoutSubviews() {
  ZMView::layoutSubviews();
  if (!previousBounds_ || *previousBounds_ != bounds()) {
    redraw();
  }
}

void RoundedShadowView::traitCollectionDidChange(const std::optional<ui::TraitCollection>& previous) {
  ZMView::traitCollectionDidChange(previous);
  if (ui::Device::systemVersionAtLeast(13) && previous && traitCollection().hasDifferentColorAppearance(*previous)) {
    layer()->shadowColor = shadowColorValue_.uiColor().resolvedColor(traitCollection());
  }
}

void RoundedShadowView::redraw() {
  previousBounds_ = bounds();
  const ui::RectCorner corners = cell_position::validRoundedCorners(type_);
  ui::Layer& card = *layer();
  if (type_ != CellPosition::none) {
    card.shadowColor = shadowColorValue_.uiColor().resolvedColor(traitCollection());
    card.shadowOpacity = 1;
    card.shadowPath = ui::BezierPath::roundedRect(bounds(), corners, ui::Size{cornerRadius_, cornerRadius_});
  }
  switch (type_) {
  case CellPosition::topCell:
    card.shadowRadius = 1;
    card.shadowOffset = {0, -1};
    view_ext::roundCorners(*this, {ZMRectCorners::topLeft, ZMRectCorners::topRight}, cornerRadius_);
    break;
  case CellPosition::middleCell:
    card.shadowRadius = 5;
    card.shadowOffset = {0, 0};
    break;
  case CellPosition::bottomCell:
    card.shadowRadius = 1;
    card.shadowOffset = {0, 1};
    view_ext::roundCorners(*this, {ZMRectCorners::bottomLeft, ZMRectCorners::bottomRight}, cornerRadius_);
    break;
  case CellPosition::normal:
    card.shadowRadius = 5;
    card.shadowOffset = {0, 0};
    view_ext::roundCorners(*this, cornerRadius_);
    break;
  case CellPosition::none:
    break;
  }
  noteDisplayChange();
}

} // namespace dazizo
