// A small physics animator for views: snap and push behaviours stepped on the main run loop's clock.
#pragma once

#include "platform/ui/Geometry.h"

#include <functional>
#include <memory>
#include <vector>

namespace foundation {
class Timer;
}

namespace ui {

class View;
class DynamicAnimator;

/// What a behaviour does to its items. Items are views; their centres move (transforms are left alone).
class DynamicBehavior {
public:
  virtual ~DynamicBehavior() = default;
  /// Runs after every step of the animator while the behaviour is in it. It may clear itself.
  std::function<void()> action;
  const std::vector<std::shared_ptr<View>>& items() const { return items_; }
  /// The animator the behaviour is in (null when in none).
  DynamicAnimator* dynamicAnimator() const { return animator_; }

protected:
  explicit DynamicBehavior(std::vector<std::shared_ptr<View>> items) : items_(std::move(items)) {}
  friend class DynamicAnimator;
  /// Adds this step's change of velocity (points per second) of `item` to `velocity`; `position` is its
  /// centre in the reference view.
  virtual void applyForces(const View& item, Point position, Point& velocity, double dt) = 0;
  /// After the move: may settle the item (set its position and velocity). True while it still wants steps.
  virtual bool afterStep(const View& /*item*/, Point& /*position*/, Point& /*velocity*/) { return false; }
  /// Once per step, after every item moved. True while the behaviour still wants steps on its own.
  virtual bool endStep() { return false; }

private:
  std::vector<std::shared_ptr<View>> items_;
  DynamicAnimator* animator_ = nullptr;
};

/// Pulls an item's centre to a point with a damped spring and leaves it there.
class SnapBehavior : public DynamicBehavior {
public:
  /// `snapPoint` is in the reference view's coordinates.
  SnapBehavior(std::shared_ptr<View> item, Point snapPoint);
  Point snapPoint;
  /// 0 (bouncy) ... 1 (no overshoot); 0.5 by default.
  Float damping = 0.5;
  /// Seconds the spring takes to settle, about.
  static constexpr double kSettlingDuration = 0.5;

protected:
  void applyForces(const View& item, Point position, Point& velocity, double dt) override;
  bool afterStep(const View& item, Point& position, Point& velocity) override;
};

/// A force on its items: continuous (an acceleration while active) or instantaneous (one change of velocity,
/// after which the behaviour turns inactive; set `active` again to repeat it). A magnitude of 1 on a
/// 100 × 100-point item gives 100 points per second (per second, when continuous); larger items move less.
class PushBehavior : public DynamicBehavior {
public:
  enum class Mode { continuous, instantaneous };
  PushBehavior(std::vector<std::shared_ptr<View>> items, Mode mode);
  Mode mode() const { return mode_; }
  bool active = true;

  /// The force as a vector: its length is the magnitude.
  Point pushDirection() const { return direction_; }
  void setPushDirection(Point direction) { direction_ = direction; }
  Float magnitude() const;
  /// Keeps the direction's angle (along x when the direction is zero).
  void setMagnitude(Float magnitude);
  /// Radians from the x axis.
  Float angle() const;
  void setAngle(Float radians);

protected:
  void applyForces(const View& item, Point position, Point& velocity, double dt) override;
  bool endStep() override;

private:
  Mode mode_;
  Point direction_;
};

class DynamicAnimatorDelegate {
public:
  virtual ~DynamicAnimatorDelegate() = default;
  virtual void dynamicAnimatorWillResume(DynamicAnimator& /*animator*/) {}
  virtual void dynamicAnimatorDidPause(DynamicAnimator& /*animator*/) {}
};

/// Steps its behaviours 60 times a second on a main-run-loop timer (so on the virtual clock in tests) while
/// anything moves, and pauses when every item is at rest. An item that has left the reference view entirely is
/// stopped there, so a flung item does not keep the animator running forever.
class DynamicAnimator : public std::enable_shared_from_this<DynamicAnimator> {
public:
  static constexpr double kStepInterval = 1.0 / 60;

  /// The reference view is held weakly; items' positions are read and written in its coordinates.
  explicit DynamicAnimator(const std::shared_ptr<View>& referenceView);
  ~DynamicAnimator();
  DynamicAnimator(const DynamicAnimator&) = delete;
  DynamicAnimator& operator=(const DynamicAnimator&) = delete;

  std::shared_ptr<View> referenceView() const { return reference_.lock(); }
  const std::vector<std::shared_ptr<DynamicBehavior>>& behaviors() const { return behaviors_; }
  void addBehavior(const std::shared_ptr<DynamicBehavior>& behavior);
  void removeBehavior(const DynamicBehavior* behavior);
  void removeAllBehaviors();
  bool isRunning() const { return timer_ != nullptr; }
  /// Seconds stepped since the animator last started running.
  double elapsedTime() const { return elapsed_; }
  /// The item's velocity in points per second (zero for an item the animator does not move).
  Point linearVelocity(const View& item) const;
  std::weak_ptr<DynamicAnimatorDelegate> delegate;

private:
  struct ItemState {
    std::weak_ptr<View> view;
    Point velocity;
  };
  void resume();
  void pause();
  void step();
  ItemState& state(const std::shared_ptr<View>& view);

  std::weak_ptr<View> reference_;
  std::vector<std::shared_ptr<DynamicBehavior>> behaviors_;
  std::vector<ItemState> states_;
  std::shared_ptr<foundation::Timer> timer_;
  double elapsed_ = 0;
};

} // namespace ui
