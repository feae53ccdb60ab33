#include "platform/foundation/DispatchQueue.h"

#include "platform/foundation/RunLoop.h"

#include <algorithm>
#include <array>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace foundation {

DispatchWorkItem::DispatchWorkItem(std::function<void()> block) : block_(std::move(block)) {}

void DispatchWorkItem::perform() {
  if (!cancelled_ && block_) {
    block_();
  }
}

namespace {

class Pool;

// The pool whose block the calling thread is running.
thread_local const Pool* currentPool = nullptr;

// Worker threads of a background queue. Threads start on demand, up to the queue's width, and end after a while
// without work. They hold the pool alive, so blocks still queued when the queue object goes away still run.
class Pool : public std::enable_shared_from_this<Pool> {
public:
  explicit Pool(std::size_t width) : width_(width) {}

  void enqueue(std::function<void()> block, bool barrier) {
    bool spawn = false;
    {
      std::lock_guard lock(mutex_);
      if (shuttingDown_) {
        return; // process exit: the block is dropped
      }
      pending_.push_back(Entry{std::move(block), barrier});
      if (liveWorkers_ < width_ && pending_.size() > idleWorkers_) {
        ++liveWorkers_;
        spawn = true;
      }
    }
    wake_.notify_all();
    if (spawn) {
      std::thread([self = shared_from_this()] { self->work(); }).detach();
    }
  }

  // The queue object is gone: run what is queued, then let the threads end.
  void release() {
    {
      std::lock_guard lock(mutex_);
      ownerGone_ = true;
    }
    wake_.notify_all();
  }

  // Process exit: drop queued blocks and ask the threads to end after their current block.
  void shutDown() {
    std::deque<Entry> dropped;
    {
      std::lock_guard lock(mutex_);
      shuttingDown_ = true;
      dropped.swap(pending_);
    }
    wake_.notify_all();
  }

  bool waitForWorkers(std::chrono::steady_clock::time_point deadline) {
    std::unique_lock lock(mutex_);
    return workersGone_.wait_until(lock, deadline, [&] { return liveWorkers_ == 0; });
  }

private:
  struct Entry {
    std::function<void()> block;
    bool barrier = false;
  };

  bool canTakeFront() const {
    if (pending_.empty() || barrierRunning_) {
      return false;
    }
    if (width_ == 1 || pending_.front().barrier) {
      return running_ == 0;
    }
    return true;
  }

  void work() {
    const auto idleTimeout = std::chrono::seconds(5);
    std::unique_lock lock(mutex_);
    while (!shuttingDown_) {
      if (canTakeFront()) {
        Entry entry = std::move(pending_.front());
        pending_.pop_front();
        ++running_;
        barrierRunning_ = entry.barrier;
        lock.unlock();
        const Pool* outer = std::exchange(currentPool, this);
        entry.block();
        entry.block = nullptr;
        currentPool = outer;
        lock.lock();
        --running_;
        barrierRunning_ = false;
        if (!pending_.empty()) {
          wake_.notify_all();
        }
        continue;
      }
      if (ownerGone_ && pending_.empty()) {
        break;
      }
      ++idleWorkers_;
      const bool timedOut = wake_.wait_for(lock, idleTimeout) == std::cv_status::timeout;
      --idleWorkers_;
      if (timedOut && pending_.empty()) {
        break;
      }
    }
    --liveWorkers_;
    workersGone_.notify_all();
  }

  const std::size_t width_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable workersGone_;
  std::deque<Entry> pending_;
  std::size_t running_ = 0;
  bool barrierRunning_ = false;
  std::size_t liveWorkers_ = 0;
  std::size_t idleWorkers_ = 0;
  bool ownerGone_ = false;
  bool shuttingDown_ = false;
};

struct PoolRegistry {
  std::mutex mutex;
  std::vector<std::weak_ptr<Pool>> pools;
  bool exiting = false;
};

PoolRegistry& poolRegistry() {
  static auto* registry = new PoolRegistry; // never destroyed: queues may be made during static destruction
  return *registry;
}

std::shared_ptr<Pool> makePool(std::size_t width) {
  auto pool = std::make_shared<Pool>(width);
  auto& registry = poolRegistry();
  std::lock_guard lock(registry.mutex);
  if (registry.exiting) {
    pool->shutDown();
  }
  std::erase_if(registry.pools, [](const auto& weak) { return weak.expired(); });
  registry.pools.push_back(pool);
  return pool;
}

// At process exit, queued background work is dropped and running blocks get a short while to end, so no worker
// touches statics while they are destroyed. A worker still busy after that is left to the process's end.
struct StopQueuesAtExit {
  ~StopQueuesAtExit() {
    std::vector<std::shared_ptr<Pool>> pools;
    {
      auto& registry = poolRegistry();
      std::lock_guard lock(registry.mutex);
      registry.exiting = true;
      for (auto& weak : registry.pools) {
        if (auto pool = weak.lock()) {
          pools.push_back(std::move(pool));
        }
      }
    }
    for (auto& pool : pools) {
      pool->shutDown();
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    for (auto& pool : pools) {
      pool->waitForWorkers(deadline);
    }
  }
} stopQueuesAtExit;

std::size_t concurrentWidth() {
  return std::clamp<std::size_t>(std::thread::hardware_concurrency(), 4, 16);
}

} // namespace

struct DispatchQueue::State {
  bool isMain = false;
  std::shared_ptr<Pool> pool; // null for the main queue
};

DispatchQueue::DispatchQueue(std::string label, Attributes attributes, QoS qos)
    : label_(std::move(label)), attributes_(attributes), qos_(qos), state_(std::make_shared<State>()) {}

DispatchQueue::~DispatchQueue() {
  if (state_->pool) {
    state_->pool->release();
  }
}

const std::shared_ptr<DispatchQueue>& DispatchQueue::main() {
  static auto* queue = [] {
    auto* made =
        new std::shared_ptr<DispatchQueue>(new DispatchQueue("main", Attributes::serial, QoS::userInteractive));
    (*made)->state_->isMain = true;
    return made;
  }(); // never destroyed
  return *queue;
}

const std::shared_ptr<DispatchQueue>& DispatchQueue::global(QoS qos) {
  static auto* queues = [] {
    auto* made = new std::array<std::shared_ptr<DispatchQueue>, 5>;
    for (std::size_t i = 0; i < made->size(); ++i) {
      (*made)[i] = make("global", Attributes::concurrent, static_cast<QoS>(i));
    }
    return made;
  }(); // never destroyed
  return (*queues)[static_cast<std::size_t>(qos)];
}

std::shared_ptr<DispatchQueue> DispatchQueue::make(std::string label, Attributes attributes, QoS qos) {
  std::shared_ptr<DispatchQueue> queue(new DispatchQueue(std::move(label), attributes, qos));
  queue->state_->pool = makePool(attributes == Attributes::serial ? 1 : concurrentWidth());
  return queue;
}

namespace {

void submit(const std::shared_ptr<Pool>& pool, std::function<void()> block, bool barrier) {
  if (pool) {
    pool->enqueue(std::move(block), barrier);
  } else {
    RunLoop::main().perform(std::move(block));
  }
}

} // namespace

void DispatchQueue::async(std::function<void()> block) {
  submit(state_->pool, std::move(block), false);
}

void DispatchQueue::async(const std::shared_ptr<DispatchWorkItem>& item) {
  async([item] { item->perform(); });
}

void DispatchQueue::asyncAfter(Nanos delay, std::function<void()> block) {
  Clock& clock = Clock::current();
  // The pending task holds the queue's threads alive, as a queued block would.
  clock.schedule(clock.now() + delay,
                 [pool = state_->pool, block = std::move(block)]() mutable { submit(pool, std::move(block), false); });
}

void DispatchQueue::asyncAfter(Nanos delay, const std::shared_ptr<DispatchWorkItem>& item) {
  asyncAfter(delay, [item] { item->perform(); });
}

void DispatchQueue::asyncBarrier(std::function<void()> block) {
  submit(state_->pool, std::move(block), attributes_ == Attributes::concurrent);
}

namespace {

// Runs `block` through `post` and waits for it on the calling thread; an exception from the block is rethrown here.
void runAndWait(const std::function<void()>& block, const std::function<void(std::function<void()>)>& post) {
  struct Wait {
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    std::exception_ptr error;
  } wait;
  post([&] {
    try {
      block();
    } catch (...) {
      wait.error = std::current_exception();
    }
    // Notified under the lock: the waiter's frame, which holds `wait`, may end as soon as it sees `finished`.
    std::lock_guard lock(wait.mutex);
    wait.finished = true;
    wait.done.notify_all();
  });
  std::unique_lock lock(wait.mutex);
  wait.done.wait(lock, [&] { return wait.finished; });
  if (wait.error) {
    std::rethrow_exception(wait.error);
  }
}

} // namespace

void DispatchQueue::sync(const std::function<void()>& block) {
  // Already on this queue: waiting for ourselves would never end, so the block runs in place.
  if (isCurrent()) {
    block();
    return;
  }
  runAndWait(block, [this](std::function<void()> wrapped) { submit(state_->pool, std::move(wrapped), false); });
}

void DispatchQueue::syncBarrier(const std::function<void()>& block) {
  if (isCurrent()) {
    block();
    return;
  }
  const bool barrier = attributes_ == Attributes::concurrent;
  runAndWait(block,
             [this, barrier](std::function<void()> wrapped) { submit(state_->pool, std::move(wrapped), barrier); });
}

bool DispatchQueue::isMain() const {
  return state_->isMain;
}

bool DispatchQueue::isCurrent() const {
  if (state_->isMain) {
    return isMainThread();
  }
  return currentPool != nullptr && currentPool == state_->pool.get();
}

} // namespace foundation
