// Operations and operation queues: units of work with dependencies, cancellation and a cap on how many run at once.
#pragma once

#include "platform/foundation/DispatchQueue.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace foundation {

class OperationQueueCore;

/// One unit of work, run once. Subclasses override `main()`.
class Operation : public std::enable_shared_from_this<Operation> {
public:
  Operation();
  virtual ~Operation();
  Operation(const Operation&) = delete;
  Operation& operator=(const Operation&) = delete;

  /// Runs the operation on the calling thread (a queue calls it on one of its threads). A cancelled operation
  /// finishes without running `main()`. Only the first call does anything.
  void start();
  /// The work. Looks at `isCancelled()` now and then if it is long.
  virtual void main() {}

  /// Asks the operation to stop. One that has not started finishes without running `main()`, and no longer waits
  /// for its dependencies.
  void cancel();
  bool isCancelled() const;
  bool isExecuting() const;
  bool isFinished() const;
  /// True when every dependency has finished, or once cancelled.
  bool isReady() const;
  /// True for operations whose work goes on after `main()` returns (see `AsyncOperation`).
  virtual bool isAsynchronous() const { return false; }

  /// `dependency` must finish before this operation starts. It may belong to another queue.
  void addDependency(const std::shared_ptr<Operation>& dependency);
  void removeDependency(const std::shared_ptr<Operation>& dependency);
  std::vector<std::shared_ptr<Operation>> dependencies() const;

  /// Runs once the operation has finished (cancelled or not), on the thread that finished it.
  void setCompletionBlock(std::function<void()> block);

  /// Blocks the calling thread until the operation has finished.
  void waitUntilFinished() const;

private:
  void markFinished();

  friend class OperationQueueCore;
  friend class AsyncOperation;
  struct State;
  std::shared_ptr<State> state_;
};

/// An operation that runs a block.
class BlockOperation : public Operation {
public:
  explicit BlockOperation(std::function<void()> block);
  void main() override;

private:
  std::function<void()> block_;
};

/// An operation whose work ends after `main()` returns: `main()` starts it, and the subclass calls `finish()`
/// (from any thread) when it is done. Until then the operation keeps its place among the queue's running ones.
class AsyncOperation : public Operation {
public:
  bool isAsynchronous() const final { return true; }
  /// Marks the operation finished; later calls are ignored. Also to be called by a cancelled running operation.
  void finish();
};

class OperationQueue {
public:
  /// No limit of its own: the queue's threads set how many run at once.
  static constexpr int defaultMaxConcurrentOperationCount = -1;

  /// The queue that runs operations on the main run loop, one at a time.
  static const std::shared_ptr<OperationQueue>& main();

  explicit OperationQueue(std::string name = {}, QoS qos = QoS::defaultQoS);
  /// Operations still queued go on running after the queue object is gone.
  ~OperationQueue();
  OperationQueue(const OperationQueue&) = delete;
  OperationQueue& operator=(const OperationQueue&) = delete;

  /// Adds an operation that is in no queue and has not started; anything else throws `std::invalid_argument`.
  void addOperation(const std::shared_ptr<Operation>& operation);
  void addOperation(std::function<void()> block);
  void addOperations(const std::vector<std::shared_ptr<Operation>>& operations, bool waitUntilFinished);

  int maxConcurrentOperationCount() const;
  void setMaxConcurrentOperationCount(int count);

  /// Cancels every operation in the queue (running ones are only told).
  void cancelAllOperations();
  /// Blocks until the queue is empty. On the main queue from the main thread it runs the main run loop meanwhile.
  void waitUntilAllOperationsAreFinished();

  /// Operations not yet finished, in the order they were added.
  std::vector<std::shared_ptr<Operation>> operations() const;
  std::size_t operationCount() const;

  /// A suspended queue starts no operation; running ones go on.
  bool isSuspended() const;
  void setSuspended(bool suspended);

  const std::string& name() const { return name_; }

private:
  OperationQueue(std::string name, std::shared_ptr<DispatchQueue> executor, int maxConcurrent);

  std::string name_;
  std::shared_ptr<OperationQueueCore> core_;
};

} // namespace foundation
