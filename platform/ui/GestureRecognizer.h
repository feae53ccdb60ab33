// Gesture recognisers (tap, pan, swipe, long press) and the touch delivery that drives them and the views.
#pragma once

#include "platform/ui/Touch.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace foundation {
class Timer;
}

namespace ui {

class GestureRecognizer;

enum class GestureRecognizerState { possible, began, changed, ended, cancelled, failed };
inline constexpr GestureRecognizerState kGestureRecognized = GestureRecognizerState::ended;

class GestureRecognizerDelegate {
public:
  virtual ~GestureRecognizerDelegate() = default;
  virtual bool gestureRecognizerShouldBegin(GestureRecognizer& /*recognizer*/) { return true; }
  virtual bool shouldRecognizeSimultaneously(GestureRecognizer& /*recognizer*/, GestureRecognizer& /*other*/) {
    return false;
  }
  virtual bool shouldReceiveTouch(GestureRecognizer& /*recognizer*/, const Touch& /*touch*/) { return true; }
  /// True: `recognizer` may recognise only once `other` has failed (it waits while `other` is undecided and
  /// fails when `other` recognises).
  virtual bool shouldRequireFailureOf(GestureRecognizer& /*recognizer*/, GestureRecognizer& /*other*/) {
    return false;
  }
  /// True: `other` may recognise only once `recognizer` has failed.
  virtual bool shouldBeRequiredToFailBy(GestureRecognizer& /*recognizer*/, GestureRecognizer& /*other*/) {
    return false;
  }
};

class GestureRecognizer : public std::enable_shared_from_this<GestureRecognizer> {
public:
  using Action = std::function<void(GestureRecognizer&)>;

  GestureRecognizer() = default;
  explicit GestureRecognizer(Action action) { addTarget(nullptr, std::move(action)); }
  virtual ~GestureRecognizer();
  GestureRecognizer(const GestureRecognizer&) = delete;
  GestureRecognizer& operator=(const GestureRecognizer&) = delete;

  GestureRecognizerState state() const { return state_; }
  View* view() const { return view_; }
  bool isEnabled() const { return enabled_; }
  /// Disabling a recogniser in the middle of a gesture cancels it.
  void setEnabled(bool enabled);
  /// When the gesture is recognised, the touched view gets touchesCancelled and no more touches.
  bool cancelsTouchesInView = true;
  std::weak_ptr<GestureRecognizerDelegate> delegate;
  std::string name;

  /// `target` is an identity for removeTarget (may be null); the action runs on every state change
  /// past possible (began, changed, ended, cancelled). A named action that `target` already has is not added
  /// again (closures without a name cannot be compared and are always added).
  void addTarget(const void* target, Action action, std::string actionName = {});
  /// A member function of a target held weakly; adding the same target and member again does nothing.
  template <class T>
  void addTarget(const std::shared_ptr<T>& target, void (T::*action)(GestureRecognizer&)) {
    std::weak_ptr<T> weak = target;
    std::string identity(sizeof action, '\0');
    std::memcpy(identity.data(), &action, sizeof action);
    addTarget(
        target.get(),
        [weak, action](GestureRecognizer& g) {
          if (auto t = weak.lock()) {
            ((*t).*action)(g);
          }
        },
        "member:" + identity);
  }
  /// Removes the actions of `target` (every action when null).
  void removeTarget(const void* target);

  /// The centroid of the touches in `view`'s coordinates.
  Point location(const View* in) const;
  std::size_t numberOfTouches() const { return touches_.size(); }

  // Called by the touch delivery; subclasses recognise here.
  virtual void touchesBegan(const TouchSet& touches);
  virtual void touchesMoved(const TouchSet& touches);
  virtual void touchesEnded(const TouchSet& touches);
  virtual void touchesCancelled(const TouchSet& touches);
  /// Back to possible once the gesture is over; subclasses clear their own state and call the base.
  virtual void reset();

  /// Moves the state machine: checks the delegate and competing recognisers, then sends the actions.
  void setState(GestureRecognizerState s);

  /// For the view that owns the recogniser.
  void setView(View* view);

protected:
  const TouchSet& trackedTouches() const { return touches_; }
  /// True for discrete gestures (tap, swipe), which go straight from possible to recognised.
  virtual bool isDiscrete() const { return false; }

private:
  friend class TouchDelivery;
  struct Target {
    const void* identity;
    Action action;
    std::string actionName;
  };
  GestureRecognizerState state_ = GestureRecognizerState::possible;
  View* view_ = nullptr;
  bool enabled_ = true;
  std::vector<Target> targets_;
  TouchSet touches_;
};

class TapGestureRecognizer : public GestureRecognizer {
public:
  using GestureRecognizer::GestureRecognizer;
  ~TapGestureRecognizer() override;
  int numberOfTapsRequired = 1;
  int numberOfTouchesRequired = 1;

  void touchesBegan(const TouchSet& touches) override;
  void touchesMoved(const TouchSet& touches) override;
  void touchesEnded(const TouchSet& touches) override;
  void touchesCancelled(const TouchSet& touches) override;
  void reset() override;

protected:
  bool isDiscrete() const override { return true; }

private:
  int taps_ = 0;
  std::size_t maxTouches_ = 0;
  Point start_;
  std::shared_ptr<foundation::Timer> timeout_;
};

class PanGestureRecognizer : public GestureRecognizer {
public:
  using GestureRecognizer::GestureRecognizer;
  std::size_t minimumNumberOfTouches = 1;
  std::size_t maximumNumberOfTouches = static_cast<std::size_t>(-1);

  /// The movement since the gesture's first touch (or since the last setTranslation), in `view`'s coordinates.
  Point translation(const View* in) const;
  void setTranslation(Point translation, const View* in);
  /// Points per second, from the last two movements.
  Point velocity(const View* in) const;

  void touchesBegan(const TouchSet& touches) override;
  void touchesMoved(const TouchSet& touches) override;
  void touchesEnded(const TouchSet& touches) override;
  void touchesCancelled(const TouchSet& touches) override;
  void reset() override;

private:
  Point origin_; // window coordinates
  Point current_;
  Point previous_;
  double previousTime_ = 0;
  double currentTime_ = 0;
};

enum class SwipeDirection : std::uint8_t { right = 1, left = 2, up = 4, down = 8 };
constexpr SwipeDirection operator|(SwipeDirection a, SwipeDirection b) {
  return static_cast<SwipeDirection>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}

class SwipeGestureRecognizer : public GestureRecognizer {
public:
  using GestureRecognizer::GestureRecognizer;
  SwipeDirection direction = SwipeDirection::right;
  int numberOfTouchesRequired = 1;
  /// Distance along the direction that makes a swipe, and the time it must take at most.
  static constexpr double kMinimumDistance = 50;
  static constexpr double kMaximumDuration = 0.5;

  void touchesBegan(const TouchSet& touches) override;
  void touchesMoved(const TouchSet& touches) override;
  void touchesEnded(const TouchSet& touches) override;

protected:
  bool isDiscrete() const override { return true; }

private:
  bool check(const Touch& touch);
  Point start_;
  double startTime_ = 0;
};

class LongPressGestureRecognizer : public GestureRecognizer {
public:
  using GestureRecognizer::GestureRecognizer;
  ~LongPressGestureRecognizer() override;
  /// Seconds on the foundation clock.
  double minimumPressDuration = 0.5;
  double allowableMovement = 10;
  int numberOfTouchesRequired = 1;

  void touchesBegan(const TouchSet& touches) override;
  void touchesMoved(const TouchSet& touches) override;
  void touchesEnded(const TouchSet& touches) override;
  void touchesCancelled(const TouchSet& touches) override;
  void reset() override;

private:
  Point start_;
  std::shared_ptr<foundation::Timer> timer_;
};

/// Simulated fingers for tests: touches are hit-tested in the window, offered to the recognisers of the hit
/// view and its ancestors, and delivered to the hit view, as on the device. Times come from the foundation
/// clock; move it (a virtual clock) between calls for velocities and long presses.
class TouchSimulator {
public:
  explicit TouchSimulator(View& window);
  /// Puts a finger down at a point of the window; returns its index for the calls below.
  int begin(Point pointInWindow);
  void move(int finger, Point pointInWindow);
  void end(int finger);
  void cancel(int finger);
  /// Down and up at one point.
  void tap(Point pointInWindow, int tapCount = 1);
  /// Down at `from`, `steps` moves to `to` (`stepSeconds` apart on a virtual clock when one is installed), up.
  void drag(Point from, Point to, int steps = 5, double stepSeconds = 0.016);

private:
  View& window_;
  std::vector<std::shared_ptr<Touch>> fingers_;
};

} // namespace ui
