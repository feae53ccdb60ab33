// Dashed lines drawn along a view's top or left edge by a shape layer the view clips in half.
#pragma once

#include "Dazizo/Theme/Colors.h"
#include "platform/ui/View.h"

#include <memory>
#include <optional>

namespace dazizo::view_ext {

/// Dashes `strokeWidth` long with gaps `gapWidth` long, 1 point thick, along the top edge from the bounds'
/// origin; the background becomes clear. Each call adds one more layer, which it returns.
std::shared_ptr<ui::ShapeLayer> addHorizontalDashedLine(ui::View& view, ui::Float strokeWidth, ui::Float gapWidth,
                                                        Colors color);
/// The same down the left edge.
std::shared_ptr<ui::ShapeLayer> addVerticalDashedLine(ui::View& view, ui::Float strokeWidth, ui::Float gapWidth,
                                                      Colors color);
/// A horizontal line of 2-point dashes and gaps in cool grey unless told otherwise; the background becomes the
/// palette's clear.
std::shared_ptr<ui::ShapeLayer> addDashedLine(ui::View& view, ui::Float strokeWidth = 2, ui::Float gapWidth = 2,
                                              std::optional<ui::Color> color = std::nullopt);

} // namespace dazizo::view_ext

namespace dazizo {

/// One `addDashedLine` line kept on a view that redraws: drawn again only when the view's bounds changed, the
/// earlier layer replaced, so reused views do not pile up layers.
class SingleDashedLine {
public:
  void update(ui::View& view, ui::Float strokeWidth = 2, ui::Float gapWidth = 2,
              std::optional<ui::Color> color = std::nullopt);

private:
  std::weak_ptr<ui::ShapeLayer> layer_;
  ui::Rect drawnBounds_;
};

} // namespace dazizo
