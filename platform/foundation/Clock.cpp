#include "platform/foundation/Clock.h"

#include "platform/foundation/RunLoop.h"

#include <atomic>
#include <cmath>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

namespace foundation {

Nanos toNanos(TimeInterval seconds) {
  return Nanos(std::llround(seconds * 1e9));
}

TimeInterval toSeconds(Nanos nanos) {
  return static_cast<TimeInterval>(nanos.count()) / 1e9;
}

namespace {

// Ids are unique across every clock, so cancelling on a clock that did not issue the id is a harmless no-op
// (a timer armed before a test swapped clocks cancels on whatever clock is current).
std::atomic<Clock::TaskId> nextTaskId{1};

Clock::TaskId newTaskId() {
  return nextTaskId.fetch_add(1, std::memory_order_relaxed);
}

// Tasks ordered by deadline, then by id, which is scheduling order.
using TaskKey = std::pair<Nanos, Clock::TaskId>;

struct TaskTable {
  std::map<TaskKey, std::function<void()>> byDeadline;
  std::unordered_map<Clock::TaskId, Nanos> deadlineOf;

  void add(Clock::TaskId id, Nanos deadline, std::function<void()> fire) {
    byDeadline.emplace(TaskKey{deadline, id}, std::move(fire));
    deadlineOf.emplace(id, deadline);
  }
  // Removes the task and hands back its closure so it is destroyed outside the lock.
  std::function<void()> remove(Clock::TaskId id) {
    auto it = deadlineOf.find(id);
    if (it == deadlineOf.end()) {
      return {};
    }
    auto node = byDeadline.extract(TaskKey{it->second, id});
    deadlineOf.erase(it);
    return node ? std::move(node.mapped()) : std::function<void()>{};
  }
  // Removes and returns the earliest task if it is due at or before `limit`.
  std::optional<std::pair<Nanos, std::function<void()>>> popDue(Nanos limit) {
    if (byDeadline.empty() || byDeadline.begin()->first.first > limit) {
      return std::nullopt;
    }
    auto node = byDeadline.extract(byDeadline.begin());
    deadlineOf.erase(node.key().second);
    return std::pair{node.key().first, std::move(node.mapped())};
  }
  void clear(std::vector<std::function<void()>>& out) {
    for (auto& [key, fire] : byDeadline) {
      out.push_back(std::move(fire));
    }
    byDeadline.clear();
    deadlineOf.clear();
  }
};

// A clock's timer state that can be stopped at process exit.
struct Stoppable {
  virtual ~Stoppable() = default;
  virtual void shutdown() = 0;
};

Nanos wallNow() {
  return std::chrono::duration_cast<Nanos>(std::chrono::system_clock::now().time_since_epoch());
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// SystemClock

struct SystemClock::State final : Stoppable {
  std::mutex mutex;
  std::condition_variable wake;
  TaskTable tasks;
  std::thread thread;
  bool started = false;
  bool stopping = false;

  // Ends the timer thread; tasks still waiting never fire.
  void shutdown() override {
    std::vector<std::function<void()>> dropped;
    std::thread worker;
    {
      std::lock_guard lock(mutex);
      stopping = true;
      tasks.clear(dropped);
      worker = std::move(thread);
    }
    wake.notify_all();
    if (worker.joinable()) {
      if (worker.get_id() == std::this_thread::get_id()) {
        worker.detach();
      } else {
        worker.join();
      }
    }
  }

  static void loop(const std::shared_ptr<State>& self) {
    std::unique_lock lock(self->mutex);
    while (!self->stopping) {
      if (self->tasks.byDeadline.empty()) {
        self->wake.wait(lock);
        continue;
      }
      const Nanos now = wallNow();
      if (auto due = self->tasks.popDue(now)) {
        lock.unlock();
        due->second();
        due->second = nullptr;
        lock.lock();
        continue;
      }
      self->wake.wait_for(lock, self->tasks.byDeadline.begin()->first.first - now);
    }
  }
};

namespace {

// Every system clock's state, so the timer threads can be stopped at process exit before other statics go away.
struct SystemClockRegistry {
  std::mutex mutex;
  std::vector<std::weak_ptr<Stoppable>> states;
};

SystemClockRegistry& systemClockRegistry() {
  static auto* registry = new SystemClockRegistry; // never destroyed: clocks may outlive static destruction
  return *registry;
}

} // namespace

SystemClock::SystemClock() : state_(std::make_shared<State>()) {
  auto& registry = systemClockRegistry();
  std::lock_guard lock(registry.mutex);
  std::erase_if(registry.states, [](const auto& weak) { return weak.expired(); });
  registry.states.push_back(state_);
}

SystemClock::~SystemClock() {
  state_->shutdown();
}

Nanos SystemClock::now() const {
  return wallNow();
}

Clock::TaskId SystemClock::schedule(Nanos deadline, std::function<void()> fire) {
  const TaskId id = newTaskId();
  {
    std::lock_guard lock(state_->mutex);
    if (state_->stopping) {
      return id;
    }
    state_->tasks.add(id, deadline, std::move(fire));
    if (!state_->started) {
      state_->started = true;
      state_->thread = std::thread([state = state_] { State::loop(state); });
    }
  }
  state_->wake.notify_all();
  return id;
}

void SystemClock::cancel(TaskId id) {
  std::function<void()> removed;
  std::lock_guard lock(state_->mutex);
  removed = state_->tasks.remove(id); // destroyed after the lock is released: it may own anything
}

// ---------------------------------------------------------------------------------------------------------------
// VirtualClock

struct VirtualClock::State {
  mutable std::mutex mutex;
  Nanos now;
  TaskTable tasks;
};

VirtualClock::VirtualClock(Nanos start) : state_(std::make_unique<State>()) {
  state_->now = start;
}

VirtualClock::~VirtualClock() = default;

Nanos VirtualClock::now() const {
  std::lock_guard lock(state_->mutex);
  return state_->now;
}

Clock::TaskId VirtualClock::schedule(Nanos deadline, std::function<void()> fire) {
  const TaskId id = newTaskId();
  std::lock_guard lock(state_->mutex);
  state_->tasks.add(id, deadline, std::move(fire));
  return id;
}

void VirtualClock::cancel(TaskId id) {
  std::function<void()> removed;
  std::lock_guard lock(state_->mutex);
  removed = state_->tasks.remove(id);
}

void VirtualClock::advance(Nanos by) {
  advanceTo(now() + by);
}

void VirtualClock::advanceTo(Nanos time) {
  for (;;) {
    std::optional<std::pair<Nanos, std::function<void()>>> due;
    {
      std::lock_guard lock(state_->mutex);
      due = state_->tasks.popDue(time);
      if (!due) {
        break;
      }
      // Time never runs backwards: a task scheduled in the past fires at the current time.
      state_->now = std::max(state_->now, due->first);
    }
    due->second();
    due.reset();
    RunLoop::main().drain();
  }
  {
    std::lock_guard lock(state_->mutex);
    state_->now = std::max(state_->now, time);
  }
  RunLoop::main().drain();
}

std::size_t VirtualClock::pendingCount() const {
  std::lock_guard lock(state_->mutex);
  return state_->tasks.byDeadline.size();
}

// ---------------------------------------------------------------------------------------------------------------
// Clock::current

namespace {

struct Installed {
  std::mutex mutex;
  std::shared_ptr<Clock> clock;
  std::atomic<Clock*> current{nullptr};
};

Installed& installed() {
  static auto* state = new Installed; // never destroyed: read by threads that may run during static destruction
  return *state;
}

SystemClock& defaultSystemClock() {
  static auto* clock = new SystemClock; // never destroyed; its timer thread is stopped at exit below
  return *clock;
}

// Stops the system clocks' timer threads at process exit so no task fires while statics are being destroyed.
struct StopTimerThreadsAtExit {
  ~StopTimerThreadsAtExit() {
    std::vector<std::shared_ptr<Stoppable>> states;
    {
      auto& registry = systemClockRegistry();
      std::lock_guard lock(registry.mutex);
      for (auto& weak : registry.states) {
        if (auto state = weak.lock()) {
          states.push_back(std::move(state));
        }
      }
    }
    for (auto& state : states) {
      state->shutdown();
    }
  }
} stopTimerThreadsAtExit;

} // namespace

Clock& Clock::current() {
  if (Clock* clock = installed().current.load(std::memory_order_acquire)) {
    return *clock;
  }
  return defaultSystemClock();
}

void Clock::install(std::shared_ptr<Clock> clock) {
  auto& state = installed();
  std::shared_ptr<Clock> previous;
  std::lock_guard lock(state.mutex);
  previous = std::exchange(state.clock, std::move(clock));
  state.current.store(state.clock.get(), std::memory_order_release);
}

// ---------------------------------------------------------------------------------------------------------------
// ScopedVirtualClock

namespace {
// 2026-01-05 09:00 IST is 03:30 UTC.
constexpr Nanos defaultVirtualStart =
    std::chrono::sys_days{std::chrono::year{2026} / std::chrono::January / 5}.time_since_epoch() +
    std::chrono::hours(3) + std::chrono::minutes(30);
} // namespace

ScopedVirtualClock::ScopedVirtualClock() : ScopedVirtualClock(defaultVirtualStart) {}

ScopedVirtualClock::ScopedVirtualClock(Nanos start) : clock_(std::make_shared<VirtualClock>(start)) {
  Clock::install(clock_);
}

ScopedVirtualClock::~ScopedVirtualClock() {
  Clock::install(nullptr);
}

} // namespace foundation
