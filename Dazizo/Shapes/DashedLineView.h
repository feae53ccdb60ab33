// Dashed lines as views: a horizontal or vertical line of a palette colour, and a one-point rule in cool grey.
#pragma once

#include "Dazizo/BaseViews/ZMView.h"
#include "Dazizo/Shadows/DashedLines.h"
#include "Dazizo/Theme/Colors.h"
#include "platform/ui/View.h"

#include <memory>

namespace dazizo {

class DashedLineView : public ui::View {
public:
  enum class DashType { horizontal, vertical };

  /// Dashes `strokeWidth` long with gaps `gapWidth` long, 1 point thick, along the top (horizontal) or left
  /// (vertical) edge; the view clips the stroke in half.
  DashedLineView(ui::Float strokeWidth, ui::Float gapWidth, Colors color, DashType dashType);

  /// Sizes the line's layer to the bounds and draws the line again for them.
  void layoutSubviews() override;
  void addDashedPath();
  const std::shared_ptr<ui::ShapeLayer>& dashedLineLayer() const { return dashedLineLayer_; }

private:
  std::shared_ptr<ui::ShapeLayer> dashedLineLayer_ = ui::ShapeLayer::make();
  ui::Float strokeWidth_;
  ui::Float gapWidth_;
  Colors strokeColor_;
  DashType dashType_;
};

/// A one-point rule of 2-point cool-grey dashes along the top of a white strip that fills the view.
class DashLineView : public ZMView {
public:
  /// The kit's white view; the style argument is not used (the rule looks the same on every page).
  explicit DashLineView(StyledCreation creation, const UIViewStyleable& style = defaultStyle());
  /// Applies the style and pins the white strip, one point high, to the view (run by `makeStyled`).
  void commonInit();

  /// Lays the dashes along the strip for its current size.
  void layoutSubviews() override;
  const std::shared_ptr<ui::View>& separatorView() const { return separatorView_; }

private:
  std::shared_ptr<ui::View> separatorView_;
  SingleDashedLine dashes_;
};

} // namespace dazizo
