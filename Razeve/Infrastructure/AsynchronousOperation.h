// Operations whose work ends after `main()` returns, with their state announced to observers, and a group that runs
// a list of them on its own queue and reports once on the main thread.
//
// The platform's operation queue keeps no observable state of its own, so the will/did-change notices of the
// "isReady", "isExecuting" and "isFinished" keys are delivered here, to observers added with `addStateObserver`.
#pragma once

#include "platform/foundation/OperationQueue.h"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace razeve {

class AsynchronousOperation : public foundation::AsyncOperation {
public:
  enum class State { ready, executing, finished };
  enum class Change { willChange, didChange };
  /// Told of each notice with the observed key of a state ("isExecuting").
  using StateObserver = std::function<void(Change, std::string_view key)>;

  /// "Ready", "Executing", "Finished".
  static std::string_view rawValue(State state);
  /// The state a raw text names; nothing for any other text.
  static std::optional<State> stateFromRawValue(std::string_view raw);
  /// "is" followed by the raw value.
  static std::string keyPath(State state);

  void addStateObserver(StateObserver observer);

  State state() const;
  /// Every write, even of the same state, posts: will-change old, will-change new, the store, did-change new,
  /// did-change old. Writing `finished` also tells the queue the operation is done.
  void setState(State newState);

  /// Subclasses call this first and go on only when the state is then `executing`.
  void main() override;

private:
  void notify(Change change, State state) const;

  mutable std::recursive_mutex mutex_;
  State state_ = State::ready;
  std::vector<StateObserver> observers_;
};

/// The outcome of a group. Groups always report `success`: their operations report their own outcomes elsewhere.
struct ZMOperationResult {
  enum class Kind { success, failure };
  Kind kind = Kind::success;
  std::string message;
};

/// Runs its operations on a private queue, waits for all of them, then calls the handler on the main thread with
/// success. A group cancelled before it starts finishes without running and never calls the handler.
class ZMOperation final : public AsynchronousOperation {
public:
  using CompletionHandler = std::function<void(const ZMOperationResult&)>;

  ZMOperation(std::vector<std::shared_ptr<foundation::Operation>> operations, CompletionHandler completionHandler);

  void main() override;

  const std::vector<std::shared_ptr<foundation::Operation>> operations;
  const CompletionHandler completionHandler;

private:
  foundation::OperationQueue queue_;
};

/// Runs one group of operations on a queue and can cancel it.
class ZMOperationPerformer {
public:
  explicit ZMOperationPerformer(std::vector<std::shared_ptr<foundation::Operation>> operations,
                                std::shared_ptr<foundation::OperationQueue> queue = {});

  /// Adds one group over the operations to the queue; returns at once. Runs a performer's operations once only.
  void perform(ZMOperation::CompletionHandler completionHandler);
  /// Cancels everything waiting on or running on the queue; a running group still waits for its operations.
  void cancel();

  const std::vector<std::shared_ptr<foundation::Operation>> operations;
  const std::shared_ptr<foundation::OperationQueue> queue;
};

} // namespace razeve
