#include "Dazizo/Shapes/LineSeparatorView.h"

#include "Dazizo/Layout/ViewHelpers.h"

namespace dazizo {

LineSeparatorView::LineSeparatorView(StyledCreation creation, const UIViewStyleable& style) : ZMView(creation, style) {}

void LineSeparatorView::commonInit() {
  ZMView::commonInit();
  view_ext::setHeight(*this, 1);
}

} // namespace dazizo
