// Observers: the receiving end of a stream. next, then at most one of error or completed; nothing after that.
#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <memory>

namespace rx {

/// The element of a stream whose events carry no value (a tap, a tick).
struct Unit {
  friend constexpr bool operator==(Unit, Unit) = default;
};

using ErrorHandler = std::function<void(std::exception_ptr)>;
using CompletedHandler = std::function<void()>;

/// A shared handle; copies refer to the same observer. Once it has received an error or completion, or has been
/// stopped, it ignores every later event.
template <class T>
class Observer {
public:
  using NextHandler = std::function<void(const T&)>;

  explicit Observer(NextHandler onNext, ErrorHandler onError = {}, CompletedHandler onCompleted = {})
      : s_(std::make_shared<State>(std::move(onNext), std::move(onError), std::move(onCompleted))) {}

  void onNext(const T& value) const {
    State& s = *s_;
    if (!s.stopped.load(std::memory_order_acquire) && s.next)
      s.next(value);
  }
  void onError(std::exception_ptr error) const {
    State& s = *s_;
    if (!s.stopped.exchange(true) && s.error)
      s.error(std::move(error));
  }
  void onCompleted() const {
    State& s = *s_;
    if (!s.stopped.exchange(true) && s.completed)
      s.completed();
  }
  /// Ignore every later event (used when the subscription is disposed).
  void stop() const { s_->stopped.store(true, std::memory_order_release); }
  bool isStopped() const { return s_->stopped.load(std::memory_order_acquire); }

private:
  struct State {
    State(NextHandler n, ErrorHandler e, CompletedHandler c)
        : next(std::move(n)), error(std::move(e)), completed(std::move(c)) {}
    NextHandler next;
    ErrorHandler error;
    CompletedHandler completed;
    std::atomic<bool> stopped{false};
  };
  std::shared_ptr<State> s_;
};

} // namespace rx
