#include "Dazizo/ActivityIndicators/CustomActivityIndicatorView.h"
#include "Dazizo/ActivityIndicators/CustomSpinnerView.h"
#include "Dazizo/ProgressViews/RoundedProgressView.h"
#include "platform/ui/Layer.h"
#include "platform/ui/LayoutConstraint.h"
#include "tools/kit-gallery/screens/KitGalleryParts.h"
#include "tools/kit-gallery/screens/Screens.h"
#include "tools/kit-gallery/screens/StackScreen.h"

namespace gallery {

std::shared_ptr<ui::ViewController> makeKitIndicatorsScreen() {
  return std::make_shared<StackScreen>([](StackScreen&, ui::StackView& stack) {
    using namespace dazizo;
    stack.addArrangedSubview(kit::caption("Screen loader (a still of its loop) and list-end spinner", 13));
    auto loader = std::make_shared<CustomActivityIndicatorView>(ui::Rect{{0, 0}, {80, 80}});
    loader->heightAnchor().constraintEqualToConstant(80)->setActive(true);
    loader->startAnimating();
    // A picture cannot show the loop: hold it where both triangles have risen and are fully shown.
    for (const auto& [triangle, y] :
         {std::pair{loader->lightBlueTriangle(), 25.0}, std::pair{loader->darkBlueTriangle(), 31.0}}) {
      triangle->layer()->removeAllAnimations();
      triangle->setAlpha(1);
      triangle->setCenter({triangle->center().x, y});
    }
    auto pagination = std::make_shared<CustomPaginationActivityIndicatorView>(ui::Rect{{0, 0}, {80, 80}});
    pagination->heightAnchor().constraintEqualToConstant(80)->setActive(true);
    pagination->startAnimating();
    stack.addArrangedSubview(kit::row({loader, pagination}));

    stack.addArrangedSubview(kit::caption("Rounded progress bars", 13));
    for (float value : {0.0f, 0.25f, 0.6f, 1.0f}) {
      auto bar = std::make_shared<RoundedProgressView>();
      bar->setTrackTintColor(Colors::mf(MFColors::paleGrey));
      bar->progressTintColor = Colors::mf(MFColors::kermitGreen).uiColor();
      bar->heightAnchor().constraintEqualToConstant(6)->setActive(true);
      bar->setProgress(value);
      stack.addArrangedSubview(kit::caption(std::to_string(static_cast<int>(value * 100)) + " %", 10));
      stack.addArrangedSubview(bar);
    }
  });
}

} // namespace gallery
