#include "Dazizo/Stacks/TicketSeparatorStack.h"

#include "Dazizo/Corners/CornersAndBorders.h"
#include "Dazizo/Layout/ViewHelpers.h"
#include "Dazizo/Shadows/DashedLines.h"

namespace dazizo {

namespace {
UIViewStyle pageBackground() {
  return UIViewStyle(Colors::mf(MFColors::backgroundColor));
}
} // namespace

TicketSeparatorStack::TicketSeparatorStack() : TicketSeparatorStack(ui::Rect{}) {}

TicketSeparatorStack::TicketSeparatorStack(const ui::Rect& frame) : TicketSeparatorStack(frame, makeParts()) {}

// The stack arranges its three parts, in order, as soon as it has an owner.
TicketSeparatorStack::TicketSeparatorStack(const ui::Rect& frame, Parts parts)
    : ui::StackView({parts.leftCircle, parts.separator, parts.rightCircle}), leftCircle_(std::move(parts.leftCircle)),
      rightCircle_(std::move(parts.rightCircle)), separator_(std::move(parts.separator)) {
  setFrame(frame);
  setAxis(ui::LayoutAxis::horizontal);
  setAlignment(Alignment::center);
  setDistribution(Distribution::fill);
  setSpacing(0);
  setLayoutMarginsRelativeArrangement(true);
  setLayoutMargins(ui::EdgeInsets{0, -10, 0, -10});
}

TicketSeparatorStack::Parts TicketSeparatorStack::makeParts() {
  auto circle = [] {
    auto notch = makeStyled<ZMView>(pageBackground());
    view_ext::setWidth(*notch, viewHeight_);
    view_ext::setHeight(*notch, viewHeight_);
    return notch;
  };
  auto separator = makeStyled<ZMView>(pageBackground());
  view_ext::setHeight(*separator, 1);
  return Parts{circle(), separator, circle()};
}

void TicketSeparatorStack::layoutSubviews() {
  ui::StackView::layoutSubviews();
  view_ext::roundCorners(*leftCircle_, {ZMRectCorners::topRight, ZMRectCorners::bottomRight}, viewHeight_ / 2);
  view_ext::roundCorners(*rightCircle_, {ZMRectCorners::topLeft, ZMRectCorners::bottomLeft}, viewHeight_ / 2);
  dashes_.update(*separator_, 2, 2, Colors::mf(MFColors::backgroundColor).uiColor());
}

} // namespace dazizo
