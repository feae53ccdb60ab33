#include "platform/ui/Animation.h"

#include "platform/foundation/RunLoop.h"
#include "platform/ui/internal/AnimationMath.h"
#include "platform/ui/internal/AnimationRuntime.h"

#include <cmath>
#include <limits>

namespace ui {

TimeInterval currentMediaTime() {
  return foundation::toSeconds(foundation::Clock::current().now());
}

// ---- timing functions ----

MediaTimingFunction::MediaTimingFunction(Name name) {
  switch (name) {
  case Name::linear:
    *this = MediaTimingFunction(0, 0, 1, 1);
    break;
  case Name::easeIn:
    *this = MediaTimingFunction(0.42, 0, 1, 1);
    break;
  case Name::easeOut:
    *this = MediaTimingFunction(0, 0, 0.58, 1);
    break;
  case Name::easeInEaseOut:
    *this = MediaTimingFunction(0.42, 0, 0.58, 1);
    break;
  case Name::defaultTiming:
    *this = MediaTimingFunction(0.25, 0.1, 0.25, 1);
    break;
  }
}

Point MediaTimingFunction::controlPoint(int index) const {
  switch (index) {
  case 0:
    return {0, 0};
  case 1:
    return {c1x_, c1y_};
  case 2:
    return {c2x_, c2y_};
  default:
    return {1, 1};
  }
}

Float MediaTimingFunction::evaluate(Float t) const {
  if (t <= 0) {
    return 0;
  }
  if (t >= 1) {
    return 1;
  }
  // x(s) and y(s) of the cubic with end points (0,0) and (1,1); find s with x(s) = t, then y(s).
  auto bez = [](Float s, Float p1, Float p2) {
    const Float u = 1 - s;
    return 3 * u * u * s * p1 + 3 * u * s * s * p2 + s * s * s;
  };
  auto dbez = [](Float s, Float p1, Float p2) {
    const Float u = 1 - s;
    return 3 * u * u * p1 + 6 * u * s * (p2 - p1) + 3 * s * s * (1 - p2);
  };
  Float s = t;
  for (int i = 0; i < 8; ++i) {
    const Float err = bez(s, c1x_, c2x_) - t;
    if (std::abs(err) < 1e-9) {
      return bez(s, c1y_, c2y_);
    }
    const Float d = dbez(s, c1x_, c2x_);
    if (std::abs(d) < 1e-9) {
      break;
    }
    s -= err / d;
  }
  // Bisection where Newton's method stalls.
  Float lo = 0, hi = 1;
  s = t;
  for (int i = 0; i < 60; ++i) {
    const Float x = bez(s, c1x_, c2x_);
    if (std::abs(x - t) < 1e-10) {
      break;
    }
    (x < t ? lo : hi) = s;
    s = (lo + hi) / 2;
  }
  return bez(s, c1y_, c2y_);
}

// ---- timing of an animation ----

TimeInterval Animation::activeDuration(TimeInterval d) const {
  const TimeInterval pass = autoreverses ? 2 * d : d;
  if (repeatDuration > 0) {
    return repeatDuration;
  }
  if (repeatCount > 0) {
    if (std::isinf(repeatCount) || static_cast<double>(repeatCount) > 1e15) {
      return std::numeric_limits<TimeInterval>::infinity();
    }
    return static_cast<double>(repeatCount) * pass;
  }
  return pass;
}

// ---- groups ----

std::shared_ptr<Animation> AnimationGroup::copy() const {
  auto group = std::make_shared<AnimationGroup>(*this);
  for (auto& child : group->animations) {
    if (child) {
      child = child->copy();
    }
  }
  return group;
}

// ---- values ----

std::optional<AnimationValue> BasicAnimation::valueAt(Float progress, const AnimationValue& current) const {
  std::optional<AnimationValue> a, b;
  if (fromValue && toValue) {
    a = fromValue, b = toValue;
  } else if (fromValue && byValue) {
    a = fromValue, b = detail::add(*fromValue, *byValue);
  } else if (byValue && toValue) {
    a = detail::subtract(*toValue, *byValue), b = toValue;
  } else if (fromValue) {
    a = fromValue, b = current;
  } else if (toValue) {
    a = current, b = toValue;
  } else if (byValue) {
    a = current, b = detail::add(current, *byValue);
  } else {
    a = current, b = current;
  }
  if (!a || !b) {
    return std::nullopt;
  }
  return detail::interpolate(*a, *b, progress);
}

namespace {
constexpr Float kSettledThreshold = 0.001;
}

Float SpringAnimation::springPosition(TimeInterval t) const {
  const Float w0 = std::sqrt(stiffness / mass);
  const Float zeta = damping / (2 * std::sqrt(stiffness * mass));
  const Float v0 = initialVelocity;
  Float x; // displacement from the target; starts at -1
  if (zeta < 1 - 1e-6) {
    const Float wd = w0 * std::sqrt(1 - zeta * zeta);
    const Float b = (v0 - zeta * w0) / wd;
    x = std::exp(-zeta * w0 * t) * (-std::cos(wd * t) + b * std::sin(wd * t));
  } else if (zeta <= 1 + 1e-6) {
    x = (-1 + (v0 - w0) * t) * std::exp(-w0 * t);
  } else {
    const Float root = std::sqrt(zeta * zeta - 1);
    const Float r1 = -w0 * (zeta - root), r2 = -w0 * (zeta + root);
    const Float c2 = (v0 + r1) / (r2 - r1);
    const Float c1 = -1 - c2;
    x = c1 * std::exp(r1 * t) + c2 * std::exp(r2 * t);
  }
  return 1 + x;
}

TimeInterval SpringAnimation::settlingDuration() const {
  constexpr TimeInterval step = 1.0 / 60;
  TimeInterval last = 0;
  for (TimeInterval t = 0; t < 60; t += step) {
    if (std::abs(springPosition(t) - 1) >= kSettledThreshold) {
      last = t + step;
    }
  }
  return last;
}

std::optional<AnimationValue> SpringAnimation::valueAt(Float progress, const AnimationValue& current) const {
  const TimeInterval d = duration > 0 ? duration : settlingDuration();
  const Float s = progress >= 1 ? 1 : springPosition(progress * d);
  return BasicAnimation::valueAt(s, current);
}

std::optional<AnimationValue> KeyframeAnimation::valueAt(Float p, const AnimationValue& /*current*/) const {
  const std::size_t n = values.size();
  if (n == 0) {
    return std::nullopt;
  }
  if (n == 1) {
    return values[0];
  }
  const bool discrete = calculationMode == CalculationMode::discrete;
  std::vector<Float> times = keyTimes;
  if (times.size() != n) {
    times.clear();
    for (std::size_t i = 0; i < n; ++i) {
      times.push_back(static_cast<Float>(i) / static_cast<Float>(discrete ? n : n - 1));
    }
  }
  if (p <= times.front()) {
    return values.front();
  }
  for (std::size_t i = 0; i + 1 < n; ++i) {
    if (p < times[i + 1]) {
      if (discrete) {
        return values[i];
      }
      const Float span = times[i + 1] - times[i];
      Float local = span > 0 ? (p - times[i]) / span : 1;
      if (i < timingFunctions.size()) {
        local = timingFunctions[i].evaluate(local);
      }
      return detail::interpolate(values[i], values[i + 1], local);
    }
  }
  return values.back();
}

// ---- completion groups and transactions ----

namespace detail {

void CompletionGroup::release(bool finished) {
  --pending;
  if (!finished) {
    allFinished = false;
  }
  if (pending <= 0 && committed && !fired) {
    fired = true;
    if (completion) {
      auto c = std::move(completion);
      c(allFinished);
    }
  }
}

void CompletionGroup::commit() {
  committed = true;
  if (pending <= 0 && !fired) {
    fired = true;
    if (completion) {
      auto c = std::move(completion);
      const bool f = allFinished;
      foundation::RunLoop::main().perform([c = std::move(c), f] { c(f); });
    }
  }
}

namespace {

struct Frame {
  std::optional<TimeInterval> duration;
  std::optional<std::optional<MediaTimingFunction>> timing;
  std::optional<bool> disableActions;
  std::shared_ptr<CompletionGroup> group = std::make_shared<CompletionGroup>();
  bool implicit = false;
};

struct TransactionState {
  std::vector<Frame> frames;
  std::vector<std::shared_ptr<CompletionGroup>> blockGroups;
};

TransactionState& state() {
  static TransactionState s;
  return s;
}

void commitImplicit() {
  auto& frames = state().frames;
  if (!frames.empty() && frames.front().implicit) {
    auto group = frames.front().group;
    frames.erase(frames.begin());
    group->commit();
  }
}

Frame& topFrame() {
  auto& frames = state().frames;
  if (frames.empty()) {
    Frame f;
    f.implicit = true;
    frames.push_back(std::move(f));
    foundation::RunLoop::main().perform(commitImplicit);
  }
  return frames.back();
}

} // namespace

std::vector<std::shared_ptr<CompletionGroup>> activeGroups() {
  std::vector<std::shared_ptr<CompletionGroup>> out;
  for (const auto& f : state().frames) {
    out.push_back(f.group);
  }
  for (const auto& g : state().blockGroups) {
    out.push_back(g);
  }
  return out;
}

void pushGroup(std::shared_ptr<CompletionGroup> group) {
  state().blockGroups.push_back(std::move(group));
}

void popGroup() {
  if (!state().blockGroups.empty()) {
    state().blockGroups.pop_back();
  }
}

TimeInterval defaultAnimationDuration() {
  return Transaction::animationDuration();
}

std::optional<MediaTimingFunction> defaultTimingFunction() {
  return Transaction::animationTimingFunction();
}

} // namespace detail

using detail::state;

void Transaction::begin() {
  state().frames.push_back(detail::Frame{});
}

void Transaction::commit() {
  auto& frames = state().frames;
  if (frames.empty() || frames.back().implicit) {
    return;
  }
  auto group = frames.back().group;
  frames.pop_back();
  group->commit();
}

TimeInterval Transaction::animationDuration() {
  const auto& frames = state().frames;
  for (auto it = frames.rbegin(); it != frames.rend(); ++it) {
    if (it->duration) {
      return *it->duration;
    }
  }
  return 0.25;
}

void Transaction::setAnimationDuration(TimeInterval seconds) {
  detail::topFrame().duration = seconds;
}

std::optional<MediaTimingFunction> Transaction::animationTimingFunction() {
  const auto& frames = state().frames;
  for (auto it = frames.rbegin(); it != frames.rend(); ++it) {
    if (it->timing) {
      return *it->timing;
    }
  }
  return std::nullopt;
}

void Transaction::setAnimationTimingFunction(std::optional<MediaTimingFunction> function) {
  detail::topFrame().timing = function;
}

bool Transaction::disableActions() {
  const auto& frames = state().frames;
  for (auto it = frames.rbegin(); it != frames.rend(); ++it) {
    if (it->disableActions) {
      return *it->disableActions;
    }
  }
  return false;
}

void Transaction::setDisableActions(bool disable) {
  detail::topFrame().disableActions = disable;
}

void Transaction::setCompletionBlock(std::function<void()> block) {
  auto& group = *detail::topFrame().group;
  if (block) {
    group.completion = [b = std::move(block)](bool) { b(); };
  } else {
    group.completion = nullptr;
  }
}

// ---- the switch ----

namespace {
std::optional<bool>& immediateSetting() {
  static std::optional<bool> setting;
  return setting;
}
} // namespace

bool Animations::completesImmediately() {
  if (immediateSetting()) {
    return *immediateSetting();
  }
  return dynamic_cast<foundation::VirtualClock*>(&foundation::Clock::current()) == nullptr;
}

void Animations::setCompletesImmediately(bool immediately) {
  immediateSetting() = immediately;
}

void Animations::useDefault() {
  immediateSetting().reset();
}

std::string_view TransitionAnimation::name(Type type) {
  switch (type) {
  case Type::fade: return "fade";
  case Type::moveIn: return "moveIn";
  case Type::push: return "push";
  case Type::reveal: return "reveal";
  case Type::flipFromLeft: return "oglFlip.fromLeft";
  case Type::flipFromRight: return "oglFlip.fromRight";
  case Type::flipFromTop: return "oglFlip.fromTop";
  case Type::flipFromBottom: return "oglFlip.fromBottom";
  case Type::curlUp: return "pageCurl";
  case Type::curlDown: return "pageUnCurl";
  }
  return "fade";
}

} // namespace ui
