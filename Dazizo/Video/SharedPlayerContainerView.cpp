#include "Dazizo/Video/SharedPlayerContainerView.h"

namespace dazizo {

SharedPlayerContainerView::SharedPlayerContainerView(StyledCreation creation, CellPosition type)
    : RoundedShadowView(creation, type) {
  tag = tagIdentifier();
}

SharedPlayerContainerView::SharedPlayerContainerView(StyledCreation creation, const UIViewStyleable& style)
    : RoundedShadowView(creation, style) {}

void SharedPlayerContainerView::didAddSubview(ui::View* subview) {
  RoundedShadowView::didAddSubview(subview);
  if (subview->tag == 0) {
    subview->tag = tagIdentifier();
  }
}

} // namespace dazizo
