// Layer animations timed on the Foundation clock: basic, spring, keyframe and transition animations, timing
// functions, transactions, and the process-wide switch that makes them end at once.
#pragma once

#include "platform/foundation/Clock.h"
#include "platform/ui/AnimationValue.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

using foundation::TimeInterval;

/// Seconds on `foundation::Clock::current()`: the time base of `Animation::beginTime`.
TimeInterval currentMediaTime();

/// A cubic Bézier easing curve from (0, 0) to (1, 1) through two control points.
class MediaTimingFunction {
public:
  enum class Name { linear, easeIn, easeOut, easeInEaseOut, defaultTiming };
  MediaTimingFunction() = default;
  MediaTimingFunction(Float c1x, Float c1y, Float c2x, Float c2y) : c1x_(c1x), c1y_(c1y), c2x_(c2x), c2y_(c2y) {}
  explicit MediaTimingFunction(Name name);

  static MediaTimingFunction linear() { return MediaTimingFunction(Name::linear); }
  static MediaTimingFunction easeIn() { return MediaTimingFunction(Name::easeIn); }
  static MediaTimingFunction easeOut() { return MediaTimingFunction(Name::easeOut); }
  static MediaTimingFunction easeInEaseOut() { return MediaTimingFunction(Name::easeInEaseOut); }
  /// The curve of implicit and view animations when none is given.
  static MediaTimingFunction defaultTiming() { return MediaTimingFunction(Name::defaultTiming); }

  /// Eased progress for linear progress `t` in 0...1.
  Float evaluate(Float t) const;
  /// Control point 1 or 2 (index 1 or 2); index 0 is (0, 0) and 3 is (1, 1).
  Point controlPoint(int index) const;
  bool operator==(const MediaTimingFunction&) const = default;

private:
  Float c1x_ = 0, c1y_ = 0, c2x_ = 1, c2y_ = 1;
};

enum class FillMode { removed, forwards, backwards, both };

class Animation;

/// Told when an animation starts and stops. The animation holds its delegate strongly, as the platform does.
class AnimationDelegate {
public:
  virtual ~AnimationDelegate() = default;
  virtual void animationDidStart(const Animation& /*animation*/) {}
  /// `finished` is false when the animation was removed before it ended.
  virtual void animationDidStop(const Animation& /*animation*/, bool /*finished*/) {}
};

/// Timing shared by every animation. An animation is copied when it is added to a layer, so changing it
/// afterwards does not touch the running copy.
class Animation {
public:
  virtual ~Animation() = default;
  virtual std::shared_ptr<Animation> copy() const = 0;

  /// Seconds of one pass; 0 takes the enclosing transaction's duration (0.25 s by default).
  TimeInterval duration = 0;
  /// Absolute media time (see `currentMediaTime()`) at which the animation starts; 0 means when it is added.
  TimeInterval beginTime = 0;
  /// Passes to run (fractions allowed); 0 means one. Large counts (such as the greatest float) never end.
  float repeatCount = 0;
  /// Alternative to `repeatCount`: seconds to keep repeating.
  TimeInterval repeatDuration = 0;
  /// Each pass runs forward, then backward (a pass then takes twice the duration).
  bool autoreverses = false;
  FillMode fillMode = FillMode::removed;
  bool isRemovedOnCompletion = true;
  /// Applied to each pass's progress; none is linear.
  std::optional<MediaTimingFunction> timingFunction;
  std::shared_ptr<AnimationDelegate> delegate;

  /// Seconds from the begin time to the end of the last pass (infinite for endless repeats).
  TimeInterval activeDuration(TimeInterval resolvedDuration) const;
};

/// An animation of one property, named by key path ("opacity", "position", "transform.rotation.z", ...).
class PropertyAnimation : public Animation {
public:
  std::string keyPath;
  /// Adds the animated value to the current value instead of replacing it.
  bool isAdditive = false;

  /// The animated value at eased progress `progress` (0...1), given the value it animates over.
  virtual std::optional<AnimationValue> valueAt(Float progress, const AnimationValue& current) const = 0;
};

/// Interpolates from/to/by values: from and to; from and from + by; to − by and to; or the current value
/// towards the one given.
class BasicAnimation : public PropertyAnimation {
public:
  BasicAnimation() = default;
  explicit BasicAnimation(std::string path) { keyPath = std::move(path); }
  static std::shared_ptr<BasicAnimation> make(std::string path) { return std::make_shared<BasicAnimation>(path); }
  std::shared_ptr<Animation> copy() const override { return std::make_shared<BasicAnimation>(*this); }

  std::optional<AnimationValue> fromValue;
  std::optional<AnimationValue> toValue;
  std::optional<AnimationValue> byValue;

  std::optional<AnimationValue> valueAt(Float progress, const AnimationValue& current) const override;
};

/// A damped spring from `fromValue` to `toValue`. With `duration` 0 the animation lasts `settlingDuration()`.
class SpringAnimation : public BasicAnimation {
public:
  SpringAnimation() = default;
  explicit SpringAnimation(std::string path) : BasicAnimation(std::move(path)) {}
  static std::shared_ptr<SpringAnimation> make(std::string path) { return std::make_shared<SpringAnimation>(path); }
  std::shared_ptr<Animation> copy() const override { return std::make_shared<SpringAnimation>(*this); }

  Float mass = 1;
  Float stiffness = 100;
  Float damping = 10;
  /// Initial speed in units of the whole distance per second.
  Float initialVelocity = 0;
  /// Seconds until the spring is within 0.1 % of its target.
  TimeInterval settlingDuration() const;
  /// Spring position (0 at the start, 1 at rest) after `seconds`.
  Float springPosition(TimeInterval seconds) const;

  std::optional<AnimationValue> valueAt(Float progress, const AnimationValue& current) const override;
};

/// Steps through `values` at `keyTimes` (evenly spread when empty).
class KeyframeAnimation : public PropertyAnimation {
public:
  enum class CalculationMode { linear, discrete };
  KeyframeAnimation() = default;
  explicit KeyframeAnimation(std::string path) { keyPath = std::move(path); }
  static std::shared_ptr<KeyframeAnimation> make(std::string path) { return std::make_shared<KeyframeAnimation>(path); }
  std::shared_ptr<Animation> copy() const override { return std::make_shared<KeyframeAnimation>(*this); }

  std::vector<AnimationValue> values;
  /// One per value, rising from 0 to 1.
  std::vector<Float> keyTimes;
  /// One per segment (values − 1); missing ones are linear.
  std::vector<MediaTimingFunction> timingFunctions;
  CalculationMode calculationMode = CalculationMode::linear;

  std::optional<AnimationValue> valueAt(Float progress, const AnimationValue& current) const override;
};

/// A transition of a layer's whole content (a cross-fade and the like). It changes no property value; it is kept
/// so that its kind and timing can be read, and it ends like any other animation.
class TransitionAnimation : public Animation {
public:
  enum class Type {
    fade,
    moveIn,
    push,
    reveal,
    flipFromLeft,
    flipFromRight,
    flipFromTop,
    flipFromBottom,
    curlUp,
    curlDown
  };
  /// The side the new content comes from (push, move-in) or the old one leaves by (reveal).
  enum class Subtype { fromRight, fromLeft, fromTop, fromBottom };
  static std::shared_ptr<TransitionAnimation> make(Type type, Subtype subtype = Subtype::fromRight) {
    auto t = std::make_shared<TransitionAnimation>();
    t->type = type;
    t->subtype = subtype;
    return t;
  }
  std::shared_ptr<Animation> copy() const override { return std::make_shared<TransitionAnimation>(*this); }
  /// The platform's name of a type ("fade", "moveIn", "push", "reveal", "flip…", "curl…"), which callers
  /// also use as the key they add the transition under.
  static std::string_view name(Type type);
  Type type = Type::fade;
  Subtype subtype = Subtype::fromRight;
};

/// Runs its `animations` together on one layer under one key. The children count their time from the group's
/// start: a child's `beginTime` is seconds into the group, its duration 0 takes the transaction's, and its time
/// beyond the group's `duration` is cut at it. Each child animates its own key path; the group's own timing
/// (duration, begin time, repeats, fill, removal, timing function) wraps them all. The group's delegate hears
/// one start and one stop; the children's delegates are not told. A group is linear unless given a timing function.
class AnimationGroup : public Animation {
public:
  AnimationGroup() = default;
  explicit AnimationGroup(std::vector<std::shared_ptr<Animation>> children) : animations(std::move(children)) {}
  static std::shared_ptr<AnimationGroup> make(std::vector<std::shared_ptr<Animation>> children = {}) {
    return std::make_shared<AnimationGroup>(std::move(children));
  }
  /// Copies the children too, so the running group does not share them with the caller.
  std::shared_ptr<Animation> copy() const override;

  std::vector<std::shared_ptr<Animation>> animations;
};

/// Groups layer changes: the duration and timing function new animations take when they give none, whether
/// view property changes animate, and a completion block that runs (on the main run loop) once every
/// animation added while the transaction was open has ended or been removed. Without an explicit `begin`,
/// changes join an implicit transaction that commits at the end of the current run-loop turn.
class Transaction {
public:
  static void begin();
  static void commit();
  static TimeInterval animationDuration();
  static void setAnimationDuration(TimeInterval seconds);
  static std::optional<MediaTimingFunction> animationTimingFunction();
  static void setAnimationTimingFunction(std::optional<MediaTimingFunction> function);
  static bool disableActions();
  static void setDisableActions(bool disable);
  static void setCompletionBlock(std::function<void()> block);
};

/// The process-wide switch between animations that take their time on `Clock::current()` and animations that
/// end at once (their end state shows immediately; removal, delegates and completions run on the main run loop's
/// next turn, so `RunLoop::main().drain()` delivers them).
///
/// By default the choice follows the clock: under a `VirtualClock` (a test driving time) animations take their
/// time; under the system clock (headless runs, tests that do not drive time) they end at once.
/// `setCompletesImmediately` fixes the choice either way until `useDefault()`.
class Animations {
public:
  static bool completesImmediately();
  static void setCompletesImmediately(bool immediately);
  static void useDefault();
};

} // namespace ui
