#include "Dazizo/Selection/CheckBoxSegment.h"
#include "Dazizo/Selection/InvestmentTypeToggleSwitchView.h"
#include "platform/ui/LayoutConstraint.h"
#include "tools/kit-gallery/screens/KitGalleryParts.h"
#include "tools/kit-gallery/screens/Screens.h"
#include "tools/kit-gallery/screens/StackScreen.h"

namespace gallery {

namespace {

/// A holder that keeps the subscriptions of what it shows.
class BaggedView final : public ui::View {
public:
  rx::DisposeBag bag;
};

/// A segment bound to its own view model, holding its own width in a row; tapping it toggles it.
std::shared_ptr<ui::View> segment(const dazizo::CheckBoxSegmentUIable& config, bool selected, const std::string& title,
                                  const std::string& identifier) {
  auto view = dazizo::CheckBoxSegment::make(config, dazizo::CheckboxSegmentVM(selected, title));
  view->accessibilityIdentifier = identifier;
  auto holder = ui::View::make<BaggedView>();
  view->tapped().drive(view->toggleSelection()).disposed(holder->bag);
  holder->addSubview(view);
  view->setTranslatesAutoresizingMaskIntoConstraints(false);
  ui::LayoutConstraint::activate({view->leadingAnchor().constraint(holder->leadingAnchor()),
                                  view->topAnchor().constraint(holder->topAnchor()),
                                  view->bottomAnchor().constraint(holder->bottomAnchor())});
  return holder;
}

} // namespace

std::shared_ptr<ui::ViewController> makeKitSelectionScreen() {
  return std::make_shared<StackScreen>([](StackScreen&, ui::StackView& stack) {
    using namespace dazizo;
    stack.addArrangedSubview(kit::caption("Check-box segments, filled preset: Watchlist / Movers / ETFs", 13));
    stack.addArrangedSubview(kit::row({segment(CheckBoxSegmentUIConfig::EQ(), true, "Watchlist", "eq-watchlist"),
                                       segment(CheckBoxSegmentUIConfig::EQ(), false, "Movers", "eq-movers"),
                                       segment(CheckBoxSegmentUIConfig::EQ(), false, "ETFs", "eq-etfs")}));
    stack.addArrangedSubview(kit::caption("Order form (tap to toggle)", 13));
    OrderInputCheckBoxConfig order;
    order.padding_ = CheckBoxSegment::Padding{0, 0, 8, 0};
    stack.addArrangedSubview(segment(order, false, "Trigger Price", "order-trigger"));
    stack.addArrangedSubview(segment(order, true, "Cover Order", "order-cover"));
    stack.addArrangedSubview(segment(order, false, "Make this order as my default order type for next time",
                                     "order-default"));
    stack.addArrangedSubview(kit::caption("Advisory basket", 13));
    stack.addArrangedSubview(segment(ZizovoRuvoCheckBoxConfig(), true, "I accept the terms of the basket", "basket"));

    stack.addArrangedSubview(kit::caption("Investment type", 13));
    for (const int selected : {0}) {
      auto holder = ui::View::make<BaggedView>();
      auto toggle = InvestmentTypeToggleSwitchView::make({"Monthly", "One time"});
      holder->addSubview(toggle);
      toggle->setTranslatesAutoresizingMaskIntoConstraints(false);
      ui::LayoutConstraint::activate({toggle->leadingAnchor().constraint(holder->leadingAnchor()),
                                      toggle->trailingAnchor().constraint(holder->trailingAnchor()),
                                      toggle->topAnchor().constraint(holder->topAnchor()),
                                      toggle->bottomAnchor().constraint(holder->bottomAnchor()),
                                      toggle->heightAnchor().constraintEqualToConstant(35)});
      toggle->selectedInvestmentType().drive([](const std::string&) {}).disposed(holder->bag);
      toggle->select(selected);
      stack.addArrangedSubview(holder);
    }
  });
}

} // namespace gallery
