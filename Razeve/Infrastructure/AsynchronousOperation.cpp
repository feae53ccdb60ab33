#include "Razeve/Infrastructure/AsynchronousOperation.h"

#include "platform/foundation/DispatchQueue.h"

namespace razeve {

std::string_view AsynchronousOperation::rawValue(State state) {
  switch (state) {
  case State::ready:
    return "Ready";
  case State::executing:
    return "Executing";
  case State::finished:
    return "Finished";
  }
  return "Ready";
}

std::optional<AsynchronousOperation::State> AsynchronousOperation::stateFromRawValue(std::string_view raw) {
  for (const auto state : {State::ready, State::executing, State::finished}) {
    if (rawValue(state) == raw) {
      return state;
    }
  }
  return std::nullopt;
}

std::string AsynchronousOperation::keyPath(State state) { return "is" + std::string(rawValue(state)); }

void AsynchronousOperation::addStateObserver(StateObserver observer) {
  std::lock_guard lock(mutex_);
  observers_.push_back(std::move(observer));
}

AsynchronousOperation::State AsynchronousOperation::state() const {
  std::lock_guard lock(mutex_);
  return state_;
}

void AsynchronousOperation::setState(State newState) {
  {
    // One writer at a time, so the four notices of a write never interleave with another write's.
    std::lock_guard lock(mutex_);
    const auto oldState = state_;
    notify(Change::willChange, oldState);
    notify(Change::willChange, newState);
    state_ = newState;
    notify(Change::didChange, newState);
    notify(Change::didChange, oldState);
  }
  if (newState == State::finished) {
    finish();
  }
}

void AsynchronousOperation::main() { setState(isCancelled() ? State::finished : State::executing); }

void AsynchronousOperation::notify(Change change, State state) const {
  const auto key = keyPath(state);
  for (const auto& observer : observers_) {
    observer(change, key);
  }
}

ZMOperation::ZMOperation(std::vector<std::shared_ptr<foundation::Operation>> operations,
                         CompletionHandler completionHandler)
    : operations(std::move(operations)), completionHandler(std::move(completionHandler)) {}

void ZMOperation::main() {
  AsynchronousOperation::main();
  if (state() != State::executing) {
    return;
  }
  queue_.addOperations(operations, true);
  foundation::DispatchQueue::main()->async([handler = completionHandler] {
    if (handler) {
      handler(ZMOperationResult{});
    }
  });
  setState(State::finished);
}

ZMOperationPerformer::ZMOperationPerformer(std::vector<std::shared_ptr<foundation::Operation>> operations,
                                           std::shared_ptr<foundation::OperationQueue> queue)
    : operations(std::move(operations)),
      queue(queue ? std::move(queue) : std::make_shared<foundation::OperationQueue>()) {}

void ZMOperationPerformer::perform(ZMOperation::CompletionHandler completionHandler) {
  queue->addOperation(std::make_shared<ZMOperation>(operations, std::move(completionHandler)));
}

void ZMOperationPerformer::cancel() { queue->cancelAllOperations(); }

} // namespace razeve
