// Layers' key paths, running animations and presentation copies.
#include "platform/foundation/RunLoop.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Layer.h"
#include "platform/ui/internal/AnimationMath.h"
#include "platform/ui/internal/AnimationRuntime.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace ui {

using foundation::Clock;
using foundation::Nanos;
using foundation::RunLoop;

// ---- key paths ----

namespace {

template <class T>
const T* as(const AnimationValue& v) {
  return std::get_if<T>(&v);
}

std::optional<AnimationValue> colorValue(const std::optional<Color>& c) {
  return AnimationValue(c ? c->cgColor() : Color::clear());
}

std::optional<AnimationValue> transformPart(const Transform3D& t, std::string_view sub) {
  if (sub.empty()) {
    return AnimationValue(t);
  }
  const auto d = detail::decompose(t);
  if (!d) {
    return std::nullopt;
  }
  if (sub == "rotation.z" || sub == "rotation") {
    return AnimationValue(d->rotation);
  }
  if (sub == "scale" || sub == "scale.x") {
    return AnimationValue(d->sx);
  }
  if (sub == "scale.y") {
    return AnimationValue(d->sy);
  }
  if (sub == "scale.z") {
    return AnimationValue(d->sz);
  }
  if (sub == "translation.x") {
    return AnimationValue(d->tx);
  }
  if (sub == "translation.y") {
    return AnimationValue(d->ty);
  }
  if (sub == "translation.z") {
    return AnimationValue(d->tz);
  }
  if (sub == "translation") {
    return AnimationValue(Size{d->tx, d->ty});
  }
  return std::nullopt;
}

std::optional<Transform3D> withTransformPart(const Transform3D& t, std::string_view sub, const AnimationValue& v) {
  if (sub.empty()) {
    if (const auto* m = as<Transform3D>(v)) {
      return *m;
    }
    return std::nullopt;
  }
  auto d = detail::decompose(t);
  if (!d) {
    return std::nullopt;
  }
  if (sub == "translation") {
    const auto* s = as<Size>(v);
    if (!s) {
      return std::nullopt;
    }
    d->tx = s->width;
    d->ty = s->height;
    return detail::compose(*d);
  }
  const auto* f = as<Float>(v);
  if (!f) {
    return std::nullopt;
  }
  if (sub == "rotation.z" || sub == "rotation") {
    d->rotation = *f;
  } else if (sub == "scale") {
    d->sx = d->sy = d->sz = *f;
  } else if (sub == "scale.x") {
    d->sx = *f;
  } else if (sub == "scale.y") {
    d->sy = *f;
  } else if (sub == "scale.z") {
    d->sz = *f;
  } else if (sub == "translation.x") {
    d->tx = *f;
  } else if (sub == "translation.y") {
    d->ty = *f;
  } else if (sub == "translation.z") {
    d->tz = *f;
  } else {
    return std::nullopt;
  }
  return detail::compose(*d);
}

bool setFloat(const AnimationValue& v, Float& out) {
  if (const auto* f = as<Float>(v)) {
    out = *f;
    return true;
  }
  return false;
}

bool setFloat(const AnimationValue& v, float& out) {
  if (const auto* f = as<Float>(v)) {
    out = static_cast<float>(*f);
    return true;
  }
  return false;
}

bool setColor(const AnimationValue& v, std::optional<Color>& out) {
  if (const auto* c = as<Color>(v)) {
    out = *c;
    return true;
  }
  return false;
}

} // namespace

std::optional<AnimationValue> Layer::valueForKeyPath(std::string_view k) const {
  if (k == "position") {
    return AnimationValue(position_);
  }
  if (k == "position.x") {
    return AnimationValue(position_.x);
  }
  if (k == "position.y") {
    return AnimationValue(position_.y);
  }
  if (k == "bounds") {
    return AnimationValue(bounds_);
  }
  if (k == "bounds.origin") {
    return AnimationValue(bounds_.origin);
  }
  if (k == "bounds.size") {
    return AnimationValue(bounds_.size);
  }
  if (k == "bounds.size.width") {
    return AnimationValue(bounds_.size.width);
  }
  if (k == "bounds.size.height") {
    return AnimationValue(bounds_.size.height);
  }
  if (k == "anchorPoint") {
    return AnimationValue(anchorPoint_);
  }
  if (k == "transform" || k.starts_with("transform.")) {
    return transformPart(transform_, k.size() > 9 ? k.substr(10) : std::string_view());
  }
  if (k == "opacity") {
    return AnimationValue(Float(opacity));
  }
  if (k == "backgroundColor") {
    return colorValue(backgroundColor);
  }
  if (k == "cornerRadius") {
    return AnimationValue(cornerRadius);
  }
  if (k == "borderWidth") {
    return AnimationValue(borderWidth);
  }
  if (k == "borderColor") {
    return AnimationValue(borderColor.cgColor());
  }
  if (k == "shadowColor") {
    return colorValue(shadowColor);
  }
  if (k == "shadowOpacity") {
    return AnimationValue(Float(shadowOpacity));
  }
  if (k == "shadowOffset") {
    return AnimationValue(shadowOffset);
  }
  if (k == "shadowRadius") {
    return AnimationValue(shadowRadius);
  }
  if (k == "shadowPath") {
    return AnimationValue(shadowPath.value_or(BezierPath()));
  }
  return std::nullopt;
}

bool Layer::setValueForKeyPath(std::string_view k, const AnimationValue& v) {
  if (k == "position") {
    if (const auto* p = as<Point>(v)) {
      setPosition(*p);
      return true;
    }
    return false;
  }
  if (k == "position.x" || k == "position.y") {
    Point p = position_;
    if (!setFloat(v, k == "position.x" ? p.x : p.y)) {
      return false;
    }
    setPosition(p);
    return true;
  }
  if (k == "bounds") {
    if (const auto* r = as<Rect>(v)) {
      setBounds(*r);
      return true;
    }
    return false;
  }
  if (k == "bounds.origin" || k == "bounds.size" || k == "bounds.size.width" || k == "bounds.size.height") {
    Rect r = bounds_;
    bool ok = false;
    if (k == "bounds.origin") {
      if (const auto* p = as<Point>(v)) {
        r.origin = *p, ok = true;
      }
    } else if (k == "bounds.size") {
      if (const auto* s = as<Size>(v)) {
        r.size = *s, ok = true;
      }
    } else {
      ok = setFloat(v, k == "bounds.size.width" ? r.size.width : r.size.height);
    }
    if (ok) {
      setBounds(r);
    }
    return ok;
  }
  if (k == "anchorPoint") {
    if (const auto* p = as<Point>(v)) {
      setAnchorPoint(*p);
      return true;
    }
    return false;
  }
  if (k == "transform" || k.starts_with("transform.")) {
    const auto t = withTransformPart(transform_, k.size() > 9 ? k.substr(10) : std::string_view(), v);
    if (t) {
      setTransform(*t);
    }
    return t.has_value();
  }
  if (k == "opacity") {
    return setFloat(v, opacity);
  }
  if (k == "backgroundColor") {
    return setColor(v, backgroundColor);
  }
  if (k == "cornerRadius") {
    return setFloat(v, cornerRadius);
  }
  if (k == "borderWidth") {
    return setFloat(v, borderWidth);
  }
  if (k == "borderColor") {
    if (const auto* c = as<Color>(v)) {
      borderColor = *c;
      return true;
    }
    return false;
  }
  if (k == "shadowColor") {
    return setColor(v, shadowColor);
  }
  if (k == "shadowOpacity") {
    return setFloat(v, shadowOpacity);
  }
  if (k == "shadowOffset") {
    if (const auto* s = as<Size>(v)) {
      shadowOffset = *s;
      return true;
    }
    return false;
  }
  if (k == "shadowRadius") {
    return setFloat(v, shadowRadius);
  }
  if (k == "shadowPath") {
    if (const auto* p = as<BezierPath>(v)) {
      shadowPath = *p;
      return true;
    }
    return false;
  }
  return false;
}

std::optional<AnimationValue> GradientLayer::valueForKeyPath(std::string_view k) const {
  if (k == "colors") {
    std::vector<Color> resolved;
    for (const auto& c : colors) {
      resolved.push_back(c.cgColor());
    }
    return AnimationValue(resolved);
  }
  if (k == "locations") {
    return AnimationValue(locations);
  }
  if (k == "startPoint") {
    return AnimationValue(startPoint);
  }
  if (k == "endPoint") {
    return AnimationValue(endPoint);
  }
  return Layer::valueForKeyPath(k);
}

bool GradientLayer::setValueForKeyPath(std::string_view k, const AnimationValue& v) {
  if (k == "colors") {
    if (const auto* c = as<std::vector<Color>>(v)) {
      colors = *c;
      return true;
    }
    return false;
  }
  if (k == "locations") {
    if (const auto* l = as<std::vector<Float>>(v)) {
      locations = *l;
      return true;
    }
    return false;
  }
  if (k == "startPoint" || k == "endPoint") {
    if (const auto* p = as<Point>(v)) {
      (k == "startPoint" ? startPoint : endPoint) = *p;
      return true;
    }
    return false;
  }
  return Layer::setValueForKeyPath(k, v);
}

std::optional<AnimationValue> ShapeLayer::valueForKeyPath(std::string_view k) const {
  if (k == "path") {
    return AnimationValue(path.value_or(BezierPath()));
  }
  if (k == "fillColor") {
    return colorValue(fillColor);
  }
  if (k == "strokeColor") {
    return colorValue(strokeColor);
  }
  if (k == "lineWidth") {
    return AnimationValue(lineWidth);
  }
  if (k == "strokeStart") {
    return AnimationValue(strokeStart);
  }
  if (k == "strokeEnd") {
    return AnimationValue(strokeEnd);
  }
  if (k == "lineDashPhase") {
    return AnimationValue(lineDashPhase);
  }
  if (k == "miterLimit") {
    return AnimationValue(miterLimit);
  }
  return Layer::valueForKeyPath(k);
}

bool ShapeLayer::setValueForKeyPath(std::string_view k, const AnimationValue& v) {
  if (k == "path") {
    if (const auto* p = as<BezierPath>(v)) {
      path = *p;
      return true;
    }
    return false;
  }
  if (k == "fillColor") {
    return setColor(v, fillColor);
  }
  if (k == "strokeColor") {
    return setColor(v, strokeColor);
  }
  if (k == "lineWidth") {
    return setFloat(v, lineWidth);
  }
  if (k == "strokeStart") {
    return setFloat(v, strokeStart);
  }
  if (k == "strokeEnd") {
    return setFloat(v, strokeEnd);
  }
  if (k == "miterLimit") {
    return setFloat(v, miterLimit);
  }
  if (k == "lineDashPhase") {
    return setFloat(v, lineDashPhase);
  }
  return Layer::setValueForKeyPath(k, v);
}

// ---- copies ----

std::shared_ptr<Layer> Layer::copyProperties() const {
  return std::shared_ptr<Layer>(new Layer(*this));
}

std::shared_ptr<Layer> GradientLayer::copyProperties() const {
  return std::shared_ptr<Layer>(new GradientLayer(*this));
}

std::shared_ptr<Layer> ShapeLayer::copyProperties() const {
  return std::shared_ptr<Layer>(new ShapeLayer(*this));
}

// ---- running animations ----

namespace {

struct AnimationRecord {
  std::string key;
  std::shared_ptr<Animation> animation;
  Nanos begin{0};
  TimeInterval duration = 0;
  TimeInterval active = 0;
  bool immediate = false;
  bool stopped = false;
  Clock::TaskId task = 0;
  std::vector<std::shared_ptr<detail::CompletionGroup>> groups;
};

/// Delivers the end of an animation: delegate first, then the groups it belongs to.
void deliverStop(const std::shared_ptr<AnimationRecord>& r, bool finished) {
  if (r->animation->delegate) {
    r->animation->delegate->animationDidStop(*r->animation, finished);
  }
  for (const auto& g : r->groups) {
    g->release(finished);
  }
  r->groups.clear();
}

/// Linear progress of one pass (0...1) at `local` seconds after the begin time.
Float passProgress(const Animation& a, TimeInterval d, TimeInterval local) {
  if (d <= 0) {
    return 1;
  }
  const TimeInterval cycle = a.autoreverses ? 2 * d : d;
  const TimeInterval pos = std::fmod(local, cycle);
  return pos <= d ? pos / d : (cycle - pos) / d;
}

/// Eased progress of one pass at `local` seconds after the begin time, or none when the animation has no effect then.
std::optional<Float> progressAt(const Animation& a, TimeInterval duration, TimeInterval active, TimeInterval local) {
  const bool fillsBackwards = a.fillMode == FillMode::backwards || a.fillMode == FillMode::both;
  const bool fillsForwards = a.fillMode == FillMode::forwards || a.fillMode == FillMode::both;
  Float p;
  if (local < 0) {
    if (!fillsBackwards) {
      return std::nullopt;
    }
    p = 0;
  } else if (local >= active) {
    if (!fillsForwards) {
      return std::nullopt;
    }
    // Where the last pass stopped: the end, or the start again after an autoreversed pass.
    const TimeInterval cycle = a.autoreverses ? 2 * duration : duration;
    const TimeInterval passes = cycle > 0 ? active / cycle : 1;
    if (std::abs(passes - std::round(passes)) < 1e-9) {
      p = a.autoreverses ? 0 : 1;
    } else {
      p = passProgress(a, duration, active);
    }
  } else {
    p = passProgress(a, duration, local);
  }
  if (a.timingFunction) {
    p = a.timingFunction->evaluate(p);
  }
  return p;
}

/// Eased progress of a running animation at `now`.
std::optional<Float> progressAt(const AnimationRecord& r, Nanos now) {
  const TimeInterval local = r.immediate ? r.active : foundation::toSeconds(now - r.begin);
  return progressAt(*r.animation, r.duration, r.active, local);
}

/// Seconds of one pass: the animation's own, a spring's settling time, or the transaction's.
TimeInterval resolvedDuration(const Animation& a) {
  if (a.duration > 0) {
    return a.duration;
  }
  if (const auto* spring = dynamic_cast<const SpringAnimation*>(&a)) {
    return spring->settlingDuration();
  }
  return detail::defaultAnimationDuration();
}

/// Fills in what a running copy leaves to the transaction: the timing function of a basic animation, and the
/// durations and timing of a group's children (which have no record of their own to hold them).
void resolveDefaults(Animation& a) {
  const bool keepsOwnCurve = dynamic_cast<const KeyframeAnimation*>(&a) || dynamic_cast<const SpringAnimation*>(&a);
  auto* group = dynamic_cast<AnimationGroup*>(&a);
  if (!a.timingFunction && !keepsOwnCurve && !group) {
    a.timingFunction = detail::defaultTimingFunction();
  }
  if (!group) {
    return;
  }
  std::erase(group->animations, nullptr);
  for (const auto& child : group->animations) {
    child->duration = resolvedDuration(*child);
    resolveDefaults(*child);
  }
}

/// Writes the value of `animation` at eased pass progress `progress` into the presentation copy `layer`.
void applyAnimation(Layer& layer, const Animation& animation, Float progress, TimeInterval duration) {
  if (const auto* group = dynamic_cast<const AnimationGroup*>(&animation)) {
    // The children's clock runs within the group's pass, so it never passes the group's duration.
    const TimeInterval groupTime = progress * duration;
    for (const auto& child : group->animations) {
      const TimeInterval d = child->duration;
      if (const auto p = progressAt(*child, d, child->activeDuration(d), groupTime - child->beginTime)) {
        applyAnimation(layer, *child, *p, d);
      }
    }
    return;
  }
  const auto* property = dynamic_cast<const PropertyAnimation*>(&animation);
  if (!property) {
    return;
  }
  const auto current = layer.valueForKeyPath(property->keyPath);
  if (!current) {
    return;
  }
  auto value = property->valueAt(progress, *current);
  if (value && property->isAdditive) {
    value = detail::add(*current, *value);
  }
  if (value) {
    // Writes to the copy are not changes a view animation block should see.
    const int saved = std::exchange(detail::layerChangeCaptureDepth, 0);
    layer.setValueForKeyPath(property->keyPath, *value);
    detail::layerChangeCaptureDepth = saved;
  }
}

} // namespace

struct LayerAnimationState {
  std::vector<std::shared_ptr<AnimationRecord>> records;
};

namespace {

LayerAnimationState& stateOf(detail::LayerAnimationSlot& slot) {
  if (!slot.state) {
    slot.state = std::make_shared<LayerAnimationState>();
  }
  return *slot.state;
}

void stopEarly(const std::shared_ptr<AnimationRecord>& r) {
  if (r->stopped) {
    return;
  }
  r->stopped = true;
  if (r->task != 0) {
    Clock::current().cancel(r->task);
  }
  RunLoop::main().perform([r] { deliverStop(r, false); });
}

} // namespace

void Layer::addAnimation(const std::shared_ptr<Animation>& animation, const std::string& key) {
  if (!animation) {
    return;
  }
  auto r = std::make_shared<AnimationRecord>();
  r->key = key;
  r->animation = animation->copy();
  r->duration = resolvedDuration(*animation);
  resolveDefaults(*r->animation);
  const Nanos now = Clock::current().now();
  r->begin = animation->beginTime > 0 ? foundation::toNanos(animation->beginTime) : now;
  r->active = animation->activeDuration(r->duration);
  r->immediate = Animations::completesImmediately();
  r->groups = detail::activeGroups();
  for (const auto& g : r->groups) {
    g->retain();
  }

  auto& records = stateOf(animations_).records;
  // A key in use: the old animation stops unfinished.
  if (!key.empty()) {
    const auto it = std::find_if(records.begin(), records.end(), [&](const auto& x) { return x->key == key; });
    if (it != records.end()) {
      const auto old = *it;
      records.erase(it);
      stopEarly(old);
    }
  }
  records.push_back(r);

  if (r->animation->delegate) {
    RunLoop::main().perform([r] {
      if (!r->stopped && r->animation->delegate) {
        r->animation->delegate->animationDidStart(*r->animation);
      }
    });
  }
  std::weak_ptr<Layer> weakLayer = weak_from_this();
  auto finish = [r, weakLayer] {
    if (r->stopped) {
      return;
    }
    r->stopped = true;
    r->task = 0;
    if (auto layer = weakLayer.lock(); layer && r->animation->isRemovedOnCompletion && layer->animations_.state) {
      auto& v = layer->animations_.state->records;
      v.erase(std::remove(v.begin(), v.end(), r), v.end());
    }
    deliverStop(r, true);
  };
  if (r->immediate) {
    RunLoop::main().perform(std::move(finish));
  } else if (std::isfinite(r->active)) {
    const Nanos end = r->begin + foundation::toNanos(r->active);
    r->task = Clock::current().schedule(
        end, [finish = std::move(finish)]() mutable { RunLoop::main().perform(std::move(finish)); });
  }
}

std::shared_ptr<const Animation> Layer::animation(const std::string& key) const {
  if (!animations_.state) {
    return nullptr;
  }
  for (const auto& r : animations_.state->records) {
    if (r->key == key) {
      return r->animation;
    }
  }
  return nullptr;
}

std::vector<std::string> Layer::animationKeys() const {
  std::vector<std::string> keys;
  if (animations_.state) {
    for (const auto& r : animations_.state->records) {
      if (!r->key.empty()) {
        keys.push_back(r->key);
      }
    }
  }
  return keys;
}

void Layer::removeAnimation(const std::string& key) {
  if (!animations_.state) {
    return;
  }
  auto& v = animations_.state->records;
  const auto it = std::find_if(v.begin(), v.end(), [&](const auto& r) { return r->key == key; });
  if (it != v.end()) {
    const auto r = *it;
    v.erase(it);
    stopEarly(r);
  }
}

void Layer::removeAllAnimations() {
  if (!animations_.state) {
    return;
  }
  const auto records = std::move(animations_.state->records);
  animations_.state->records.clear();
  for (const auto& r : records) {
    stopEarly(r);
  }
}

std::shared_ptr<Layer> Layer::presentation() const {
  auto copy = copyProperties();
  copy->sublayers_.clear();
  copy->superlayer_.reset();
  copy->delegate_ = nullptr;
  if (!animations_.state) {
    return copy;
  }
  const Nanos now = Clock::current().now();
  for (const auto& r : animations_.state->records) {
    if (const auto p = progressAt(*r, now)) {
      applyAnimation(*copy, *r->animation, *p, r->duration);
    }
  }
  return copy;
}

} // namespace ui
