#include "Dazizo/LayoutHelpers/ShapeLayers.h"

namespace dazizo {

ui::Rect topCentredSquare(const ui::Rect& rect) {
  const ui::Float h = rect.size.height;
  return {{rect.size.width / 2 - h / 2, 0}, {h, h}};
}

namespace {
template <class L>
std::shared_ptr<L> strokedLayer(const ui::Rect& frame, std::optional<ui::Color> strokeColor,
                                std::optional<ui::Float> lineWidth) {
  auto layer = std::make_shared<L>();
  layer->setFrame(topCentredSquare(frame));
  layer->strokeColor = strokeColor;
  layer->lineWidth = lineWidth.value_or(1);
  layer->lineCap = ui::LineCap::round;
  return layer;
}
} // namespace

std::shared_ptr<RightArrowLayer> RightArrowLayer::make(const ui::Rect& frame, std::optional<ui::Color> strokeColor,
                                                       std::optional<ui::Float> lineWidth) {
  auto layer = strokedLayer<RightArrowLayer>(frame, strokeColor, lineWidth);
  layer->miterLimit = 4;
  const ui::Float h = frame.size.height;
  ui::BezierPath path;
  path.moveTo({0.3 * h, h / 2});
  path.addLineTo({0.7 * h, h / 2});
  path.moveTo({0.55 * h, h / 2 - 0.125 * h});
  path.addLineTo({0.7 * h, h / 2});
  path.moveTo({0.55 * h, h / 2 + 0.125 * h});
  path.addLineTo({0.7 * h, h / 2});
  layer->path = path;
  return layer;
}

std::shared_ptr<ExclaimationLayer> ExclaimationLayer::make(const ui::Rect& frame, std::optional<ui::Color> strokeColor,
                                                           std::optional<ui::Float> lineWidth) {
  auto layer = strokedLayer<ExclaimationLayer>(frame, strokeColor, lineWidth);
  const ui::Float h = frame.size.height;
  const ui::Point centre{h / 2, h / 2};
  ui::BezierPath path;
  path.moveTo({centre.x, centre.y - 0.2 * h});
  path.addLineTo(centre);
  path.moveTo({centre.x, centre.y + 7});
  path.addLineTo({centre.x, centre.y + 9});
  layer->path = path;
  return layer;
}

} // namespace dazizo
