#include "platform/ui/GestureRecognizer.h"

#include "platform/foundation/Clock.h"
#include "platform/foundation/Timer.h"
#include "platform/ui/View.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace {

double nowSeconds() {
  return foundation::toSeconds(foundation::Clock::current().now());
}

Point centroid(const TouchSet& touches, const View* in) {
  if (touches.empty()) {
    return {};
  }
  Point sum;
  for (const auto& t : touches) {
    const Point p = t->location(in);
    sum.x += p.x;
    sum.y += p.y;
  }
  return {sum.x / static_cast<double>(touches.size()), sum.y / static_cast<double>(touches.size())};
}

double distance(Point a, Point b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

constexpr double kTapSlop = 10;       // points a tap may wander
constexpr double kPanHysteresis = 10; // points before a pan begins
constexpr double kMultiTapInterval = 0.35;

bool isActive(GestureRecognizerState s) {
  return s == GestureRecognizerState::began || s == GestureRecognizerState::changed;
}

} // namespace

// ---- touch delivery ----

/// The touches on screen now, the recognisers taking part and the view they were delivered to.
class TouchDelivery {
public:
  static TouchDelivery& shared() {
    static TouchDelivery d;
    return d;
  }

  std::vector<std::shared_ptr<GestureRecognizer>> recognizers;
  std::weak_ptr<View> hitView;
  bool viewCancelled = false;
  TouchSet touches;

  bool contains(const GestureRecognizer* g) const {
    return std::any_of(recognizers.begin(), recognizers.end(), [&](const auto& r) { return r.get() == g; });
  }

  static bool simultaneous(GestureRecognizer& a, GestureRecognizer& b) {
    if (auto d = a.delegate.lock(); d && d->shouldRecognizeSimultaneously(a, b)) {
      return true;
    }
    if (auto d = b.delegate.lock(); d && d->shouldRecognizeSimultaneously(b, a)) {
      return true;
    }
    return false;
  }

  void cancelView() {
    if (viewCancelled) {
      return;
    }
    viewCancelled = true;
    if (auto v = hitView.lock()) {
      v->touchesCancelled(touches);
    }
  }

  void begin(const std::shared_ptr<Touch>& touch, View& window) {
    if (touches.empty()) {
      recognizers.clear();
      viewCancelled = false;
      auto hit = window.hitTest(touch->locationInWindow);
      hitView = hit;
      for (View* v = hit.get(); v; v = v->superviewPointer()) {
        for (const auto& r : v->gestureRecognizers()) {
          if (r->isEnabled()) {
            recognizers.push_back(r);
          }
        }
      }
    }
    touch->view = hitView;
    touches.push_back(touch);
    for (const auto& r : std::vector(recognizers)) {
      if (r->state() == GestureRecognizerState::failed || r->state() == GestureRecognizerState::cancelled) {
        continue;
      }
      if (auto d = r->delegate.lock(); d && !d->shouldReceiveTouch(*r, *touch)) {
        continue;
      }
      r->touches_.push_back(touch);
      r->touchesBegan({touch});
    }
    if (auto v = hitView.lock(); v && !viewCancelled) {
      v->touchesBegan({touch});
    }
  }

  void deliver(const std::shared_ptr<Touch>& touch) {
    for (const auto& r : std::vector(recognizers)) {
      const auto& own = r->touches_;
      if (std::find(own.begin(), own.end(), touch) == own.end()) {
        continue;
      }
      const auto s = r->state();
      if (s == GestureRecognizerState::failed || s == GestureRecognizerState::cancelled ||
          (s == GestureRecognizerState::ended && r->isDiscrete())) {
        continue;
      }
      switch (touch->phase) {
      case TouchPhase::moved:
      case TouchPhase::stationary:
        r->touchesMoved({touch});
        break;
      case TouchPhase::ended:
        r->touchesEnded({touch});
        break;
      case TouchPhase::cancelled:
        r->touchesCancelled({touch});
        break;
      case TouchPhase::began:
        break;
      }
    }
    if (auto v = hitView.lock(); v && !viewCancelled) {
      switch (touch->phase) {
      case TouchPhase::moved:
      case TouchPhase::stationary:
        v->touchesMoved({touch});
        break;
      case TouchPhase::ended:
        v->touchesEnded({touch});
        break;
      case TouchPhase::cancelled:
        v->touchesCancelled({touch});
        break;
      case TouchPhase::began:
        break;
      }
    }
    if (touch->phase == TouchPhase::ended || touch->phase == TouchPhase::cancelled) {
      touches.erase(std::remove(touches.begin(), touches.end(), touch), touches.end());
      for (const auto& r : recognizers) {
        auto& own = r->touches_;
        own.erase(std::remove(own.begin(), own.end(), touch), own.end());
      }
      if (touches.empty()) {
        finish();
      }
    }
  }

  void finish() {
    for (const auto& r : std::vector(recognizers)) {
      const auto s = r->state();
      if (s == GestureRecognizerState::ended || s == GestureRecognizerState::cancelled ||
          s == GestureRecognizerState::failed) {
        r->reset();
      }
    }
  }

  /// Whether `g` may recognise only after `other` failed, by either delegate's answer.
  static bool waitsForFailure(GestureRecognizer& g, GestureRecognizer& other) {
    if (auto d = g.delegate.lock(); d && d->shouldRequireFailureOf(g, other)) {
      return true;
    }
    auto d = other.delegate.lock();
    return d && d->shouldBeRequiredToFailBy(other, g);
  }

  enum class Verdict { recognize, wait, fail };

  /// A recogniser `g` must wait for: wait while one is undecided, fail once one has recognised.
  Verdict failureRequirements(GestureRecognizer& g) {
    for (const auto& other : std::vector(recognizers)) {
      if (other.get() == &g || !waitsForFailure(g, *other)) {
        continue;
      }
      const auto s = other->state();
      if (s == GestureRecognizerState::possible) {
        return Verdict::wait;
      }
      if (isActive(s) || s == GestureRecognizerState::ended) {
        return Verdict::fail;
      }
    }
    return Verdict::recognize;
  }

  /// Decides whether `g` may leave possible; fails competitors that may not recognise alongside it.
  Verdict mayRecognize(GestureRecognizer& g) {
    if (!g.isEnabled()) {
      return Verdict::fail;
    }
    if (auto d = g.delegate.lock(); d && !d->gestureRecognizerShouldBegin(g)) {
      return Verdict::fail;
    }
    if (!contains(&g)) {
      return Verdict::recognize;
    }
    if (const Verdict required = failureRequirements(g); required != Verdict::recognize) {
      return required;
    }
    for (const auto& other : recognizers) {
      if (other.get() == &g) {
        continue;
      }
      const auto s = other->state();
      if ((isActive(s) || s == GestureRecognizerState::ended) && !simultaneous(g, *other)) {
        return Verdict::fail;
      }
    }
    for (const auto& other : std::vector(recognizers)) {
      if (other.get() != &g && other->state() == GestureRecognizerState::possible && !simultaneous(g, *other)) {
        other->setState(GestureRecognizerState::failed);
      }
    }
    if (g.cancelsTouchesInView) {
      cancelView();
    }
    return Verdict::recognize;
  }
};

GestureRecognizer::~GestureRecognizer() = default;

void GestureRecognizer::setEnabled(bool enabled) {
  enabled_ = enabled;
  if (!enabled && isActive(state_)) {
    setState(GestureRecognizerState::cancelled);
  }
}

void GestureRecognizer::addTarget(const void* target, Action action, std::string actionName) {
  const bool alreadyAdded = !actionName.empty() && std::ranges::any_of(targets_, [&](const Target& t) {
    return t.identity == target && t.actionName == actionName;
  });
  if (!alreadyAdded) {
    targets_.push_back({target, std::move(action), std::move(actionName)});
  }
}

void GestureRecognizer::removeTarget(const void* target) {
  if (!target) {
    targets_.clear();
    return;
  }
  std::erase_if(targets_, [&](const Target& t) { return t.identity == target; });
}

Point GestureRecognizer::location(const View* in) const {
  return centroid(touches_, in);
}

void GestureRecognizer::touchesBegan(const TouchSet&) {}
void GestureRecognizer::touchesMoved(const TouchSet&) {}
void GestureRecognizer::touchesEnded(const TouchSet&) {}
void GestureRecognizer::touchesCancelled(const TouchSet&) {
  if (isActive(state_)) {
    setState(GestureRecognizerState::cancelled);
  } else if (state_ == GestureRecognizerState::possible) {
    setState(GestureRecognizerState::failed);
  }
}

void GestureRecognizer::reset() {
  state_ = GestureRecognizerState::possible;
  touches_.clear();
}

void GestureRecognizer::setView(View* view) {
  view_ = view;
}

void GestureRecognizer::setState(GestureRecognizerState s) {
  const auto old = state_;
  if (s == old && s != GestureRecognizerState::changed) {
    return;
  }
  const bool leavingPossible = old == GestureRecognizerState::possible &&
                               (s == GestureRecognizerState::began || s == GestureRecognizerState::ended);
  if (leavingPossible) {
    switch (TouchDelivery::shared().mayRecognize(*this)) {
    case TouchDelivery::Verdict::recognize:
      break;
    case TouchDelivery::Verdict::wait:
      return; // still possible: a later attempt may succeed once the other recogniser failed
    case TouchDelivery::Verdict::fail:
      state_ = GestureRecognizerState::failed;
      return;
    }
  }
  state_ = s;
  if (s == GestureRecognizerState::failed || s == GestureRecognizerState::possible) {
    return;
  }
  const auto keep = weak_from_this().lock();
  for (const auto& t : std::vector(targets_)) {
    t.action(*this);
  }
  // A gesture finished outside a touch sequence (a timer) goes back to possible at once.
  if ((s == GestureRecognizerState::ended || s == GestureRecognizerState::cancelled) &&
      !TouchDelivery::shared().contains(this)) {
    reset();
  }
}

// ---- tap ----

TapGestureRecognizer::~TapGestureRecognizer() {
  if (timeout_) {
    timeout_->invalidate();
  }
}

void TapGestureRecognizer::touchesBegan(const TouchSet&) {
  if (timeout_) {
    timeout_->invalidate();
    timeout_.reset();
  }
  maxTouches_ = std::max(maxTouches_, trackedTouches().size());
  if (maxTouches_ > static_cast<std::size_t>(numberOfTouchesRequired)) {
    setState(GestureRecognizerState::failed);
    return;
  }
  if (trackedTouches().size() == 1) {
    start_ = trackedTouches().front()->locationInWindow;
  }
}

void TapGestureRecognizer::touchesMoved(const TouchSet& touches) {
  for (const auto& t : touches) {
    if (distance(t->locationInWindow, start_) > kTapSlop) {
      setState(GestureRecognizerState::failed);
      return;
    }
  }
}

void TapGestureRecognizer::touchesEnded(const TouchSet&) {
  if (trackedTouches().size() > 1) {
    return; // wait for the last finger
  }
  if (maxTouches_ != static_cast<std::size_t>(numberOfTouchesRequired)) {
    setState(GestureRecognizerState::failed);
    return;
  }
  maxTouches_ = 0;
  if (++taps_ >= numberOfTapsRequired) {
    setState(kGestureRecognized);
    return;
  }
  // Another tap must follow soon.
  std::weak_ptr<GestureRecognizer> weak = weak_from_this();
  timeout_ = foundation::Timer::scheduledTimer(kMultiTapInterval, false, [weak](foundation::Timer&) {
    if (auto self = weak.lock(); self && self->state() == GestureRecognizerState::possible) {
      self->setState(GestureRecognizerState::failed);
      self->reset();
    }
  });
}

void TapGestureRecognizer::touchesCancelled(const TouchSet& touches) {
  GestureRecognizer::touchesCancelled(touches);
}

void TapGestureRecognizer::reset() {
  GestureRecognizer::reset();
  taps_ = 0;
  maxTouches_ = 0;
  if (timeout_) {
    timeout_->invalidate();
    timeout_.reset();
  }
}

// ---- pan ----

Point PanGestureRecognizer::translation(const View* in) const {
  // Differences of window points, turned into the view's axes (translation only, so a vector).
  const Point a = Touch{.locationInWindow = origin_}.location(in);
  const Point b = Touch{.locationInWindow = current_}.location(in);
  return {b.x - a.x, b.y - a.y};
}

void PanGestureRecognizer::setTranslation(Point t, const View* in) {
  const Point cur = Touch{.locationInWindow = current_}.location(in);
  const Point originInView{cur.x - t.x, cur.y - t.y};
  origin_ = in ? in->convertPoint(originInView, nullptr) : originInView;
}

Point PanGestureRecognizer::velocity(const View* in) const {
  const double dt = currentTime_ - previousTime_;
  if (dt <= 0) {
    return {};
  }
  const Point a = Touch{.locationInWindow = previous_}.location(in);
  const Point b = Touch{.locationInWindow = current_}.location(in);
  return {(b.x - a.x) / dt, (b.y - a.y) / dt};
}

void PanGestureRecognizer::touchesBegan(const TouchSet&) {
  if (trackedTouches().size() > maximumNumberOfTouches) {
    if (isActive(state())) {
      setState(GestureRecognizerState::ended);
    } else {
      setState(GestureRecognizerState::failed);
    }
    return;
  }
  if (state() == GestureRecognizerState::possible) {
    origin_ = current_ = previous_ = centroid(trackedTouches(), nullptr);
    previousTime_ = currentTime_ = nowSeconds();
  }
}

void PanGestureRecognizer::touchesMoved(const TouchSet&) {
  previous_ = current_;
  previousTime_ = currentTime_;
  current_ = centroid(trackedTouches(), nullptr);
  currentTime_ = nowSeconds();
  if (state() == GestureRecognizerState::possible) {
    if (trackedTouches().size() >= minimumNumberOfTouches && distance(origin_, current_) >= kPanHysteresis) {
      setState(GestureRecognizerState::began);
    }
  } else if (isActive(state())) {
    setState(GestureRecognizerState::changed);
  }
}

void PanGestureRecognizer::touchesEnded(const TouchSet&) {
  if (trackedTouches().size() > 1 && trackedTouches().size() - 1 >= minimumNumberOfTouches) {
    return;
  }
  if (isActive(state())) {
    setState(GestureRecognizerState::ended);
  } else if (state() == GestureRecognizerState::possible) {
    setState(GestureRecognizerState::failed);
  }
}

void PanGestureRecognizer::touchesCancelled(const TouchSet& touches) {
  GestureRecognizer::touchesCancelled(touches);
}

void PanGestureRecognizer::reset() {
  GestureRecognizer::reset();
  origin_ = current_ = previous_ = {};
  previousTime_ = currentTime_ = 0;
}

// ---- swipe ----

void SwipeGestureRecognizer::touchesBegan(const TouchSet&) {
  if (trackedTouches().size() > static_cast<std::size_t>(numberOfTouchesRequired)) {
    setState(GestureRecognizerState::failed);
    return;
  }
  start_ = centroid(trackedTouches(), nullptr);
  startTime_ = nowSeconds();
}

bool SwipeGestureRecognizer::check(const Touch& touch) {
  if (nowSeconds() - startTime_ > kMaximumDuration) {
    setState(GestureRecognizerState::failed);
    return true;
  }
  const double dx = touch.locationInWindow.x - start_.x;
  const double dy = touch.locationInWindow.y - start_.y;
  const auto has = [&](SwipeDirection d) {
    return (static_cast<std::uint8_t>(direction) & static_cast<std::uint8_t>(d)) != 0;
  };
  const bool horizontal = std::abs(dx) >= std::abs(dy);
  const bool hit = (horizontal && ((dx >= kMinimumDistance && has(SwipeDirection::right)) ||
                                   (-dx >= kMinimumDistance && has(SwipeDirection::left)))) ||
                   (!horizontal && ((dy >= kMinimumDistance && has(SwipeDirection::down)) ||
                                    (-dy >= kMinimumDistance && has(SwipeDirection::up))));
  if (hit && trackedTouches().size() == static_cast<std::size_t>(numberOfTouchesRequired)) {
    setState(kGestureRecognized);
    return true;
  }
  return false;
}

void SwipeGestureRecognizer::touchesMoved(const TouchSet& touches) {
  for (const auto& t : touches) {
    if (check(*t)) {
      return;
    }
  }
}

void SwipeGestureRecognizer::touchesEnded(const TouchSet& touches) {
  for (const auto& t : touches) {
    if (check(*t)) {
      return;
    }
  }
  if (state() == GestureRecognizerState::possible) {
    setState(GestureRecognizerState::failed);
  }
}

// ---- long press ----

LongPressGestureRecognizer::~LongPressGestureRecognizer() {
  if (timer_) {
    timer_->invalidate();
  }
}

void LongPressGestureRecognizer::touchesBegan(const TouchSet&) {
  if (trackedTouches().size() > static_cast<std::size_t>(numberOfTouchesRequired)) {
    setState(isActive(state()) ? GestureRecognizerState::cancelled : GestureRecognizerState::failed);
    return;
  }
  start_ = centroid(trackedTouches(), nullptr);
  if (trackedTouches().size() == static_cast<std::size_t>(numberOfTouchesRequired)) {
    std::weak_ptr<GestureRecognizer> weak = weak_from_this();
    timer_ = foundation::Timer::scheduledTimer(minimumPressDuration, false, [weak](foundation::Timer&) {
      if (auto self = weak.lock(); self && self->state() == GestureRecognizerState::possible) {
        self->setState(GestureRecognizerState::began);
      }
    });
  }
}

void LongPressGestureRecognizer::touchesMoved(const TouchSet&) {
  if (state() == GestureRecognizerState::possible) {
    if (distance(centroid(trackedTouches(), nullptr), start_) > allowableMovement) {
      setState(GestureRecognizerState::failed);
      if (timer_) {
        timer_->invalidate();
      }
    }
  } else if (isActive(state())) {
    setState(GestureRecognizerState::changed);
  }
}

void LongPressGestureRecognizer::touchesEnded(const TouchSet&) {
  if (timer_) {
    timer_->invalidate();
    timer_.reset();
  }
  if (isActive(state())) {
    setState(GestureRecognizerState::ended);
  } else if (state() == GestureRecognizerState::possible) {
    setState(GestureRecognizerState::failed);
  }
}

void LongPressGestureRecognizer::touchesCancelled(const TouchSet& touches) {
  if (timer_) {
    timer_->invalidate();
    timer_.reset();
  }
  GestureRecognizer::touchesCancelled(touches);
}

void LongPressGestureRecognizer::reset() {
  GestureRecognizer::reset();
  if (timer_) {
    timer_->invalidate();
    timer_.reset();
  }
}

// ---- touches ----

Point Touch::location(const View* in) const {
  return in ? in->convertPointFrom(locationInWindow, nullptr) : locationInWindow;
}

Point Touch::previousLocation(const View* in) const {
  return in ? in->convertPointFrom(previousLocationInWindow, nullptr) : previousLocationInWindow;
}

TouchSimulator::TouchSimulator(View& window) : window_(window) {}

int TouchSimulator::begin(Point p) {
  window_.layoutIfNeeded();
  auto t = std::make_shared<Touch>();
  t->phase = TouchPhase::began;
  t->locationInWindow = t->previousLocationInWindow = p;
  t->timestamp = nowSeconds();
  t->window = &window_;
  fingers_.push_back(t);
  TouchDelivery::shared().begin(t, window_);
  return static_cast<int>(fingers_.size()) - 1;
}

void TouchSimulator::move(int finger, Point p) {
  auto& t = fingers_.at(static_cast<std::size_t>(finger));
  t->previousLocationInWindow = t->locationInWindow;
  t->locationInWindow = p;
  t->phase = TouchPhase::moved;
  t->timestamp = nowSeconds();
  TouchDelivery::shared().deliver(t);
}

void TouchSimulator::end(int finger) {
  auto& t = fingers_.at(static_cast<std::size_t>(finger));
  t->phase = TouchPhase::ended;
  t->timestamp = nowSeconds();
  TouchDelivery::shared().deliver(t);
}

void TouchSimulator::cancel(int finger) {
  auto& t = fingers_.at(static_cast<std::size_t>(finger));
  t->phase = TouchPhase::cancelled;
  t->timestamp = nowSeconds();
  TouchDelivery::shared().deliver(t);
}

void TouchSimulator::tap(Point p, int tapCount) {
  const int f = begin(p);
  fingers_[static_cast<std::size_t>(f)]->tapCount = tapCount;
  end(f);
}

void TouchSimulator::drag(Point from, Point to, int steps, double stepSeconds) {
  auto* virtualClock = dynamic_cast<foundation::VirtualClock*>(&foundation::Clock::current());
  const int f = begin(from);
  for (int i = 1; i <= steps; ++i) {
    if (virtualClock) {
      virtualClock->advance(stepSeconds);
    }
    const double k = static_cast<double>(i) / steps;
    move(f, {from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k});
  }
  end(f);
}

} // namespace ui
