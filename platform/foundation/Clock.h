// One clock behind every time read and every delayed piece of work, so tests can run in virtual time.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

namespace foundation {

/// Nanoseconds since 1970-01-01 00:00:00 UTC.
using Nanos = std::chrono::nanoseconds;
/// Seconds, as the phone platform counts intervals.
using TimeInterval = double;

Nanos toNanos(TimeInterval seconds);
TimeInterval toSeconds(Nanos nanos);

class Clock {
public:
  using TaskId = std::uint64_t;

  virtual ~Clock() = default;

  /// Wall time since 1970.
  virtual Nanos now() const = 0;

  /// Runs `fire` once the clock reaches `deadline`. `fire` must be short: it only hands work on to a queue.
  /// On the system clock it runs on a timer thread; on a virtual clock, inside `advance`.
  /// Tasks with equal deadlines fire in the order they were scheduled.
  virtual TaskId schedule(Nanos deadline, std::function<void()> fire) = 0;

  /// Cancels a scheduled task; a task that already fired or was cancelled is ignored.
  virtual void cancel(TaskId id) = 0;

  /// The clock in use. The system clock unless a test installed another.
  static Clock& current();
  /// Installs `clock` process-wide (tests only); nullptr restores the system clock.
  static void install(std::shared_ptr<Clock> clock);
};

/// The real clock: wall time, with a timer thread that fires scheduled tasks when due.
class SystemClock final : public Clock {
public:
  SystemClock();
  ~SystemClock() override;
  Nanos now() const override;
  TaskId schedule(Nanos deadline, std::function<void()> fire) override;
  void cancel(TaskId id) override;

private:
  struct State;
  std::shared_ptr<State> state_;
};

/// A clock that only moves when told to. `advance` fires every task that falls due, in deadline order,
/// setting `now()` to each task's deadline as it fires, and drains the main run loop after each one, so
/// work posted to the main queue by a timer runs before the next timer fires.
class VirtualClock final : public Clock {
public:
  explicit VirtualClock(Nanos start);
  ~VirtualClock() override;
  Nanos now() const override;
  TaskId schedule(Nanos deadline, std::function<void()> fire) override;
  void cancel(TaskId id) override;

  void advance(Nanos by);
  void advance(TimeInterval seconds) { advance(toNanos(seconds)); }
  void advanceTo(Nanos time);
  /// Number of tasks still waiting.
  std::size_t pendingCount() const;

private:
  struct State;
  std::unique_ptr<State> state_;
};

/// Installs a fresh virtual clock for the lifetime of the object (a test fixture member) and restores the
/// system clock afterwards. The default start is 2026-01-05 09:00:00 IST, a Monday morning before the market opens.
class ScopedVirtualClock {
public:
  ScopedVirtualClock();
  explicit ScopedVirtualClock(Nanos start);
  ~ScopedVirtualClock();
  ScopedVirtualClock(const ScopedVirtualClock&) = delete;
  ScopedVirtualClock& operator=(const ScopedVirtualClock&) = delete;

  VirtualClock& clock() { return *clock_; }
  VirtualClock* operator->() { return clock_.get(); }

private:
  std::shared_ptr<VirtualClock> clock_;
};

} // namespace foundation
