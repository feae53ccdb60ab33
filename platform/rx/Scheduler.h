// Schedulers: where and when stream work runs. Every delay goes through foundation's clock and queues, so a
// test that installs foundation::ScopedVirtualClock drives all time operators with `advance`.
#pragma once

#include "platform/foundation/Clock.h"
#include "platform/rx/Disposable.h"

#include <functional>
#include <memory>
#include <string>

namespace foundation {
class DispatchQueue;
enum class QoS;
} // namespace foundation

namespace rx {

class Scheduler {
public:
  virtual ~Scheduler() = default;
  /// The time of `foundation::Clock::current()`.
  virtual foundation::Nanos now() const;
  /// Runs `action` on the scheduler; disposing before it runs cancels it.
  virtual Disposable schedule(std::function<void()> action) = 0;
  /// Runs `action` after `delay`; disposing before it runs cancels it.
  virtual Disposable scheduleAfter(foundation::Nanos delay, std::function<void()> action) = 0;
  /// Runs `action` now and returns true when `schedule` would run it at once on this thread; otherwise runs
  /// nothing and returns false. Lets callers skip copying work that needs no queue.
  virtual bool runIfImmediate(const std::function<void()>& action);
};
using SchedulerPtr = std::shared_ptr<Scheduler>;

/// Runs work on a dispatch queue. Over a concurrent queue blocks may run in parallel; operators that need one
/// element at a time (observeOn) keep their own order per subscription.
class DispatchQueueScheduler : public Scheduler {
public:
  explicit DispatchQueueScheduler(std::shared_ptr<foundation::DispatchQueue> queue);
  Disposable schedule(std::function<void()> action) override;
  Disposable scheduleAfter(foundation::Nanos delay, std::function<void()> action) override;
  const std::shared_ptr<foundation::DispatchQueue>& queue() const { return queue_; }

private:
  std::shared_ptr<foundation::DispatchQueue> queue_;
};

class SerialDispatchQueueScheduler final : public DispatchQueueScheduler {
public:
  /// Over a serial queue (the main queue included).
  explicit SerialDispatchQueueScheduler(std::shared_ptr<foundation::DispatchQueue> queue);
  /// Over a new serial queue with `label`.
  SerialDispatchQueueScheduler(std::string label, foundation::QoS qos);
};

class ConcurrentDispatchQueueScheduler final : public DispatchQueueScheduler {
public:
  explicit ConcurrentDispatchQueueScheduler(std::shared_ptr<foundation::DispatchQueue> queue);
  /// Over the global queue of `qos`.
  explicit ConcurrentDispatchQueueScheduler(foundation::QoS qos);
};

/// The main-thread scheduler: runs work at once when called on the main thread with nothing of its own queued,
/// otherwise in a later turn of the main queue.
class MainScheduler final : public Scheduler {
public:
  MainScheduler();
  Disposable schedule(std::function<void()> action) override;
  Disposable scheduleAfter(foundation::Nanos delay, std::function<void()> action) override;
  bool runIfImmediate(const std::function<void()>& action) override;

  /// The synchronous main scheduler (replaceable in tests with ScopedMainScheduler).
  static SchedulerPtr instance();
  /// The asynchronous main scheduler: always a later turn of the main queue, even on the main thread.
  static SchedulerPtr asyncInstance();

private:
  struct State;
  std::shared_ptr<State> state_;
};

/// Test hook: replaces MainScheduler::instance() (and asyncInstance() when given) for its lifetime.
class ScopedMainScheduler {
public:
  explicit ScopedMainScheduler(SchedulerPtr instance, SchedulerPtr asyncInstance = nullptr);
  ~ScopedMainScheduler();
  ScopedMainScheduler(const ScopedMainScheduler&) = delete;
  ScopedMainScheduler& operator=(const ScopedMainScheduler&) = delete;

private:
  SchedulerPtr previous_;
  SchedulerPtr previousAsync_;
};

namespace detail {
/// Runs queued items on a scheduler one at a time, in the order they were queued, whatever the scheduler's
/// own concurrency. Used by observeOn; one per subscription.
class SerialDelivery {
public:
  explicit SerialDelivery(SchedulerPtr scheduler);
  void enqueue(std::function<void()> item) const;
  /// Runs `item` at once, without queueing it, when nothing is queued or running and the scheduler would run it
  /// immediately here; returns false (having run nothing) otherwise.
  bool runIfIdle(const std::function<void()>& item) const;
  /// Drops queued items; nothing runs afterwards.
  void dispose() const;
  Disposable asDisposable() const;

private:
  struct State;
  std::shared_ptr<State> state_;
};
} // namespace detail

} // namespace rx
