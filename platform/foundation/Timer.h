// Timers on the main run loop, one-shot or repeating, timed on `Clock::current()`.
#pragma once

#include "platform/foundation/Clock.h"

#include <functional>
#include <memory>

namespace foundation {

class Timer : public std::enable_shared_from_this<Timer> {
public:
  using Block = std::function<void(Timer&)>;

  /// Schedules a timer on the main run loop. A repeating timer fires every `interval` from its first deadline
  /// (deadlines do not drift with late firing). The run loop keeps the timer alive until it is invalidated or,
  /// for a one-shot timer, has fired.
  static std::shared_ptr<Timer> scheduledTimer(TimeInterval interval, bool repeats, Block block);

  void invalidate();
  bool isValid() const;
  TimeInterval timeInterval() const { return interval_; }
  /// Fires now (outside the schedule); a one-shot timer is then invalidated.
  void fire();

  ~Timer();

private:
  Timer(TimeInterval interval, bool repeats, Block block);
  void arm(Nanos deadline);

  struct State;
  TimeInterval interval_;
  bool repeats_;
  std::shared_ptr<State> state_;
};

} // namespace foundation
