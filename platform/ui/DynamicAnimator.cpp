#include "platform/ui/DynamicAnimator.h"

#include "platform/foundation/Timer.h"
#include "platform/ui/View.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

constexpr Float kRestSpeed = 1e-3; // points per second
constexpr Float kSnapDistance = 0.5;
constexpr Float kSnapSpeed = 5;

Float length(Point p) {
  return std::hypot(p.x, p.y);
}

/// Mass of an item: its area at density 1, with 100 × 100 points weighing 1.
Float massOf(const View& item) {
  const Size s = item.bounds().size;
  return std::max<Float>(std::abs(s.width * s.height), 1) / 10000;
}

Point toReference(const View& item, const View* reference) {
  const auto superview = item.superviewPointer();
  return superview && reference && superview != reference ? superview->convertPoint(item.center(), reference)
                                                          : item.center();
}

Point fromReference(const View& item, const View* reference, Point p) {
  const auto superview = item.superviewPointer();
  return superview && reference && superview != reference ? superview->convertPointFrom(p, reference) : p;
}

} // namespace

// ---- snap ----

SnapBehavior::SnapBehavior(std::shared_ptr<View> item, Point point)
    : DynamicBehavior({std::move(item)}), snapPoint(point) {}

void SnapBehavior::applyForces(const View&, Point position, Point& velocity, double dt) {
  // A damped spring whose envelope has all but gone after the settling duration at damping 0.5.
  const Float zeta = std::clamp<Float>(damping, 0.05, 1);
  const Float omega = 2 * M_PI / (kSettlingDuration * 0.7);
  const Point a{-omega * omega * (position.x - snapPoint.x) - 2 * zeta * omega * velocity.x,
                -omega * omega * (position.y - snapPoint.y) - 2 * zeta * omega * velocity.y};
  velocity.x += a.x * dt;
  velocity.y += a.y * dt;
}

bool SnapBehavior::afterStep(const View&, Point& position, Point& velocity) {
  if (length({position.x - snapPoint.x, position.y - snapPoint.y}) < kSnapDistance && length(velocity) < kSnapSpeed) {
    position = snapPoint;
    velocity = {};
    return false;
  }
  return true;
}

// ---- push ----

PushBehavior::PushBehavior(std::vector<std::shared_ptr<View>> items, Mode mode)
    : DynamicBehavior(std::move(items)), mode_(mode) {}

Float PushBehavior::magnitude() const {
  return length(direction_);
}

Float PushBehavior::angle() const {
  return std::atan2(direction_.y, direction_.x);
}

void PushBehavior::setMagnitude(Float magnitude) {
  const Float a = angle();
  direction_ = {magnitude * std::cos(a), magnitude * std::sin(a)};
}

void PushBehavior::setAngle(Float radians) {
  const Float m = magnitude();
  direction_ = {m * std::cos(radians), m * std::sin(radians)};
}

void PushBehavior::applyForces(const View& item, Point, Point& velocity, double dt) {
  if (!active) {
    return;
  }
  const Float scale = 100 / massOf(item) * (mode_ == Mode::continuous ? dt : 1);
  velocity.x += direction_.x * scale;
  velocity.y += direction_.y * scale;
}

bool PushBehavior::endStep() {
  if (mode_ == Mode::instantaneous) {
    active = false;
  }
  return active;
}

// ---- animator ----

DynamicAnimator::DynamicAnimator(const std::shared_ptr<View>& referenceView) : reference_(referenceView) {}

DynamicAnimator::~DynamicAnimator() {
  if (timer_) {
    timer_->invalidate();
  }
  for (const auto& b : behaviors_) {
    b->animator_ = nullptr;
  }
}

void DynamicAnimator::addBehavior(const std::shared_ptr<DynamicBehavior>& behavior) {
  if (!behavior || behavior->animator_) {
    return;
  }
  behavior->animator_ = this;
  behaviors_.push_back(behavior);
  resume();
}

void DynamicAnimator::removeBehavior(const DynamicBehavior* behavior) {
  auto it = std::find_if(behaviors_.begin(), behaviors_.end(), [&](const auto& b) { return b.get() == behavior; });
  if (it == behaviors_.end()) {
    return;
  }
  (*it)->animator_ = nullptr;
  behaviors_.erase(it);
  // Items no behaviour moves any more stop where they are.
  std::erase_if(states_, [&](const ItemState& s) {
    auto v = s.view.lock();
    return !v || std::none_of(behaviors_.begin(), behaviors_.end(), [&](const auto& b) {
      return std::find(b->items().begin(), b->items().end(), v) != b->items().end();
    });
  });
  if (behaviors_.empty()) {
    pause();
  }
}

void DynamicAnimator::removeAllBehaviors() {
  for (const auto& b : behaviors_) {
    b->animator_ = nullptr;
  }
  behaviors_.clear();
  states_.clear();
  pause();
}

Point DynamicAnimator::linearVelocity(const View& item) const {
  for (const auto& s : states_) {
    if (s.view.lock().get() == &item) {
      return s.velocity;
    }
  }
  return {};
}

DynamicAnimator::ItemState& DynamicAnimator::state(const std::shared_ptr<View>& view) {
  for (auto& s : states_) {
    if (s.view.lock() == view) {
      return s;
    }
  }
  states_.push_back({view, {}});
  return states_.back();
}

void DynamicAnimator::resume() {
  if (timer_ || behaviors_.empty()) {
    return;
  }
  elapsed_ = 0;
  if (auto d = delegate.lock()) {
    d->dynamicAnimatorWillResume(*this);
  }
  timer_ = foundation::Timer::scheduledTimer(kStepInterval, true, [this](foundation::Timer&) { step(); });
}

void DynamicAnimator::pause() {
  if (!timer_) {
    return;
  }
  timer_->invalidate();
  timer_ = nullptr;
  if (auto d = delegate.lock()) {
    d->dynamicAnimatorDidPause(*this);
  }
}

void DynamicAnimator::step() {
  auto keepAlive = weak_from_this().lock(); // an action may release the animator's owner
  const auto reference = reference_.lock();
  const double dt = kStepInterval;
  elapsed_ += dt;

  const auto behaviors = behaviors_;
  std::vector<std::shared_ptr<View>> items;
  for (const auto& b : behaviors) {
    for (const auto& item : b->items()) {
      if (std::find(items.begin(), items.end(), item) == items.end()) {
        items.push_back(item);
      }
    }
  }
  bool moving = false;
  for (const auto& item : items) {
    const auto acting = [&](const DynamicBehavior& b) {
      return std::find(b.items().begin(), b.items().end(), item) != b.items().end();
    };
    Point& velocity = state(item).velocity;
    Point position = toReference(*item, reference.get());
    for (const auto& b : behaviors) {
      if (acting(*b)) {
        b->applyForces(*item, position, velocity, dt);
      }
    }
    position.x += velocity.x * dt;
    position.y += velocity.y * dt;
    bool wantsSteps = false;
    for (const auto& b : behaviors) {
      if (acting(*b)) {
        wantsSteps = b->afterStep(*item, position, velocity) || wantsSteps;
      }
    }
    if (reference) {
      const Size size = item->bounds().size;
      const Rect frame(position.x - size.width / 2, position.y - size.height / 2, size.width, size.height);
      if (!frame.intersects(reference->bounds())) {
        velocity = {};
      }
    }
    item->setCenter(fromReference(*item, reference.get(), position));
    moving = moving || wantsSteps || length(velocity) > kRestSpeed;
  }
  for (const auto& b : behaviors) {
    moving = b->endStep() || moving;
  }
  for (const auto& b : behaviors) {
    if (b->animator_ != this) {
      continue; // removed by an earlier action
    }
    if (auto action = b->action) {
      action();
    }
  }
  if (!moving && timer_) {
    pause();
  }
}

} // namespace ui
