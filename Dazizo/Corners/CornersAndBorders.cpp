#include "Dazizo/Corners/CornersAndBorders.h"

#include "Dazizo/Corners/LayerColorHelperView.h"
#include "Dazizo/Theme/Colors.h"

namespace dazizo::view_ext {

namespace {
/// The layer keeps a colour even when there is none; a clear colour stands for "no border colour".
ui::Color layerColor(const ui::View& view, const std::optional<ui::Color>& color) {
  return color ? color->resolvedColor(view.traitCollection()) : ui::Color::clear();
}
} // namespace

ui::Float cornerRadii(const ui::View& view) {
  return view.layer()->cornerRadius;
}

void setCornerRadii(ui::View& view, ui::Float radius) {
  view.layer()->willChange("cornerRadius");
  view.layer()->cornerRadius = radius;
}

ui::Float borderWidth(const ui::View& view) {
  return view.layer()->borderWidth;
}

void setBorderWidth(ui::View& view, ui::Float width) {
  view.layer()->willChange("borderWidth");
  view.layer()->borderWidth = width;
}

std::optional<ui::Color> borderColor(const ui::View& view) {
  const ui::Color& color = view.layer()->borderColor;
  if (color == ui::Color::clear()) {
    return std::nullopt;
  }
  return color;
}

void setBorderColor(ui::View& view, std::optional<ui::Color> color) {
  auto helper = LayerColorHelperView::attached(view, LayerColorHelperView::Role::borderColor);
  std::weak_ptr<ui::View> weak = view.sharedView();
  helper->traitChanged = [weak, color] {
    if (auto owner = weak.lock()) {
      owner->layer()->willChange("borderColor");
      owner->layer()->borderColor = layerColor(*owner, color);
    }
  };
  view.layer()->willChange("borderColor");
  view.layer()->borderColor = layerColor(view, color);
}

void roundCorners(ui::View& view, ui::Float radius) {
  setCornerRadii(view, radius);
}

void roundCorners(ui::View& view, const std::vector<ZMRectCorners>& corners, ui::Float radius) {
  roundCorners(view, radius);
  ui::RectCorner mask = ui::RectCorner::none;
  for (ZMRectCorners corner : corners) {
    mask = mask | rect_corners::getCornerMask(corner);
  }
  view.layer()->maskedCorners = mask;
}

void makeBorderedSquircle(ui::View& view, ui::Float radius, ui::Float borderWidth,
                          std::optional<ui::Color> borderColor) {
  roundCorners(view, radius);
  setBorderColor(view, borderColor ? borderColor : Colors::mf(MFColors::paleGrey).uiColor());
  setBorderWidth(view, borderWidth);
  view.setClipsToBounds(true);
}

} // namespace dazizo::view_ext
