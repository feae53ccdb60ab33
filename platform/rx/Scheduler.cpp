#include "platform/rx/Scheduler.h"

#include "platform/foundation/DispatchQueue.h"
#include "platform/foundation/RunLoop.h"

#include <atomic>
#include <mutex>
#include <vector>

namespace rx {

using foundation::DispatchQueue;
using foundation::DispatchWorkItem;

namespace {

Disposable cancelling(const std::shared_ptr<DispatchWorkItem>& item) {
  std::weak_ptr<DispatchWorkItem> weak = item;
  return Disposable::create([weak] {
    if (auto item = weak.lock())
      item->cancel();
  });
}

} // namespace

foundation::Nanos Scheduler::now() const {
  return foundation::Clock::current().now();
}

bool Scheduler::runIfImmediate(const std::function<void()>&) {
  return false;
}

// --- dispatch queues

DispatchQueueScheduler::DispatchQueueScheduler(std::shared_ptr<DispatchQueue> queue) : queue_(std::move(queue)) {}

Disposable DispatchQueueScheduler::schedule(std::function<void()> action) {
  auto item = std::make_shared<DispatchWorkItem>(std::move(action));
  queue_->async(item);
  return cancelling(item);
}

Disposable DispatchQueueScheduler::scheduleAfter(foundation::Nanos delay, std::function<void()> action) {
  auto item = std::make_shared<DispatchWorkItem>(std::move(action));
  queue_->asyncAfter(delay, item);
  return cancelling(item);
}

SerialDispatchQueueScheduler::SerialDispatchQueueScheduler(std::shared_ptr<DispatchQueue> queue)
    : DispatchQueueScheduler(std::move(queue)) {}
SerialDispatchQueueScheduler::SerialDispatchQueueScheduler(std::string label, foundation::QoS qos)
    : DispatchQueueScheduler(DispatchQueue::make(std::move(label), DispatchQueue::Attributes::serial, qos)) {}

ConcurrentDispatchQueueScheduler::ConcurrentDispatchQueueScheduler(std::shared_ptr<DispatchQueue> queue)
    : DispatchQueueScheduler(std::move(queue)) {}
ConcurrentDispatchQueueScheduler::ConcurrentDispatchQueueScheduler(foundation::QoS qos)
    : DispatchQueueScheduler(DispatchQueue::global(qos)) {}

// --- main

struct MainScheduler::State {
  // Work of this scheduler still waiting on the main queue; while there is some, work scheduled on the main
  // thread waits behind it so that order is kept.
  std::atomic<long> enqueued{0};
};

MainScheduler::MainScheduler() : state_(std::make_shared<State>()) {}

Disposable MainScheduler::schedule(std::function<void()> action) {
  if (runIfImmediate(action)) {
    return Disposable();
  }
  state_->enqueued.fetch_add(1);
  // A cancelled block still runs (to keep the count right) but skips the action.
  auto cancelled = std::make_shared<std::atomic<bool>>(false);
  DispatchQueue::main()->async([state = state_, cancelled, action = std::move(action)] {
    state->enqueued.fetch_sub(1);
    if (!cancelled->load())
      action();
  });
  return Disposable::create([cancelled] { cancelled->store(true); });
}

bool MainScheduler::runIfImmediate(const std::function<void()>& action) {
  if (!foundation::isMainThread()) {
    return false;
  }
  if (state_->enqueued.fetch_add(1) != 0) {
    state_->enqueued.fetch_sub(1);
    return false;
  }
  struct Leave {
    State& s;
    ~Leave() { s.enqueued.fetch_sub(1); }
  } leave{*state_};
  action();
  return true;
}

Disposable MainScheduler::scheduleAfter(foundation::Nanos delay, std::function<void()> action) {
  auto item = std::make_shared<DispatchWorkItem>(std::move(action));
  DispatchQueue::main()->asyncAfter(delay, item);
  return cancelling(item);
}

namespace {
std::mutex gMainMutex;
SchedulerPtr& mainSlot() {
  static SchedulerPtr slot = std::make_shared<MainScheduler>();
  return slot;
}
SchedulerPtr& asyncSlot() {
  static SchedulerPtr slot = std::make_shared<SerialDispatchQueueScheduler>(DispatchQueue::main());
  return slot;
}
} // namespace

SchedulerPtr MainScheduler::instance() {
  std::lock_guard lock(gMainMutex);
  return mainSlot();
}

SchedulerPtr MainScheduler::asyncInstance() {
  std::lock_guard lock(gMainMutex);
  return asyncSlot();
}

ScopedMainScheduler::ScopedMainScheduler(SchedulerPtr instance, SchedulerPtr asyncInstance) {
  std::lock_guard lock(gMainMutex);
  previous_ = std::exchange(mainSlot(), std::move(instance));
  if (asyncInstance)
    previousAsync_ = std::exchange(asyncSlot(), std::move(asyncInstance));
}

ScopedMainScheduler::~ScopedMainScheduler() {
  std::lock_guard lock(gMainMutex);
  mainSlot() = std::move(previous_);
  if (previousAsync_)
    asyncSlot() = std::move(previousAsync_);
}

// --- serial delivery

struct detail::SerialDelivery::State : std::enable_shared_from_this<State> {
  explicit State(SchedulerPtr s) : scheduler(std::move(s)) {}
  SchedulerPtr scheduler;
  std::mutex mutex;
  // Waiting items from `head` on; no storage until something has to wait.
  std::vector<std::function<void()>> items;
  std::size_t head = 0;
  bool running = false;
  bool disposed = false;

  bool hasItems() const { return head < items.size(); }

  void drain() {
    for (;;) {
      std::function<void()> item;
      {
        std::lock_guard lock(mutex);
        if (disposed || !hasItems()) {
          items.clear();
          head = 0;
          running = false;
          return;
        }
        item = std::move(items[head++]);
        if (head >= 64 && head * 2 >= items.size()) {
          // A long-running drain drops the slots it has used, so a steady stream does not grow the buffer.
          items.erase(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(head));
          head = 0;
        }
      }
      item();
    }
  }
};

detail::SerialDelivery::SerialDelivery(SchedulerPtr scheduler)
    : state_(std::make_shared<State>(std::move(scheduler))) {}

void detail::SerialDelivery::enqueue(std::function<void()> item) const {
  {
    std::lock_guard lock(state_->mutex);
    if (state_->disposed)
      return;
    state_->items.push_back(std::move(item));
    if (state_->running)
      return;
    state_->running = true;
  }
  // The drain checks `disposed` itself, so its own disposable is not needed.
  state_->scheduler->schedule([state = state_] { state->drain(); });
}

bool detail::SerialDelivery::runIfIdle(const std::function<void()>& item) const {
  {
    std::lock_guard lock(state_->mutex);
    if (state_->disposed) {
      return true; // dropped, as a queued item would be
    }
    if (state_->running || state_->hasItems()) {
      return false;
    }
    state_->running = true;
  }
  // Whatever the item queues behind itself (re-entrant emissions) runs right after it, in order. The state is
  // held because the item may end the subscription that owns this delivery.
  const std::shared_ptr<State> state = state_;
  if (!state->scheduler->runIfImmediate([&item, &state] {
        item();
        state->drain();
      })) {
    // Items queued meanwhile (an error or completion from the same source) still need their drain.
    bool pending = false;
    {
      std::lock_guard lock(state_->mutex);
      pending = state_->hasItems() && !state_->disposed;
      state_->running = pending;
    }
    if (pending) {
      state_->scheduler->schedule([state = state_] { state->drain(); });
    }
    return false;
  }
  return true;
}

void detail::SerialDelivery::dispose() const {
  std::vector<std::function<void()>> dropped;
  {
    std::lock_guard lock(state_->mutex);
    state_->disposed = true;
    dropped.swap(state_->items);
    state_->head = 0;
  }
}

Disposable detail::SerialDelivery::asDisposable() const {
  return Disposable::create([self = *this] { self.dispose(); });
}

} // namespace rx
