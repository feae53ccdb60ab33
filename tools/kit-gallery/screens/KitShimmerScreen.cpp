#include "Dazizo/Corners/CornersAndBorders.h"
#include "Dazizo/Layout/ViewHelpers.h"
#include "Dazizo/Shadows/ViewEffects.h"
#include "tools/kit-gallery/screens/KitGalleryParts.h"
#include "tools/kit-gallery/screens/Screens.h"
#include "tools/kit-gallery/screens/StackScreen.h"

#include <functional>

namespace gallery {

namespace {
using namespace dazizo;

/// A view that applies a layer effect again whenever its size changes (effects take the bounds of the moment).
class EffectView : public ui::View {
public:
  explicit EffectView(std::function<void(ui::View&)> apply) : apply_(std::move(apply)) {}
  void layoutSubviews() override {
    ui::View::layoutSubviews();
    if (bounds() == applied_) {
      return;
    }
    applied_ = bounds();
    for (const auto& sublayer : std::vector(layer()->sublayers())) {
      sublayer->removeFromSuperlayer();
    }
    apply_(*this);
  }

private:
  std::function<void(ui::View&)> apply_;
  ui::Rect applied_;
};

std::shared_ptr<ui::View> effectView(ui::Float height, std::function<void(ui::View&)> apply) {
  auto view = ui::View::make<EffectView>(std::move(apply));
  view_ext::setHeight(*view, height);
  return view;
}

/// A grey placeholder bar of a row still loading, with the band held where it crosses the middle.
std::shared_ptr<ui::View> shimmeringBar(ui::Float height) {
  auto bar = effectView(height, [](ui::View& view) {
    view_ext::applyShimmerEffect(view, true, 1000);
    // A picture cannot move: hold the band mid-sweep.
    if (auto band = std::dynamic_pointer_cast<ui::GradientLayer>(view.layer()->mask)) {
      band->removeAllAnimations();
      band->locations = {0.33, 0.375, 0.42};
    }
  });
  bar->setBackgroundColor(Colors::mf(MFColors::coolGrey).uiColor());
  view_ext::roundCorners(*bar, 4);
  return bar;
}
} // namespace

std::shared_ptr<ui::ViewController> makeKitShimmerScreen() {
  return std::make_shared<StackScreen>([](StackScreen&, ui::StackView& stack) {
    stack.addArrangedSubview(kit::caption("Rows loading: a faint band sweeps across (a still mid-sweep)", 13));
    for (ui::Float height : {18.0, 12.0, 12.0, 40.0, 12.0}) {
      stack.addArrangedSubview(shimmeringBar(height));
    }
    stack.addArrangedSubview(kit::caption("Gradient band, colour bands of 20, 30 and 50 %", 13));
    stack.addArrangedSubview(effectView(40, [](ui::View& view) {
      view_ext::addAndAnimateGradientLayer(view, {0, 1}, {1, 0}, 8, view.bounds().size.width);
    }));
    stack.addArrangedSubview(effectView(48, [](ui::View& view) {
      view_ext::addColors(
          view, {Colors::mf(MFColors::squash), Colors::mf(MFColors::brightSkyBlue), Colors::mf(MFColors::coolGrey)},
          {20, 30, 50});
    }));
    stack.addArrangedSubview(kit::caption("Callout and speech bubble", 13));
    auto callout = effectView(60, [](ui::View& view) { view_ext::applyCalloutMaskWithTopPadding(view, 10); });
    callout->setBackgroundColor(Colors::mf(MFColors::brightSkyBlue).uiColor());
    auto bubble = effectView(60, [](ui::View& view) { view_ext::addTriangleWithCornerRadius(view, 20, 10, 8); });
    stack.addArrangedSubview(kit::row({callout, bubble}, 24));
  });
}

} // namespace gallery
