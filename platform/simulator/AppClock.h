// The app's clock in the simulator: the machine's time plus an offset that "advance the clock by…" grows, so
// features that depend on elapsed time can be tried without waiting (the machine's clock is never touched).
#pragma once

#include "platform/foundation/Clock.h"

#include <map>
#include <mutex>

namespace simulator {

class AppClock final : public foundation::Clock {
public:
  AppClock();
  ~AppClock() override;

  foundation::Nanos now() const override;
  TaskId schedule(foundation::Nanos deadline, std::function<void()> fire) override;
  void cancel(TaskId id) override;

  /// Moves the app's time forward; work scheduled before the new time fires now, in deadline order.
  void advance(foundation::Nanos by);
  foundation::Nanos offset() const;

private:
  struct Task {
    foundation::Nanos deadline;
    std::function<void()> fire;
    TaskId systemId = 0;
  };
  void arm(TaskId id, Task& task);

  foundation::SystemClock system_;
  mutable std::mutex mutex_;
  foundation::Nanos offset_{0};
  std::map<TaskId, Task> tasks_;
  TaskId nextId_ = 1;
};

} // namespace simulator
