#include "Dazizo/Assets/ZMUIKit.h"
#include "Dazizo/Cards/Performance/PerformanceView.h"
#include "Dazizo/Cards/StockView/StockView.h"
#include "platform/foundation/Decimal.h"
#include "platform/foundation/DispatchQueue.h"
#include "tools/kit-gallery/screens/KitGalleryParts.h"
#include "tools/kit-gallery/screens/Screens.h"
#include "tools/kit-gallery/screens/StackScreen.h"

namespace gallery {

namespace {

struct Scrip {
  const char* name;
  const char* exchange;
  const char* price;
  const char* change;
  bool gain;
  const char* held;
  bool bookmarked;
};

std::shared_ptr<dazizo::StockView> stockRow(const Scrip& scrip) {
  using namespace dazizo;
  auto row = makeStyled<StockView>();
  row->stockNameLabel()->setText(scrip.name);
  row->exchangeNameLabel()->setText(scrip.exchange);
  row->currentPriceLabel()->setText(scrip.price);
  row->ltpChangeLabel()->setText(scrip.change);
  row->ltpChangeLabel()->setTextColor(color(scrip.gain ? EQColors::profitGreen : EQColors::sellRed));
  row->priceIndicatorImage()->ui::ImageView::setImage(
      ui::Image::systemNamed(scrip.gain ? "chevron.up" : "chevron.down"));
  row->setupHoldingsBag(*foundation::Decimal::parse(scrip.held));
  row->setSelectedStateForBookmarkButton(scrip.bookmarked);
  row->setupBindings();
  return row;
}

} // namespace

std::shared_ptr<ui::ViewController> makeKitStockRowsScreen() {
  return std::make_shared<StackScreen>([](StackScreen& screen, ui::StackView& stack) {
    using namespace dazizo;
    stack.setSpacing(14);
    stack.addArrangedSubview(kit::caption("Scrip rows: holdings badge, price block, bookmark", 11));
    stack.addArrangedSubview(stockRow({"Reliance Industries", "NSE", "2,456.70", "+12.30 (0.50%)", true, "12", true}));
    stack.addArrangedSubview(stockRow(
        {"Housing Development Finance Corporation Limited", "BSE", "1,630.05", "-8.45 (0.52%)", false, "0", false}));
    auto searchRow = stockRow({"Tata Consultancy Services", "NSE", "3,612.00", "+0.00 (0.00%)", true, "2.5", false});
    searchRow->hideLTPInformation();
    stack.addArrangedSubview(kit::caption("Search result: price block hidden", 11));
    stack.addArrangedSubview(searchRow);

    stack.addArrangedSubview(kit::caption("Performance bars: today's range and the 52-week range", 11));
    auto today = makeStyled<PerformanceView>(2410.5, 2478.95);
    auto year = makeStyled<PerformanceView>(1985.0, 2856.15);
    for (const auto& bar : {today, year}) {
      bar->heightAnchor().constraintEqualToConstant(56)->setActive(true);
      stack.addArrangedSubview(bar);
    }
    // The marker reads the bar's width: place it once the screen has its size (the next main-queue turn), twice,
    // so the marker's own width is that of its new text.
    std::weak_ptr<ui::View> root = screen.view();
    foundation::DispatchQueue::main()->async([root, today, year] {
      for (int pass = 0; pass < 2; ++pass) {
        if (auto view = root.lock()) {
          view->layoutIfNeeded();
        }
        today->set(2456.7, false, "₹2,456.70");
        year->set(2456.7, false, "₹2,456.70");
      }
    });
  });
}

} // namespace gallery
