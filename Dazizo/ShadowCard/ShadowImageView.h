// An image view with a spread shadow drawn outside its rounded frame, never under the image.
#pragma once

#include "platform/ui/Label.h"

#include <memory>

namespace dazizo {

class ShadowImageView : public ui::ImageView {
public:
  ShadowImageView(const ui::Rect& frame, const ui::Color& shadowColor, float shadowAlpha, ui::Float shadowXOffset,
                  ui::Float shadowYOffset, ui::Float shadowBlur, ui::Float shadowSpread, ui::Float cornerRadius);

  /// None until the first layout, which builds the shadow for the bounds of that moment; later layouts keep it.
  const std::shared_ptr<ui::ShapeLayer>& shadowLayer() const { return shadowLayer_; }
  void layoutSubviews() override;

private:
  void buildShadow();

  std::shared_ptr<ui::ShapeLayer> shadowLayer_;
  ui::Color shadowColor_;
  float shadowAlpha_;
  ui::Float shadowXOffset_;
  ui::Float shadowYOffset_;
  ui::Float shadowBlur_;
  ui::Float shadowSpread_;
  ui::Float cornerRadius_;
};

} // namespace dazizo
