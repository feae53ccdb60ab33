// The slider's parts: track and thumb rectangles, the subviews that show them, images per state, touch tracking
// and animated value changes.
#include "platform/ui/Touch.h"
#include "platform/ui/ValueControls.h"
#include "platform/ui/ViewAnimation.h"

#include <algorithm>

namespace ui {

namespace {
constexpr Float kTrackHeight = 4;
constexpr Float kTrackInset = 2;
constexpr Float kThumbSide = 28;
constexpr Float kThumbTouchSlop = 10;
constexpr double kValueAnimationDuration = 0.25;
} // namespace

Slider::Slider() : Slider(Rect::zero()) {}

Slider::Slider(const Rect& frame) : Control(frame) {
  thumbView_->setBackgroundColor(Color::white());
  thumbView_->layer()->shadowOpacity = 0.25;
  thumbView_->layer()->shadowRadius = 3;
  thumbView_->layer()->shadowOffset = {0, 2};
}

void Slider::storeImage(StateImages& images, std::optional<Image> image, ControlState state) {
  if (image) {
    images.insert_or_assign(static_cast<std::uint32_t>(state), std::move(*image));
  } else {
    images.erase(static_cast<std::uint32_t>(state));
  }
}

std::optional<Image> Slider::imageFor(const StateImages& images, ControlState state) {
  if (const auto it = images.find(static_cast<std::uint32_t>(state)); it != images.end()) {
    return it->second;
  }
  return std::nullopt;
}

void Slider::setThumbImage(std::optional<Image> image, ControlState state) {
  storeImage(thumbImages_, std::move(image), state);
  setNeedsLayout();
}

std::optional<Image> Slider::thumbImage(ControlState state) const {
  return imageFor(thumbImages_, state);
}

void Slider::setMinimumTrackImage(std::optional<Image> image, ControlState state) {
  storeImage(minimumTrackImages_, std::move(image), state);
  setNeedsLayout();
}

std::optional<Image> Slider::minimumTrackImage(ControlState state) const {
  return imageFor(minimumTrackImages_, state);
}

void Slider::setMaximumTrackImage(std::optional<Image> image, ControlState state) {
  storeImage(maximumTrackImages_, std::move(image), state);
  setNeedsLayout();
}

std::optional<Image> Slider::maximumTrackImage(ControlState state) const {
  return imageFor(maximumTrackImages_, state);
}

Rect Slider::trackRect(const Rect& bounds) const {
  return Rect(bounds.minX() + kTrackInset, bounds.midY() - kTrackHeight / 2,
              std::max<Float>(0, bounds.width() - 2 * kTrackInset), kTrackHeight);
}

Rect Slider::thumbRect(const Rect&, const Rect& track, float value) const {
  const auto image = imageFor(thumbImages_, state()).or_else([&] { return imageFor(thumbImages_, ControlState::normal); });
  const Size size = image ? image->size() : Size{kThumbSide, kThumbSide};
  const float range = max_ - min_;
  const Float t = range > 0 ? std::clamp<Float>((value - min_) / range, 0, 1) : 0;
  const Float travel = std::max<Float>(0, track.width() - size.width);
  return Rect(track.minX() + t * travel, track.midY() - size.height / 2, size.width, size.height);
}

float Slider::valueAt(Float thumbCentreX) const {
  const Rect track = trackRect(bounds());
  const Rect thumb = thumbRect(bounds(), track, min_);
  const Float travel = track.width() - thumb.width();
  if (travel <= 0) {
    return value_; // no room to move: the value stays
  }
  const Float t = std::clamp<Float>((thumbCentreX - track.minX() - thumb.width() / 2) / travel, 0, 1);
  return min_ + static_cast<float>(t) * (max_ - min_);
}

void Slider::setValue(float value, bool animated) {
  value_ = std::clamp(value, min_, max_);
  if (animated && minimumTrackView_->superviewPointer() == this) {
    View::animate(kValueAnimationDuration, [this] { placeParts(); });
  } else {
    placeParts();
  }
  setNeedsDisplay();
}

void Slider::attachParts() {
  if (weak_from_this().expired() || thumbView_->superviewPointer() == this) {
    return;
  }
  // Under whatever subclasses put in the slider.
  insertSubview(thumbView_, 0);
  insertSubview(maximumTrackView_, 0);
  insertSubview(minimumTrackView_, 0);
}

void Slider::placeParts() {
  const Rect track = trackRect(bounds());
  const Rect thumb = thumbRect(bounds(), track, value_);
  const Float split = std::clamp(thumb.midX(), track.minX(), track.maxX());
  minimumTrackView_->setFrame(Rect(track.minX(), track.minY(), split - track.minX(), track.height()));
  maximumTrackView_->setFrame(Rect(split, track.minY(), track.maxX() - split, track.height()));
  thumbView_->setFrame(thumb);

  const ControlState shown = state();
  const auto pick = [&](const StateImages& images) {
    return imageFor(images, shown).or_else([&] { return imageFor(images, ControlState::normal); });
  };
  const auto minImage = pick(minimumTrackImages_);
  const auto maxImage = pick(maximumTrackImages_);
  const auto thumbImage = pick(thumbImages_);
  minimumTrackView_->setImage(minImage);
  maximumTrackView_->setImage(maxImage);
  minimumTrackView_->setBackgroundColor(minImage ? std::nullopt
                                                 : std::optional<Color>(minimumTrackTintColor.value_or(tintColor())));
  maximumTrackView_->setBackgroundColor(
      maxImage ? std::nullopt : std::optional<Color>(maximumTrackTintColor.value_or(Color::systemGray5())));
  minimumTrackView_->layer()->cornerRadius = minImage ? 0 : track.height() / 2;
  maximumTrackView_->layer()->cornerRadius = maxImage ? 0 : track.height() / 2;
  thumbView_->setImage(thumbImage);
  thumbView_->setBackgroundColor(thumbImage ? std::nullopt
                                            : std::optional<Color>(thumbTintColor.value_or(Color::white())));
  thumbView_->layer()->cornerRadius = thumbImage ? 0 : thumb.height() / 2;
  thumbView_->layer()->shadowOpacity = thumbImage ? 0 : 0.25F;
}

void Slider::layoutSubviews() {
  Control::layoutSubviews();
  attachParts();
  placeParts();
}

void Slider::stateDidChange() {
  placeParts();
}

bool Slider::beginTracking(const Touch& touch) {
  const Point p = touch.location(this);
  const Rect thumb = thumbRect(bounds(), trackRect(bounds()), value_);
  if (!thumb.insetBy(-kThumbTouchSlop, -kThumbTouchSlop).contains(p)) {
    return false;
  }
  grabOffset_ = p.x - thumb.midX();
  valueAtGrab_ = value_;
  return true;
}

bool Slider::continueTracking(const Touch& touch) {
  const float old = value_;
  setValue(valueAt(touch.location(this).x - grabOffset_));
  if (isContinuous && value_ != old) {
    sendActions(ControlEvents::valueChanged);
  }
  return true;
}

void Slider::endTracking(const Touch* touch) {
  if (touch) {
    continueTracking(*touch);
  }
  if (!isContinuous && value_ != valueAtGrab_) {
    sendActions(ControlEvents::valueChanged);
  }
}

} // namespace ui
