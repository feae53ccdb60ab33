#include "platform/ui/ViewPropertyAnimator.h"

#include "platform/foundation/RunLoop.h"
#include "platform/foundation/Timer.h"
#include "platform/ui/Layer.h"
#include "platform/ui/internal/AnimationRuntime.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace ui {

struct ViewPropertyAnimator::Timeline {
  double duration = 0;
  std::optional<MediaTimingFunction> curve;
  std::optional<SpringAnimation> spring;
  Float anchorFraction = 0;
  double anchorTime = 0;
  bool running = false;

  Float fraction() const {
    if (!running) {
      return anchorFraction;
    }
    if (duration <= 0) {
      return currentMediaTime() >= anchorTime ? 1 : anchorFraction;
    }
    return std::clamp<Float>(anchorFraction + (currentMediaTime() - anchorTime) / duration, anchorFraction, 1);
  }
  Float eased(Float f) const {
    if (spring) {
      return f >= 1 ? 1 : spring->springPosition(f * duration);
    }
    return curve ? curve->evaluate(f) : f;
  }
};

struct ViewPropertyAnimator::Track {
  std::shared_ptr<Layer> layer;
  std::string keyPath;
  AnimationValue from;
  AnimationValue to;
  /// Eased progress when the change was added (0 for blocks run at the start).
  Float startProgress = 0;
};

namespace {

/// Shows a track at the animator's progress; lasts until the animator removes it.
class ScrubAnimation : public PropertyAnimation {
public:
  std::shared_ptr<const void> owner;
  std::function<Float()> progress;
  AnimationValue from;
  AnimationValue to;
  Float startProgress = 0;

  std::shared_ptr<Animation> copy() const override { return std::make_shared<ScrubAnimation>(*this); }
  std::optional<AnimationValue> valueAt(Float, const AnimationValue& current) const override {
    const Float p = progress();
    const Float local = startProgress >= 1 ? 1 : (p - startProgress) / (1 - startProgress);
    BasicAnimation b;
    b.fromValue = from;
    b.toValue = to;
    return b.valueAt(local, current);
  }
};

constexpr double kForever = 1e9;

MediaTimingFunction curveFromOptions(AnimationOptions options) {
  switch ((options & static_cast<AnimationOptions>(3u << 16)) >> 16) {
  case 1:
    return MediaTimingFunction::easeIn();
  case 2:
    return MediaTimingFunction::easeOut();
  case 3:
    return MediaTimingFunction::linear();
  default:
    return MediaTimingFunction::easeInEaseOut();
  }
}

} // namespace

ViewPropertyAnimator::ViewPropertyAnimator(double duration, std::optional<MediaTimingFunction> curve,
                                           std::optional<double> damping)
    : duration_(std::max(0.0, duration)), timeline_(std::make_shared<Timeline>()) {
  timeline_->duration = duration_;
  timeline_->curve = curve;
  if (damping) {
    // The same spring as the view spring animations: its envelope falls to 0.1 % at the duration.
    SpringAnimation s;
    const double zeta = std::max(0.01, *damping);
    const double decay = zeta < 1 ? zeta : zeta - std::sqrt(zeta * zeta - 1);
    const double omega = std::log(1000.0) / (std::max(decay, 1e-3) * std::max(duration_, 1e-3));
    s.mass = 1;
    s.stiffness = omega * omega;
    s.damping = 2 * zeta * omega;
    timeline_->spring = s;
  }
}

ViewPropertyAnimator::~ViewPropertyAnimator() {
  if (endTimer_) {
    endTimer_->invalidate();
  }
}

std::shared_ptr<ViewPropertyAnimator> ViewPropertyAnimator::make(double duration, AnimationOptions curve,
                                                                 std::function<void()> animations) {
  return make(duration, curveFromOptions(curve), std::move(animations));
}

std::shared_ptr<ViewPropertyAnimator> ViewPropertyAnimator::make(double duration, const MediaTimingFunction& curve,
                                                                 std::function<void()> animations) {
  std::shared_ptr<ViewPropertyAnimator> a(new ViewPropertyAnimator(duration, curve, std::nullopt));
  a->addAnimations(std::move(animations));
  return a;
}

std::shared_ptr<ViewPropertyAnimator> ViewPropertyAnimator::makeWithDamping(double duration, double dampingRatio,
                                                                            std::function<void()> animations) {
  std::shared_ptr<ViewPropertyAnimator> a(new ViewPropertyAnimator(duration, std::nullopt, dampingRatio));
  a->addAnimations(std::move(animations));
  return a;
}

std::shared_ptr<ViewPropertyAnimator>
ViewPropertyAnimator::runningPropertyAnimator(double duration, double delay, AnimationOptions options,
                                              std::function<void()> animations,
                                              std::function<void(ViewAnimatingPosition)> completion) {
  auto a = make(duration, options, std::move(animations));
  a->addCompletion(std::move(completion));
  a->startAnimation(delay);
  return a;
}

Float ViewPropertyAnimator::fractionComplete() const {
  return timeline_->fraction();
}

void ViewPropertyAnimator::setFractionComplete(Float fraction) {
  if (running_ || state_ == ViewAnimatingState::stopped) {
    return;
  }
  if (state_ == ViewAnimatingState::inactive) {
    activate();
  }
  timeline_->anchorFraction = std::clamp<Float>(fraction, 0, 1);
}

void ViewPropertyAnimator::addAnimations(std::function<void()> animations) {
  if (!animations) {
    return;
  }
  if (state_ == ViewAnimatingState::active) {
    runBlock(animations);
  } else if (state_ == ViewAnimatingState::inactive) {
    pendingBlocks_.push_back(std::move(animations));
  }
}

void ViewPropertyAnimator::addCompletion(std::function<void(ViewAnimatingPosition)> completion) {
  if (completion) {
    completions_.push_back(std::move(completion));
  }
}

void ViewPropertyAnimator::activate() {
  state_ = ViewAnimatingState::active;
  timeline_->anchorFraction = 0;
  for (const auto& block : std::exchange(pendingBlocks_, {})) {
    runBlock(block);
  }
}

void ViewPropertyAnimator::runBlock(const std::function<void()>& block) {
  const Float start = timeline_->eased(timeline_->fraction());
  std::weak_ptr<Timeline> weakTimeline = timeline_;
  for (auto& change : detail::captureChanges(block)) {
    auto track = std::make_shared<Track>(Track{change.layer, change.keyPath, change.from, change.to, start});
    auto animation = std::make_shared<ScrubAnimation>();
    animation->keyPath = track->keyPath;
    animation->duration = kForever;
    animation->owner = timeline_;
    animation->progress = [weakTimeline] {
      auto t = weakTimeline.lock();
      return t ? t->eased(t->fraction()) : Float(1);
    };
    animation->from = track->from;
    animation->to = track->to;
    animation->startProgress = start;
    track->layer->addAnimation(animation, track->keyPath);
    tracks_.push_back(std::move(track));
  }
}

void ViewPropertyAnimator::startAnimation() {
  startAnimation(0);
}

void ViewPropertyAnimator::startAnimation(double delay) {
  if (state_ == ViewAnimatingState::stopped || running_) {
    return;
  }
  if (state_ == ViewAnimatingState::inactive) {
    activate();
  }
  running_ = true;
  selfWhileRunning_ = shared_from_this();
  if (Animations::completesImmediately()) {
    timeline_->anchorFraction = 1;
    std::weak_ptr<ViewPropertyAnimator> weak = weak_from_this();
    foundation::RunLoop::main().perform([weak] {
      if (auto self = weak.lock(); self && self->running_) {
        self->complete(ViewAnimatingPosition::end);
      }
    });
    return;
  }
  timeline_->anchorTime = currentMediaTime() + std::max(0.0, delay);
  timeline_->running = true;
  scheduleEnd();
}

void ViewPropertyAnimator::scheduleEnd() {
  const double remaining =
      std::max(0.0, timeline_->anchorTime - currentMediaTime()) + (1 - timeline_->anchorFraction) * duration_;
  std::weak_ptr<ViewPropertyAnimator> weak = weak_from_this();
  endTimer_ = foundation::Timer::scheduledTimer(remaining, false, [weak](foundation::Timer&) {
    if (auto self = weak.lock(); self && self->running_) {
      self->complete(ViewAnimatingPosition::end);
    }
  });
}

void ViewPropertyAnimator::pauseAnimation() {
  if (state_ == ViewAnimatingState::stopped) {
    return;
  }
  if (state_ == ViewAnimatingState::inactive) {
    activate();
    return;
  }
  if (!running_) {
    return;
  }
  auto keep = shared_from_this();
  timeline_->anchorFraction = timeline_->fraction();
  timeline_->running = false;
  running_ = false;
  if (endTimer_) {
    endTimer_->invalidate();
    endTimer_ = nullptr;
  }
  selfWhileRunning_ = nullptr;
}

void ViewPropertyAnimator::removeTracks(bool keepShownValues) {
  for (const auto& t : tracks_) {
    auto shown = t->layer->animation(t->keyPath);
    const auto* ours = dynamic_cast<const ScrubAnimation*>(shown.get());
    if (!ours || ours->owner != timeline_) {
      continue; // replaced by another animation meanwhile
    }
    if (keepShownValues) {
      if (auto value = t->layer->presentation()->valueForKeyPath(t->keyPath)) {
        t->layer->removeAnimation(t->keyPath);
        t->layer->setValueForKeyPath(t->keyPath, *value);
        continue;
      }
    }
    t->layer->removeAnimation(t->keyPath);
  }
}

void ViewPropertyAnimator::stopAnimation(bool withoutFinishing) {
  if (state_ != ViewAnimatingState::active) {
    return;
  }
  auto keep = shared_from_this();
  removeTracks(true);
  timeline_->anchorFraction = timeline_->fraction();
  timeline_->running = false;
  running_ = false;
  if (endTimer_) {
    endTimer_->invalidate();
    endTimer_ = nullptr;
  }
  selfWhileRunning_ = nullptr;
  if (withoutFinishing) {
    state_ = ViewAnimatingState::inactive;
    tracks_.clear();
    completions_.clear();
  } else {
    state_ = ViewAnimatingState::stopped;
  }
}

void ViewPropertyAnimator::finishAnimation(ViewAnimatingPosition position) {
  if (state_ != ViewAnimatingState::stopped) {
    return;
  }
  for (const auto& t : tracks_) {
    if (position == ViewAnimatingPosition::end) {
      t->layer->setValueForKeyPath(t->keyPath, t->to);
    } else if (position == ViewAnimatingPosition::start) {
      t->layer->setValueForKeyPath(t->keyPath, t->from);
    }
  }
  complete(position);
}

void ViewPropertyAnimator::complete(ViewAnimatingPosition position) {
  auto keep = shared_from_this();
  removeTracks(false);
  if (endTimer_) {
    endTimer_->invalidate();
    endTimer_ = nullptr;
  }
  timeline_->anchorFraction = position == ViewAnimatingPosition::end     ? 1
                              : position == ViewAnimatingPosition::start ? 0
                                                                         : timeline_->fraction();
  timeline_->running = false;
  running_ = false;
  state_ = ViewAnimatingState::inactive;
  tracks_.clear();
  selfWhileRunning_ = nullptr;
  for (const auto& c : std::exchange(completions_, {})) {
    c(position);
  }
}

} // namespace ui
