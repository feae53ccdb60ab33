#include "platform/ui/StatusViews.h"

#include "platform/ui/GraphicsContext.h"

#include <algorithm>

namespace ui {

ActivityIndicatorView::ActivityIndicatorView(ActivityIndicatorStyle style) : style_(style) {
  setHidden(true);
  const Size s = intrinsicContentSize();
  setFrame(Rect(0, 0, s.width, s.height));
}

Size ActivityIndicatorView::intrinsicContentSize() const {
  const bool large = style_ == ActivityIndicatorStyle::large || style_ == ActivityIndicatorStyle::whiteLarge;
  return large ? Size{37, 37} : Size{20, 20};
}

void ActivityIndicatorView::startAnimating() {
  animating_ = true;
  setHidden(false);
}

void ActivityIndicatorView::stopAnimating() {
  animating_ = false;
  if (hidesWhenStopped_) {
    setHidden(true);
  }
}

void ActivityIndicatorView::setHidesWhenStopped(bool hides) {
  hidesWhenStopped_ = hides;
  if (hides && !animating_) {
    setHidden(true);
  }
}

ProgressView::ProgressView(ProgressViewStyle) {}

void ProgressView::setProgress(float progress, bool) {
  progress_ = std::clamp(progress, 0.0f, 1.0f);
  setNeedsDisplay();
}

void ProgressView::draw(const Rect&, GraphicsContext& context) {
  const Rect b = bounds();
  context.setFillColor(trackTintColor.value_or(Color::white(0.9)).resolvedColor(traitCollection()));
  context.fill(b);
  context.setFillColor(progressTintColor.value_or(tintColor()).resolvedColor(traitCollection()));
  context.fill(Rect(b.minX(), b.minY(), b.width() * progress_, b.height()));
}

VisualEffectView::VisualEffectView(std::optional<BlurEffect> effect)
    : effect_(effect), contentView_(std::make_shared<View>()) {
  applyFill();
}

void VisualEffectView::didMoveToSuperview() {
  if (contentView_->superviewPointer() != this) {
    addSubview(contentView_);
  }
}

void VisualEffectView::setEffect(std::optional<BlurEffect> effect) {
  effect_ = effect;
  applyFill();
}

Color VisualEffectView::fillColor() const {
  if (!effect_) {
    return Color::clear();
  }
  const bool dark = traitCollection().userInterfaceStyle == UserInterfaceStyle::dark;
  switch (effect_->style) {
  case BlurEffectStyle::extraLight:
    return Color::white(0.97, 0.8);
  case BlurEffectStyle::light:
    return Color::white(0.97, 0.6);
  case BlurEffectStyle::dark:
    return Color::white(0.11, 0.73);
  case BlurEffectStyle::regular:
  case BlurEffectStyle::prominent:
    return dark ? Color::white(0.11, 0.73) : Color::white(0.97, 0.6);
  case BlurEffectStyle::systemUltraThinMaterial:
    return dark ? Color::white(0.15, 0.3) : Color::white(0.95, 0.3);
  case BlurEffectStyle::systemThinMaterial:
    return dark ? Color::white(0.15, 0.5) : Color::white(0.95, 0.5);
  case BlurEffectStyle::systemMaterial:
  case BlurEffectStyle::systemChromeMaterial:
    return dark ? Color::white(0.15, 0.7) : Color::white(0.95, 0.7);
  case BlurEffectStyle::systemThickMaterial:
    return dark ? Color::white(0.15, 0.85) : Color::white(0.95, 0.85);
  }
  return Color::clear();
}

void VisualEffectView::applyFill() {
  layer()->backgroundColor = fillColor();
}

void VisualEffectView::traitCollectionDidChange(const std::optional<TraitCollection>&) {
  applyFill();
}

void VisualEffectView::layoutSubviews() {
  View::layoutSubviews();
  didMoveToSuperview();
  contentView_->setFrame(bounds());
}

} // namespace ui
