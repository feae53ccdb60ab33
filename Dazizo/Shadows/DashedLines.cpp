#include "Dazizo/Shadows/DashedLines.h"

namespace dazizo::view_ext {

namespace {
std::shared_ptr<ui::ShapeLayer> addLine(ui::View& view, ui::Float strokeWidth, ui::Float gapWidth,
                                        const ui::Color& color, ui::Point end) {
  auto line = ui::ShapeLayer::make();
  line->strokeColor = color.resolvedColor(view.traitCollection());
  line->lineWidth = 1;
  line->lineJoin = ui::LineJoin::round;
  line->lineDashPattern = {strokeWidth, gapWidth};
  ui::BezierPath path;
  path.moveTo(view.bounds().origin);
  path.addLineTo(end);
  line->path = path;
  view.layer()->addSublayer(line);
  view.setClipsToBounds(true);
  return line;
}
} // namespace

std::shared_ptr<ui::ShapeLayer> addHorizontalDashedLine(ui::View& view, ui::Float strokeWidth, ui::Float gapWidth,
                                                        Colors color) {
  view.setBackgroundColor(ui::Color::clear());
  return addLine(view, strokeWidth, gapWidth, color.uiColor(), {view.bounds().size.width, 0});
}

std::shared_ptr<ui::ShapeLayer> addVerticalDashedLine(ui::View& view, ui::Float strokeWidth, ui::Float gapWidth,
                                                      Colors color) {
  view.setBackgroundColor(ui::Color::clear());
  return addLine(view, strokeWidth, gapWidth, color.uiColor(), {0, view.bounds().size.height});
}

std::shared_ptr<ui::ShapeLayer> addDashedLine(ui::View& view, ui::Float strokeWidth, ui::Float gapWidth,
                                              std::optional<ui::Color> color) {
  view.setBackgroundColor(Colors::mf(MFColors::clear).uiColor());
  return addLine(view, strokeWidth, gapWidth, color.value_or(Colors::mf(MFColors::coolGrey).uiColor()),
                 {view.bounds().size.width, 0});
}

} // namespace dazizo::view_ext

namespace dazizo {

void SingleDashedLine::update(ui::View& view, ui::Float strokeWidth, ui::Float gapWidth,
                              std::optional<ui::Color> color) {
  auto previous = layer_.lock();
  if (previous && previous->superlayer() == view.layer() && drawnBounds_ == view.bounds()) {
    return;
  }
  if (previous) {
    previous->removeFromSuperlayer();
  }
  drawnBounds_ = view.bounds();
  layer_ = view_ext::addDashedLine(view, strokeWidth, gapWidth, std::move(color));
}

} // namespace dazizo
