#include "platform/foundation/OperationQueue.h"

#include "platform/foundation/RunLoop.h"

#include <algorithm>
#include <condition_variable>
#include <limits>
#include <list>
#include <mutex>
#include <stdexcept>

namespace foundation {

struct Operation::State {
  mutable std::mutex mutex;
  mutable std::condition_variable finishedChanged;
  bool started = false;
  bool executing = false;
  bool finished = false;
  bool cancelled = false;
  bool enqueued = false;
  std::vector<std::shared_ptr<Operation>> dependencies;
  std::vector<std::weak_ptr<Operation>> dependents;
  std::function<void()> completion;
  std::weak_ptr<OperationQueueCore> queue;
};

// The shared part of a queue: operations held by running work keep it alive after the queue object is gone.
class OperationQueueCore : public std::enable_shared_from_this<OperationQueueCore> {
public:
  OperationQueueCore(std::shared_ptr<DispatchQueue> executor, int maxConcurrent)
      : executor_(std::move(executor)), maxConcurrent_(maxConcurrent) {}

  void add(const std::shared_ptr<Operation>& operation) {
    {
      std::lock_guard opLock(operation->state_->mutex);
      auto& op = *operation->state_;
      if (op.enqueued || op.started) {
        throw std::invalid_argument("operation is already in a queue or has started");
      }
      op.enqueued = true;
      op.queue = weak_from_this();
    }
    {
      std::lock_guard lock(mutex_);
      entries_.push_back(Entry{operation});
    }
    pump();
  }

  // Starts every operation that may start now.
  void pump() {
    std::vector<std::shared_ptr<Operation>> toStart;
    {
      std::lock_guard lock(mutex_);
      const std::size_t limit =
          maxConcurrent_ < 0 ? std::numeric_limits<std::size_t>::max() : static_cast<std::size_t>(maxConcurrent_);
      for (auto& entry : entries_) {
        if (suspended_) {
          break;
        }
        if (entry.dispatched || !entry.operation->isReady()) {
          continue;
        }
        // A cancelled operation only passes through to finish, so it takes no place among the running ones.
        const bool cancelled = entry.operation->isCancelled();
        if (!cancelled && running_ >= limit) {
          continue;
        }
        entry.dispatched = true;
        entry.holdsSlot = !cancelled;
        running_ += entry.holdsSlot ? 1 : 0;
        toStart.push_back(entry.operation);
      }
    }
    for (auto& operation : toStart) {
      executor_->async([operation] { operation->start(); });
    }
  }

  void finished(const Operation* operation) {
    {
      std::lock_guard lock(mutex_);
      auto it = std::find_if(entries_.begin(), entries_.end(),
                             [&](const Entry& entry) { return entry.operation.get() == operation; });
      if (it != entries_.end()) {
        running_ -= it->holdsSlot ? 1 : 0;
        entries_.erase(it);
      }
      if (entries_.empty()) {
        empty_.notify_all();
      }
    }
    pump();
  }

  void setMaxConcurrent(int count) {
    {
      std::lock_guard lock(mutex_);
      maxConcurrent_ = count;
    }
    pump();
  }

  int maxConcurrent() const {
    std::lock_guard lock(mutex_);
    return maxConcurrent_;
  }

  void setSuspended(bool suspended) {
    {
      std::lock_guard lock(mutex_);
      suspended_ = suspended;
    }
    pump();
  }

  bool suspended() const {
    std::lock_guard lock(mutex_);
    return suspended_;
  }

  std::vector<std::shared_ptr<Operation>> operations() const {
    std::lock_guard lock(mutex_);
    std::vector<std::shared_ptr<Operation>> out;
    out.reserve(entries_.size());
    for (const auto& entry : entries_) {
      out.push_back(entry.operation);
    }
    return out;
  }

  std::size_t count() const {
    std::lock_guard lock(mutex_);
    return entries_.size();
  }

  void waitUntilEmpty() {
    if (executor_->isMain() && isMainThread()) {
      // The operations run on this very thread, so it keeps the run loop turning while it waits.
      while (!RunLoop::main().runUntil([this] { return count() == 0; }, std::chrono::hours(1))) {
      }
      return;
    }
    std::unique_lock lock(mutex_);
    empty_.wait(lock, [&] { return entries_.empty(); });
  }

  // Everything an operation does that touches its queue or other operations.
  static void finish(Operation& operation);
  static void cancelled(Operation& operation);
  static void dependencyAdded(Operation& operation, const std::shared_ptr<Operation>& dependency);

private:
  struct Entry {
    std::shared_ptr<Operation> operation;
    bool dispatched = false;
    bool holdsSlot = false;
  };

  std::shared_ptr<DispatchQueue> executor_;
  mutable std::mutex mutex_;
  std::condition_variable empty_;
  std::list<Entry> entries_;
  std::size_t running_ = 0;
  int maxConcurrent_;
  bool suspended_ = false;
};

void OperationQueueCore::finish(Operation& operation) {
  auto& state = *operation.state_;
  std::function<void()> completion;
  std::vector<std::weak_ptr<Operation>> dependents;
  std::shared_ptr<OperationQueueCore> queue;
  {
    std::lock_guard lock(state.mutex);
    if (state.finished) {
      return;
    }
    state.executing = false;
    state.finished = true;
    completion = std::move(state.completion);
    dependents = std::move(state.dependents);
    queue = state.queue.lock();
    state.finishedChanged.notify_all();
  }
  if (completion) {
    completion();
  }
  // Keeps the operation alive while its queue lets go of it.
  auto self = operation.weak_from_this().lock();
  if (queue) {
    queue->finished(&operation);
  }
  for (const auto& weak : dependents) {
    if (auto dependent = weak.lock()) {
      if (auto dependentQueue = dependent->state_->queue.lock()) {
        dependentQueue->pump();
      }
    }
  }
}

void OperationQueueCore::cancelled(Operation& operation) {
  std::shared_ptr<OperationQueueCore> queue;
  {
    std::lock_guard lock(operation.state_->mutex);
    queue = operation.state_->queue.lock();
  }
  if (queue) {
    queue->pump(); // it may start now: a cancelled operation no longer waits
  }
}

void OperationQueueCore::dependencyAdded(Operation& operation, const std::shared_ptr<Operation>& dependency) {
  bool dependencyFinished = false;
  {
    std::lock_guard lock(dependency->state_->mutex);
    dependencyFinished = dependency->state_->finished;
    if (!dependencyFinished) {
      dependency->state_->dependents.push_back(operation.weak_from_this());
    }
  }
  if (dependencyFinished) {
    cancelled(operation); // not cancelled, but the same: its readiness may have changed
  }
}

// ---------------------------------------------------------------------------------------------------------------
// Operation

Operation::Operation() : state_(std::make_shared<State>()) {}

Operation::~Operation() = default;

void Operation::start() {
  bool runMain = false;
  {
    std::lock_guard lock(state_->mutex);
    if (state_->started) {
      return;
    }
    state_->started = true;
    runMain = !state_->cancelled;
    state_->executing = runMain;
  }
  if (runMain) {
    main();
    if (isAsynchronous()) {
      return; // finished by the subclass's call to `finish()`
    }
  }
  markFinished();
}

void Operation::markFinished() {
  OperationQueueCore::finish(*this);
}

void Operation::cancel() {
  {
    std::lock_guard lock(state_->mutex);
    if (state_->cancelled || state_->finished) {
      return;
    }
    state_->cancelled = true;
  }
  OperationQueueCore::cancelled(*this);
}

bool Operation::isCancelled() const {
  std::lock_guard lock(state_->mutex);
  return state_->cancelled;
}

bool Operation::isExecuting() const {
  std::lock_guard lock(state_->mutex);
  return state_->executing;
}

bool Operation::isFinished() const {
  std::lock_guard lock(state_->mutex);
  return state_->finished;
}

bool Operation::isReady() const {
  std::vector<std::shared_ptr<Operation>> dependencies;
  {
    std::lock_guard lock(state_->mutex);
    if (state_->cancelled) {
      return true;
    }
    dependencies = state_->dependencies;
  }
  return std::all_of(dependencies.begin(), dependencies.end(),
                     [](const auto& dependency) { return dependency->isFinished(); });
}

void Operation::addDependency(const std::shared_ptr<Operation>& dependency) {
  if (!dependency || dependency.get() == this) {
    return;
  }
  {
    std::lock_guard lock(state_->mutex);
    if (std::find(state_->dependencies.begin(), state_->dependencies.end(), dependency) != state_->dependencies.end()) {
      return;
    }
    state_->dependencies.push_back(dependency);
  }
  OperationQueueCore::dependencyAdded(*this, dependency);
}

void Operation::removeDependency(const std::shared_ptr<Operation>& dependency) {
  {
    std::lock_guard lock(state_->mutex);
    std::erase(state_->dependencies, dependency);
  }
  OperationQueueCore::cancelled(*this); // readiness may have changed
}

std::vector<std::shared_ptr<Operation>> Operation::dependencies() const {
  std::lock_guard lock(state_->mutex);
  return state_->dependencies;
}

void Operation::setCompletionBlock(std::function<void()> block) {
  std::lock_guard lock(state_->mutex);
  state_->completion = std::move(block);
}

void Operation::waitUntilFinished() const {
  std::unique_lock lock(state_->mutex);
  state_->finishedChanged.wait(lock, [&] { return state_->finished; });
}

BlockOperation::BlockOperation(std::function<void()> block) : block_(std::move(block)) {}

void BlockOperation::main() {
  if (block_) {
    block_();
  }
}

void AsyncOperation::finish() {
  markFinished();
}

// ---------------------------------------------------------------------------------------------------------------
// OperationQueue

OperationQueue::OperationQueue(std::string name, QoS qos)
    : OperationQueue(
          name, DispatchQueue::make(name.empty() ? "operations" : name, DispatchQueue::Attributes::concurrent, qos),
          defaultMaxConcurrentOperationCount) {}

OperationQueue::OperationQueue(std::string name, std::shared_ptr<DispatchQueue> executor, int maxConcurrent)
    : name_(std::move(name)), core_(std::make_shared<OperationQueueCore>(std::move(executor), maxConcurrent)) {}

OperationQueue::~OperationQueue() = default;

const std::shared_ptr<OperationQueue>& OperationQueue::main() {
  static auto* queue = new std::shared_ptr<OperationQueue>(new OperationQueue("main", DispatchQueue::main(), 1));
  return *queue; // never destroyed, like the main run loop
}

void OperationQueue::addOperation(const std::shared_ptr<Operation>& operation) {
  if (!operation) {
    throw std::invalid_argument("null operation");
  }
  core_->add(operation);
}

void OperationQueue::addOperation(std::function<void()> block) {
  core_->add(std::make_shared<BlockOperation>(std::move(block)));
}

void OperationQueue::addOperations(const std::vector<std::shared_ptr<Operation>>& operations, bool waitUntilFinished) {
  for (const auto& operation : operations) {
    addOperation(operation);
  }
  if (waitUntilFinished) {
    for (const auto& operation : operations) {
      operation->waitUntilFinished();
    }
  }
}

int OperationQueue::maxConcurrentOperationCount() const {
  return core_->maxConcurrent();
}

void OperationQueue::setMaxConcurrentOperationCount(int count) {
  core_->setMaxConcurrent(count);
}

void OperationQueue::cancelAllOperations() {
  for (const auto& operation : core_->operations()) {
    operation->cancel();
  }
}

void OperationQueue::waitUntilAllOperationsAreFinished() {
  core_->waitUntilEmpty();
}

std::vector<std::shared_ptr<Operation>> OperationQueue::operations() const {
  return core_->operations();
}

std::size_t OperationQueue::operationCount() const {
  return core_->count();
}

bool OperationQueue::isSuspended() const {
  return core_->suspended();
}

void OperationQueue::setSuspended(bool suspended) {
  core_->setSuspended(suspended);
}

} // namespace foundation
