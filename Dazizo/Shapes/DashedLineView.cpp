#include "Dazizo/Shapes/DashedLineView.h"

#include "Dazizo/Layout/ViewHelpers.h"
#include "Dazizo/Shadows/DashedLines.h"

namespace dazizo {

DashedLineView::DashedLineView(ui::Float strokeWidth, ui::Float gapWidth, Colors color, DashType dashType)
    : ui::View(ui::Rect{}), strokeWidth_(strokeWidth), gapWidth_(gapWidth), strokeColor_(color), dashType_(dashType) {
  layer()->addSublayer(dashedLineLayer_);
  setClipsToBounds(true);
}

void DashedLineView::layoutSubviews() {
  ui::View::layoutSubviews();
  dashedLineLayer_->setFrame(bounds());
  addDashedPath();
}

void DashedLineView::addDashedPath() {
  dashedLineLayer_->lineWidth = 1;
  dashedLineLayer_->lineJoin = ui::LineJoin::round;
  dashedLineLayer_->lineDashPattern = {strokeWidth_, gapWidth_};
  dashedLineLayer_->strokeColor = strokeColor_.uiColor().resolvedColor(traitCollection());
  ui::BezierPath path;
  path.moveTo(bounds().origin);
  path.addLineTo(dashType_ == DashType::horizontal ? ui::Point{bounds().size.width, 0}
                                                   : ui::Point{0, bounds().size.height});
  dashedLineLayer_->path = path;
  noteDisplayChange();
}

DashLineView::DashLineView(StyledCreation creation, const UIViewStyleable&)
    : ZMView(creation), separatorView_(ui::View::make<ui::View>()) {
  separatorView_->setBackgroundColor(Colors::mf(MFColors::white).uiColor());
}

void DashLineView::commonInit() {
  ZMView::commonInit();
  view_ext::addSubviewWithConstraints(*this, separatorView_, [this](const std::shared_ptr<ui::View>& separator) {
    view_ext::pinEdges(*separator, *this);
    view_ext::setHeight(*separator, 1);
  });
}

void DashLineView::layoutSubviews() {
  ZMView::layoutSubviews();
  dashes_.update(*separatorView_);
}

} // namespace dazizo
