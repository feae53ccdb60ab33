#include "Dazizo/ShadowCard/ShadowImageView.h"

#include <algorithm>

namespace dazizo {

namespace {
/// The same closed outline run the other way round (one subpath of lines and curves).
ui::BezierPath reversed(const ui::BezierPath& path) {
  using Type = ui::BezierPath::ElementType;
  std::vector<ui::BezierPath::Element> segments;
  ui::Point start;
  for (const auto& e : path.elements()) {
    if (e.type == Type::moveTo) {
      start = e.points[0];
    } else if (e.type != Type::closePath) {
      segments.push_back(e);
    }
  }
  ui::BezierPath out;
  auto endOf = [](const ui::BezierPath::Element& e) { return e.type == Type::curveTo ? e.points[2] : e.points[0]; };
  out.moveTo(segments.empty() ? start : endOf(segments.back()));
  for (std::size_t i = segments.size(); i-- > 0;) {
    const ui::Point to = i == 0 ? start : endOf(segments[i - 1]);
    if (segments[i].type == Type::curveTo) {
      out.addCurveTo(to, segments[i].points[1], segments[i].points[0]);
    } else {
      out.addLineTo(to);
    }
  }
  out.close();
  return out;
}
} // namespace

ShadowImageView::ShadowImageView(const ui::Rect& frame, const ui::Color& shadowColor, float shadowAlpha,
                                 ui::Float shadowXOffset, ui::Float shadowYOffset, ui::Float shadowBlur,
                                 ui::Float shadowSpread, ui::Float cornerRadius)
    : shadowColor_(shadowColor), shadowAlpha_(shadowAlpha), shadowXOffset_(shadowXOffset),
      shadowYOffset_(shadowYOffset), shadowBlur_(shadowBlur), shadowSpread_(shadowSpread), cornerRadius_(cornerRadius) {
  setFrame(frame);
}

void ShadowImageView::layoutSubviews() {
  ui::ImageView::layoutSubviews();
  if (!shadowLayer_) {
    buildShadow();
  }
}

void ShadowImageView::buildShadow() {
  shadowLayer_ = ui::ShapeLayer::make();
  shadowLayer_->fillColor = std::nullopt;
  const ui::Rect bounds = layer()->bounds();
  const ui::Rect outer{bounds.origin.x - shadowSpread_, bounds.origin.y - shadowSpread_,
                       bounds.size.width + 2 * shadowSpread_, bounds.size.height + 2 * shadowSpread_};
  ui::BezierPath ring = ui::BezierPath::roundedRect(outer, cornerRadius_ + shadowSpread_);
  ring.append(reversed(ui::BezierPath::roundedRect(bounds, cornerRadius_)));
  ring.usesEvenOddFillRule = true;
  shadowLayer_->shadowColor = shadowColor_;
  shadowLayer_->shadowOpacity = shadowAlpha_;
  shadowLayer_->shadowOffset = {shadowXOffset_, shadowYOffset_};
  shadowLayer_->shadowRadius = shadowBlur_ / 2;
  shadowLayer_->shadowPath = ring;
  layer()->addSublayer(shadowLayer_);
  layer()->cornerRadius = cornerRadius_;
}

} // namespace dazizo
