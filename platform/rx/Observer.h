// Observers: the receiving end of a stream. next, then at most one of error or completed; nothing after that.
#pragma once

#include "platform/rx/detail/Core.h"

#include <functional>
#include <memory>

namespace rx {

/// The element of a stream whose events carry no value (a tap, a tick).
struct Unit {
  friend constexpr bool operator==(Unit, Unit) = default;
};

namespace detail {
template <class T>
void callNext(const void* f, const void* v) {
  const auto& handler = fn<std::function<void(const T&)>>(f);
  if (handler)
    handler(*static_cast<const T*>(v));
}

/// Emits `produce()` to `out`, or what it throws as the stream's error (an exception thrown further down is
/// not caught here).
template <class U, class G>
void emitResult(Sink& out, G&& produce) {
  bool produced = false;
  try {
    const U result = produce();
    produced = true;
    out.onNext(&result);
  } catch (...) {
    if (produced)
      throw;
    out.onError(std::current_exception());
  }
}
} // namespace detail

/// A shared handle; copies refer to the same observer. Once it has received an error or completion, or has been
/// stopped, it ignores every later event.
template <class T>
class Observer {
public:
  using NextHandler = std::function<void(const T&)>;

  explicit Observer(NextHandler onNext, ErrorHandler onError = {}, CompletedHandler onCompleted = {})
      : sink_(detail::makeSink(onNext ? detail::closure(std::move(onNext)) : nullptr, &detail::callNext<T>,
                               std::move(onError), std::move(onCompleted))) {}
  explicit Observer(detail::SinkPtr sink) : sink_(std::move(sink)) {}

  void onNext(const T& value) const { sink_->onNext(&value); }
  void onError(std::exception_ptr error) const { sink_->onError(std::move(error)); }
  void onCompleted() const { sink_->onCompleted(); }
  /// Ignore every later event (used when the subscription is disposed).
  void stop() const { sink_->stop(); }
  bool isStopped() const { return sink_->isStopped(); }

  const detail::SinkPtr& sink() const { return sink_; }

private:
  detail::SinkPtr sink_;
};

} // namespace rx
