#include "platform/ui/Layer.h"

#include "platform/ui/internal/DisplayPass.h"

#include <algorithm>

namespace ui {

AffineTransform Layer::transformToSuperlayer() const {
  // Bounds point -> relative to the anchor -> transform -> at the position.
  const Point anchor{bounds_.origin.x + anchorPoint_.x * bounds_.size.width,
                     bounds_.origin.y + anchorPoint_.y * bounds_.size.height};
  return AffineTransform::makeTranslation(-anchor.x, -anchor.y)
      .concatenating(transform_.affine())
      .concatenating(AffineTransform::makeTranslation(position_.x, position_.y));
}

void Layer::setNeedsDisplay() {
  const bool queued = needsDisplay_;
  needsDisplay_ = true;
  DisplayChanges::bump();
  if (!queued) {
    internal::scheduleDisplay(*this);
  }
}

void Layer::displayIfNeeded() {
  if (!needsDisplay_) {
    return;
  }
  needsDisplay_ = false;
  internal::drawDetached([this](GraphicsContext& context) { draw(context); });
}

Rect Layer::frame() const {
  return transformToSuperlayer().apply(bounds_);
}

void Layer::setFrame(const Rect& r) {
  const Rect s = r.standardized();
  willChange("bounds");
  willChange("position");
  bounds_.size = s.size;
  position_ = {s.origin.x + anchorPoint_.x * s.size.width, s.origin.y + anchorPoint_.y * s.size.height};
}

void Layer::addSublayer(const std::shared_ptr<Layer>& layer) {
  insertSublayer(layer, sublayers_.size());
}

void Layer::insertSublayer(const std::shared_ptr<Layer>& layer, std::size_t index) {
  if (!layer || layer.get() == this) {
    return;
  }
  const std::shared_ptr<Layer> keep = layer;
  if (auto old = layer->superlayer()) {
    auto& v = old->sublayers_;
    const auto it = std::find(v.begin(), v.end(), layer);
    if (it != v.end()) {
      if (old.get() == this && static_cast<std::size_t>(it - v.begin()) < index) {
        --index;
      }
      v.erase(it);
    }
  }
  index = std::min(index, sublayers_.size());
  sublayers_.insert(sublayers_.begin() + static_cast<std::ptrdiff_t>(index), keep);
  keep->superlayer_ = weak_from_this();
}

void Layer::insertSublayerBelow(const std::shared_ptr<Layer>& layer, const Layer* sibling) {
  const auto it = std::find_if(sublayers_.begin(), sublayers_.end(), [&](const auto& l) { return l.get() == sibling; });
  insertSublayer(layer, it == sublayers_.end() ? 0 : static_cast<std::size_t>(it - sublayers_.begin()));
}

void Layer::insertSublayerAbove(const std::shared_ptr<Layer>& layer, const Layer* sibling) {
  const auto it = std::find_if(sublayers_.begin(), sublayers_.end(), [&](const auto& l) { return l.get() == sibling; });
  insertSublayer(layer,
                 it == sublayers_.end() ? sublayers_.size() : static_cast<std::size_t>(it - sublayers_.begin()) + 1);
}

void Layer::removeFromSuperlayer() {
  if (auto parent = superlayer()) {
    auto& v = parent->sublayers_;
    v.erase(std::remove_if(v.begin(), v.end(), [&](const auto& l) { return l.get() == this; }), v.end());
  }
  superlayer_.reset();
}

} // namespace ui
