#include "Dazizo/Layout/ViewHelpers.h"
#include "Dazizo/ShadowCard/RoundedShadowView.h"
#include "Dazizo/Shapes/DashedLineView.h"
#include "Dazizo/Shapes/LineSeparatorView.h"
#include "Dazizo/Stacks/TicketSeparatorStack.h"
#include "tools/kit-gallery/screens/KitGalleryParts.h"
#include "tools/kit-gallery/screens/Screens.h"
#include "tools/kit-gallery/screens/StackScreen.h"

namespace gallery {

std::shared_ptr<ui::ViewController> makeKitLinesScreen() {
  return std::make_shared<StackScreen>([](StackScreen& screen, ui::StackView& stack) {
    using namespace dazizo;
    screen.view()->setBackgroundColor(Colors::mf(MFColors::backgroundColor).uiColor());
    stack.addArrangedSubview(kit::caption("Hairline separator", 13));
    stack.addArrangedSubview(makeStyled<LineSeparatorView>());

    stack.addArrangedSubview(kit::caption("Dashed lines: 4 on 2 in squash, 2 on 2 in cool grey", 13));
    auto dashed =
        ui::View::make<DashedLineView>(4, 2, Colors::mf(MFColors::squash), DashedLineView::DashType::horizontal);
    view_ext::setHeight(*dashed, 2);
    stack.addArrangedSubview(dashed);
    auto rule = makeStyled<DashLineView>();
    stack.addArrangedSubview(rule);
    auto vertical =
        ui::View::make<DashedLineView>(3, 3, Colors::mf(MFColors::brightSkyBlue), DashedLineView::DashType::vertical);
    view_ext::setHeight(*vertical, 40);
    stack.addArrangedSubview(kit::row({vertical, kit::caption("a vertical line down the left edge", 10)}));

    stack.addArrangedSubview(kit::caption("Ticket: notches in the page colour and a perforation", 13));
    auto ticket = makeStyled<RoundedShadowView>();
    auto column = ui::View::make<ui::StackView>();
    column->setAxis(ui::LayoutAxis::vertical);
    column->setSpacing(8);
    auto from = kit::caption("Order placed · 10 shares of NIFTYBEES", 13);
    auto strip = ui::View::make<TicketSeparatorStack>();
    auto to = kit::caption("Amount ₹2,451.30", 13);
    column->addArrangedSubview(from);
    column->addArrangedSubview(strip);
    column->addArrangedSubview(to);
    ticket->addSubview(column);
    view_ext::pinEdges(*column, *ticket, ui::EdgeInsets{14, 0, 14, 0});
    from->setTextAlignment(ui::TextAlignment::center);
    to->setTextAlignment(ui::TextAlignment::center);
    stack.addArrangedSubview(ticket);
  });
}

} // namespace gallery
