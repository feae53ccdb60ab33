#include "Dazizo/ActivityIndicators/CustomSpinnerView.h"
#include "Dazizo/ProgressViews/ZMProgressView.h"
#include "platform/ui/LayoutConstraint.h"
#include "tools/kit-gallery/screens/KitGalleryParts.h"
#include "tools/kit-gallery/screens/Screens.h"
#include "tools/kit-gallery/screens/StackScreen.h"

namespace gallery {

namespace {
/// A still of a finished fill: the marker stands at the end of the fill at every layout.
class FilledProgressView : public dazizo::ZMProgressView {
public:
  using ZMProgressView::ZMProgressView;
  void layoutSubviews() override {
    ZMProgressView::layoutSubviews();
    indicatorView()->setCenter({progress() * frame().size.width, indicatorView()->center().y});
  }
};
} // namespace

std::shared_ptr<ui::ViewController> makeKitSpinnerProgressScreen() {
  return std::make_shared<StackScreen>([](StackScreen&, ui::StackView& stack) {
    using namespace dazizo;
    stack.addArrangedSubview(kit::caption("The kit's spinner: default, squash, and turning", 13));
    std::vector<std::shared_ptr<ui::View>> holders;
    for (int i = 0; i < 3; ++i) {
      auto holder = ui::View::make<ui::View>();
      holder->heightAnchor().constraintEqualToConstant(40)->setActive(true);
      auto spinner = CustomSpinnerView::make();
      if (i == 1) {
        spinner->setFillColor(ui::Color::clear(), Colors::mf(MFColors::squash));
      }
      if (i == 2) {
        spinner->startAnimating();
      }
      holder->addSubview(spinner);
      holders.push_back(holder);
    }
    stack.addArrangedSubview(kit::row(holders));

    stack.addArrangedSubview(kit::caption("Progress with its marker (filled in place for the picture)", 13));
    for (float percent : {0.0f, 35.0f, 80.0f, 100.0f}) {
      auto bar = std::make_shared<FilledProgressView>(ui::Rect{});
      bar->addSubview(bar->indicatorView());
      bar->heightAnchor().constraintEqualToConstant(4)->setActive(true);
      bar->setProgress(percent / 100);
      stack.addArrangedSubview(kit::caption(std::to_string(static_cast<int>(percent)) + " %", 10));
      stack.addArrangedSubview(bar);
    }
    stack.addArrangedSubview(kit::caption("Filling to 65 % after a tenth of a second", 13));
    auto filling = ZMProgressView::make();
    filling->heightAnchor().constraintEqualToConstant(4)->setActive(true);
    filling->accessibilityIdentifier = "fillingProgress";
    stack.addArrangedSubview(filling);
    filling->setUpIndicatorView(65);
  });
}

} // namespace gallery
