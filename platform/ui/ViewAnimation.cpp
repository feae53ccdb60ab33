// View block animations: property changes made inside a block become layer animations from the old value.
#include "platform/ui/ViewAnimation.h"

#include "platform/foundation/RunLoop.h"
#include "platform/ui/Animation.h"
#include "platform/ui/View.h"
#include "platform/ui/internal/AnimationRuntime.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace ui {

namespace detail {
int layerChangeCaptureDepth = 0;
} // namespace detail

namespace {

struct Capture {
  std::shared_ptr<Layer> layer;
  std::string keyPath;
  AnimationValue from;
};

struct BlockContext {
  bool suppressed = false;
  std::vector<Capture> captures;
};

std::vector<BlockContext*>& contexts() {
  static std::vector<BlockContext*> c;
  return c;
}

/// Runs `block` with changes recorded into `ctx`.
void runCapturing(BlockContext& ctx, const std::function<void()>& block) {
  contexts().push_back(&ctx);
  ++detail::layerChangeCaptureDepth;
  struct Pop {
    ~Pop() {
      --detail::layerChangeCaptureDepth;
      contexts().pop_back();
    }
  } pop;
  if (block) {
    block();
  }
}

/// The value a layer shows now (its presentation when it is animating).
std::optional<AnimationValue> shownValue(const Layer& layer, std::string_view keyPath) {
  if (layer.animationKeys().empty()) {
    return layer.valueForKeyPath(keyPath);
  }
  return layer.presentation()->valueForKeyPath(keyPath);
}

MediaTimingFunction curveOf(AnimationOptions options) {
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

void applyRepeat(Animation& a, bool repeat, bool autoreverse) {
  if (repeat) {
    a.repeatCount = FLT_MAX;
  }
  a.autoreverses = autoreverse;
}

/// Runs `body` with a completion group open; the completion runs once every animation added meanwhile stopped.
void withGroup(std::function<void(bool)> completion, const std::function<void()>& body) {
  auto group = std::make_shared<detail::CompletionGroup>();
  group->completion = std::move(completion);
  detail::pushGroup(group);
  struct Pop {
    ~Pop() { detail::popGroup(); }
  } pop;
  body();
  group->commit();
}

void postCompletion(std::function<void(bool)> completion) {
  if (completion) {
    foundation::RunLoop::main().perform([c = std::move(completion)] { c(true); });
  }
}

struct Timing {
  double duration = 0;
  double delay = 0;
  bool repeat = false;
  bool autoreverse = false;
  std::optional<MediaTimingFunction> curve;
  std::optional<double> dampingRatio;
  double velocity = 0;
};

std::shared_ptr<PropertyAnimation> makeAnimation(const Timing& t, const Capture& c, const AnimationValue& to) {
  std::shared_ptr<BasicAnimation> a;
  if (t.dampingRatio) {
    auto s = SpringAnimation::make(c.keyPath);
    const double zeta = std::max(0.01, *t.dampingRatio);
    const double decay = zeta < 1 ? zeta : zeta - std::sqrt(zeta * zeta - 1);
    const double omega = std::log(1000.0) / (std::max(decay, 1e-3) * std::max(t.duration, 1e-3));
    s->mass = 1;
    s->stiffness = omega * omega;
    s->damping = 2 * zeta * omega;
    s->initialVelocity = t.velocity;
    a = s;
  } else {
    a = BasicAnimation::make(c.keyPath);
    a->timingFunction = t.curve;
  }
  a->fromValue = c.from;
  a->toValue = to;
  a->duration = t.duration;
  if (t.delay > 0) {
    a->beginTime = currentMediaTime() + t.delay;
    a->fillMode = FillMode::backwards;
  }
  applyRepeat(*a, t.repeat, t.autoreverse);
  return a;
}

void animateWithTiming(const Timing& t, const std::function<void()>& animations, std::function<void(bool)> completion) {
  if (t.duration <= 0 && t.delay <= 0) {
    View::performWithoutAnimation(animations);
    postCompletion(std::move(completion));
    return;
  }
  withGroup(std::move(completion), [&] {
    BlockContext ctx;
    runCapturing(ctx, animations);
    for (const auto& c : ctx.captures) {
      const auto to = c.layer->valueForKeyPath(c.keyPath);
      if (!to || *to == c.from) {
        continue;
      }
      c.layer->addAnimation(makeAnimation(t, c, *to), c.keyPath);
    }
  });
}

// Keyframes: the value of every captured property after each keyframe block.
struct KeyframeStep {
  double start;
  double end;
  AnimationValue value;
};
struct KeyframeTrack {
  std::shared_ptr<Layer> layer;
  std::string keyPath;
  AnimationValue initial;
  std::vector<KeyframeStep> steps;
};
struct KeyframeContext {
  std::vector<KeyframeTrack> tracks;
};
std::vector<KeyframeContext*>& keyframeContexts() {
  static std::vector<KeyframeContext*> c;
  return c;
}

void recordKeyframe(KeyframeContext& kc, const BlockContext& ctx, double start, double end) {
  for (const auto& c : ctx.captures) {
    auto it = std::find_if(kc.tracks.begin(), kc.tracks.end(),
                           [&](const auto& t) { return t.layer == c.layer && t.keyPath == c.keyPath; });
    if (it == kc.tracks.end()) {
      kc.tracks.push_back({c.layer, c.keyPath, c.from, {}});
      it = kc.tracks.end() - 1;
    }
    if (auto v = c.layer->valueForKeyPath(c.keyPath)) {
      it->steps.push_back({start, end, *v});
    }
  }
}

} // namespace

namespace detail {

void captureLayerChange(Layer& layer, std::string_view keyPath) {
  if (contexts().empty()) {
    return;
  }
  BlockContext& ctx = *contexts().back();
  if (ctx.suppressed || Transaction::disableActions()) {
    return;
  }
  auto shared = layer.weak_from_this().lock();
  if (!shared) {
    return;
  }
  for (const auto& c : ctx.captures) {
    if (c.layer.get() == &layer && c.keyPath == keyPath) {
      return;
    }
  }
  if (auto from = shownValue(layer, keyPath)) {
    ctx.captures.push_back({std::move(shared), std::string(keyPath), std::move(*from)});
  }
}

std::vector<CapturedChange> captureChanges(const std::function<void()>& block) {
  BlockContext ctx;
  runCapturing(ctx, block);
  std::vector<CapturedChange> changes;
  for (auto& c : ctx.captures) {
    auto to = c.layer->valueForKeyPath(c.keyPath);
    if (to && !(*to == c.from)) {
      changes.push_back({c.layer, c.keyPath, std::move(c.from), std::move(*to)});
    }
  }
  return changes;
}

} // namespace detail

void View::animate(double duration, const std::function<void()>& animations, std::function<void(bool)> completion) {
  animate(duration, 0, AnimationOptions::none, animations, std::move(completion));
}

void View::animate(double duration, double delay, AnimationOptions options, const std::function<void()>& animations,
                   std::function<void(bool)> completion) {
  Timing t;
  t.duration = duration;
  t.delay = delay;
  t.curve = curveOf(options);
  t.repeat = (options & AnimationOptions::repeat) != 0;
  t.autoreverse = (options & AnimationOptions::autoreverse) != 0;
  animateWithTiming(t, animations, std::move(completion));
}

void View::animateWithSpring(double duration, double delay, double dampingRatio, double velocity,
                             AnimationOptions options, const std::function<void()>& animations,
                             std::function<void(bool)> completion) {
  Timing t;
  t.duration = duration;
  t.delay = delay;
  t.dampingRatio = dampingRatio;
  t.velocity = velocity;
  t.repeat = (options & AnimationOptions::repeat) != 0;
  t.autoreverse = (options & AnimationOptions::autoreverse) != 0;
  animateWithTiming(t, animations, std::move(completion));
}

void View::animateKeyframes(double duration, double delay, KeyframeAnimationOptions options,
                            const std::function<void()>& animations, std::function<void(bool)> completion) {
  if (duration <= 0 && delay <= 0) {
    KeyframeContext kc;
    keyframeContexts().push_back(&kc);
    performWithoutAnimation(animations);
    keyframeContexts().pop_back();
    postCompletion(std::move(completion));
    return;
  }
  withGroup(std::move(completion), [&] {
    KeyframeContext kc;
    keyframeContexts().push_back(&kc);
    BlockContext outer;
    runCapturing(outer, animations);
    keyframeContexts().pop_back();
    // Changes made outside any keyframe span the whole duration.
    recordKeyframe(kc, outer, 0, 1);
    const bool discrete =
        (options & static_cast<KeyframeAnimationOptions>(7u << 10)) == (1u << 10); // calculationModeDiscrete
    for (auto& track : kc.tracks) {
      std::stable_sort(track.steps.begin(), track.steps.end(),
                       [](const auto& a, const auto& b) { return a.start < b.start; });
      auto a = KeyframeAnimation::make(track.keyPath);
      a->values.push_back(track.initial);
      a->keyTimes.push_back(0);
      AnimationValue last = track.initial;
      for (const auto& s : track.steps) {
        if (s.start > a->keyTimes.back()) {
          a->values.push_back(last);
          a->keyTimes.push_back(s.start);
        }
        a->values.push_back(s.value);
        a->keyTimes.push_back(std::max(s.end, a->keyTimes.back()));
        last = s.value;
      }
      if (a->keyTimes.back() < 1) {
        a->values.push_back(last);
        a->keyTimes.push_back(1);
      }
      if (discrete) {
        a->calculationMode = KeyframeAnimation::CalculationMode::discrete;
      }
      a->duration = duration;
      if (delay > 0) {
        a->beginTime = currentMediaTime() + delay;
        a->fillMode = FillMode::backwards;
      }
      applyRepeat(*a, (options & KeyframeAnimationOptions::repeat) != 0,
                  (options & KeyframeAnimationOptions::autoreverse) != 0);
      track.layer->addAnimation(a, track.keyPath);
    }
  });
}

void View::addKeyframe(double relativeStartTime, double relativeDuration, const std::function<void()>& animations) {
  if (keyframeContexts().empty() || contexts().empty() || contexts().back()->suppressed) {
    if (animations) {
      animations();
    }
    return;
  }
  BlockContext ctx;
  runCapturing(ctx, animations);
  recordKeyframe(*keyframeContexts().back(), ctx, std::clamp(relativeStartTime, 0.0, 1.0),
                 std::clamp(relativeStartTime + relativeDuration, 0.0, 1.0));
}

void View::transition(const std::shared_ptr<View>& view, double duration, AnimationOptions options,
                      const std::function<void()>& animations, std::function<void(bool)> completion) {
  const auto kind = (options & static_cast<AnimationOptions>(7u << 20)) >> 20;
  if (!view || duration <= 0) {
    performWithoutAnimation(animations);
    postCompletion(std::move(completion));
    return;
  }
  withGroup(std::move(completion), [&] {
    if ((options & AnimationOptions::allowAnimatedContent) != 0) {
      Timing t;
      t.duration = duration;
      t.curve = curveOf(options);
      BlockContext ctx;
      runCapturing(ctx, animations);
      for (const auto& c : ctx.captures) {
        if (const auto to = c.layer->valueForKeyPath(c.keyPath); to && *to != c.from) {
          c.layer->addAnimation(makeAnimation(t, c, *to), c.keyPath);
        }
      }
    } else {
      performWithoutAnimation(animations);
    }
    using T = TransitionAnimation::Type;
    static constexpr T kinds[] = {T::fade,     T::flipFromLeft, T::flipFromRight, T::curlUp,
                                  T::curlDown, T::fade,         T::flipFromTop,   T::flipFromBottom};
    if (kind != 0) {
      auto tr = TransitionAnimation::make(kinds[kind]);
      tr->duration = duration;
      tr->timingFunction = curveOf(options);
      view->layer()->addAnimation(tr, "transition");
    }
  });
}

void View::performWithoutAnimation(const std::function<void()>& actions) {
  BlockContext ctx;
  ctx.suppressed = true;
  runCapturing(ctx, actions);
}

bool View::isAnimating() {
  return !contexts().empty() && !contexts().back()->suppressed;
}

} // namespace ui
