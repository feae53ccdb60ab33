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

ProgressView::ProgressView(ProgressViewStyle)
    : track_(std::make_shared<View>()), fill_(std::make_shared<View>()) {}

void ProgressView::attachParts() {
  if (weak_from_this().expired()) {
    return; // still being made: the parts join at the first layout
  }
  if (track_->superviewPointer() != this) {
    addSubview(track_);
  }
  if (fill_->superviewPointer() != this) {
    addSubview(fill_);
  }
}

void ProgressView::didMoveToSuperview() {
  attachParts();
}

void ProgressView::placeFill() {
  const Rect b = bounds();
  fill_->setFrame(Rect(0, 0, b.width() * progress_, b.height()));
}

void ProgressView::layoutSubviews() {
  attachParts();
  const Rect b = bounds();
  track_->setFrame(Rect(0, 0, b.width(), b.height()));
  track_->setBackgroundColor(trackTintColor.value_or(Color::white(0.9)));
  fill_->setBackgroundColor(progressTintColor.value_or(tintColor()));
  placeFill();
}

void ProgressView::setProgress(float progress, bool animated) {
  progress_ = std::clamp(progress, 0.0f, 1.0f);
  if (animated) {
    animate(0.25, [this] { placeFill(); });
  } else {
    placeFill();
  }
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
