// The type-erased machinery behind the stream templates. Elements travel as `const void*`; the templates in
// Observable.h supply one small thunk per closure and a copy/destroy table per element type, and everything
// else (state, locking, scheduling) is compiled once in Core.cpp. Not for direct use.
#pragma once

#include "platform/rx/Disposable.h"
#include "platform/rx/Scheduler.h"

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace rx {

using ErrorHandler = std::function<void(std::exception_ptr)>;
using CompletedHandler = std::function<void()>;

/// How long `share` keeps its subject: for the life of the shared stream, or only while it has subscribers.
enum class SubjectLifetimeScope { whileConnected, forever };

namespace detail {

/// Copies and destroys elements of one type.
struct TypeOps {
  void* (*copy)(const void*);
  void (*destroy)(void*);
  void (*assign)(void* to, const void* from); // null when T is not copy-assignable
};
template <class T>
void assignElement(void* to, const void* from) {
  *static_cast<T*>(to) = *static_cast<const T*>(from);
}
template <class T>
inline constexpr TypeOps typeOps{[](const void* p) -> void* { return new T(*static_cast<const T*>(p)); },
                                 [](void* p) { delete static_cast<T*>(p); },
                                 std::is_copy_assignable_v<T> ? &assignElement<T> : nullptr};

/// An owned copy of an element.
class Value {
public:
  Value() = default;
  Value(const TypeOps* ops, const void* from) : ops_(ops), p_(ops->copy(from)) {}
  template <class T>
  static Value of(const T& v) {
    return Value(&typeOps<T>, &v);
  }
  Value(const Value& o) : ops_(o.ops_), p_(o.p_ ? o.ops_->copy(o.p_) : nullptr) {}
  Value(Value&& o) noexcept : ops_(o.ops_), p_(std::exchange(o.p_, nullptr)) {}
  Value& operator=(Value o) noexcept {
    std::swap(ops_, o.ops_);
    std::swap(p_, o.p_);
    return *this;
  }
  ~Value() {
    if (p_)
      ops_->destroy(p_);
  }
  const void* get() const { return p_; }
  void* get() { return p_; }
  explicit operator bool() const { return p_ != nullptr; }
  void reset() { *this = Value(); }
  /// Sets a copy of `from`, reusing the storage when it can.
  void assign(const TypeOps* ops, const void* from) {
    if (p_ && ops_ == ops && ops->assign)
      ops->assign(p_, from);
    else
      *this = Value(ops, from);
  }

private:
  const TypeOps* ops_ = nullptr;
  void* p_ = nullptr;
};

/// An owned callable of any type; the thunks that use it know the type.
class Closure {
public:
  Closure(void* fn, void (*destroy)(void*)) : fn_(fn), destroy_(destroy) {}
  ~Closure() { destroy_(fn_); }
  Closure(const Closure&) = delete;
  Closure& operator=(const Closure&) = delete;
  const void* get() const { return fn_; }

private:
  void* fn_;
  void (*destroy_)(void*);
};
using ClosurePtr = std::shared_ptr<const Closure>;
ClosurePtr makeClosure(void* fn, void (*destroy)(void*));
template <class F>
ClosurePtr closure(F f) {
  return makeClosure(new F(std::move(f)), [](void* p) { delete static_cast<F*>(p); });
}
template <class F>
const F& fn(const void* p) {
  return *static_cast<const F*>(p);
}

/// An observer of erased elements: next, then at most one of error or completed; nothing after the end or
/// after `stop()`.
class Sink {
public:
  virtual ~Sink() = default;
  void onNext(const void* v) {
    if (!stopped_.load(std::memory_order_acquire))
      next(v);
  }
  void onError(std::exception_ptr e) {
    if (!stopped_.exchange(true))
      error(std::move(e));
  }
  void onCompleted() {
    if (!stopped_.exchange(true))
      completed();
  }
  void stop() { stopped_.store(true, std::memory_order_release); }
  bool isStopped() const { return stopped_.load(std::memory_order_acquire); }

protected:
  virtual void next(const void* v) = 0;
  virtual void error(std::exception_ptr e) = 0;
  virtual void completed() = 0;

private:
  std::atomic<bool> stopped_{false};
};
using SinkPtr = std::shared_ptr<Sink>;

class Source {
public:
  virtual ~Source() = default;
  virtual Disposable subscribe(const SinkPtr& sink) const = 0;
};
using SourcePtr = std::shared_ptr<const Source>;

/// Thunks: each calls the closure `fn` (whose type it knows) on erased elements.
using NextThunk = void (*)(const void* fn, const void* value);
using SubscribeThunk = Disposable (*)(const void* fn, const SinkPtr& sink);
using MapThunk = void (*)(const void* fn, const void* in, Sink& out); // emits the result, or the error
using PredicateThunk = bool (*)(const void* fn, const void* in);
using EqualThunk = bool (*)(const void* fn, const void* a, const void* b);
using AccumulateThunk = void (*)(const void* fn, void* accumulator, const void* in);
using BinaryThunk = void (*)(const void* fn, const void* a, const void* b, Sink& out);
using CombineThunk = void (*)(const void* fn, const void* const* values, Sink& out);
using SelectThunk = SourcePtr (*)(const void* fn, const void* in);
using RecoverThunk = SourcePtr (*)(const void* fn, std::exception_ptr error);
using TickThunk = void (*)(std::uint64_t tick, Sink& out);

/// A sink calling `next` (through `thunk`), `onError` and `onCompleted`; empty handlers do nothing.
SinkPtr makeSink(ClosurePtr next, NextThunk thunk, ErrorHandler onError, CompletedHandler onCompleted);
/// Subscribes handlers: disposal stops delivery and disposes upstream; an end also releases the subscription.
Disposable subscribeHandlers(const SourcePtr& source, ClosurePtr next, NextThunk thunk, ErrorHandler onError,
                             CompletedHandler onCompleted);
/// Subscribes an observer for good: errors and completion are passed on as well.
Disposable bindSink(const SourcePtr& source, const SinkPtr& sink);

SourcePtr createSource(ClosurePtr fn, SubscribeThunk thunk);
SourcePtr justSource(Value value);
SourcePtr emptySource();
SourcePtr neverSource();
SourcePtr errorSource(std::exception_ptr error);
SourcePtr timerSource(foundation::Nanos dueTime, std::optional<foundation::Nanos> period, SchedulerPtr scheduler,
                      TickThunk emit);

SourcePtr mapSource(SourcePtr source, ClosurePtr fn, MapThunk thunk);
SourcePtr filterSource(SourcePtr source, ClosurePtr fn, PredicateThunk thunk);
SourcePtr scanSource(SourcePtr source, Value seed, ClosurePtr fn, AccumulateThunk thunk);
SourcePtr startWithSource(SourcePtr source, Value value);
SourcePtr distinctSource(SourcePtr source, const TypeOps* ops, ClosurePtr fn, EqualThunk thunk);
SourcePtr takeSource(SourcePtr source, std::size_t count);
SourcePtr skipSource(SourcePtr source, std::size_t count);
SourcePtr doSource(SourcePtr source, ClosurePtr next, NextThunk thunk, ErrorHandler onError,
                   CompletedHandler onCompleted);
SourcePtr flatMapSource(SourcePtr source, ClosurePtr fn, SelectThunk thunk);
SourcePtr flatMapLatestSource(SourcePtr source, ClosurePtr fn, SelectThunk thunk);
SourcePtr withLatestFromSource(SourcePtr source, SourcePtr other, const TypeOps* otherOps, ClosurePtr fn,
                               BinaryThunk thunk);
SourcePtr mergeSource(std::vector<SourcePtr> sources);
SourcePtr combineLatestSource(std::vector<SourcePtr> sources, std::vector<const TypeOps*> ops, ClosurePtr fn,
                              CombineThunk thunk);
SourcePtr zipSource(SourcePtr a, const TypeOps* opsA, SourcePtr b, const TypeOps* opsB, ClosurePtr fn,
                    BinaryThunk thunk);
SourcePtr debounceSource(SourcePtr source, const TypeOps* ops, foundation::Nanos dueTime, SchedulerPtr scheduler);
SourcePtr throttleSource(SourcePtr source, const TypeOps* ops, foundation::Nanos dueTime, bool latest,
                         SchedulerPtr scheduler);
SourcePtr delaySource(SourcePtr source, const TypeOps* ops, foundation::Nanos dueTime, SchedulerPtr scheduler);
SourcePtr observeOnSource(SourcePtr source, const TypeOps* ops, SchedulerPtr scheduler);
SourcePtr catchErrorSource(SourcePtr source, ClosurePtr fn, RecoverThunk thunk);
/// Continues with `fallback` when `source` fails.
SourcePtr catchToSource(SourcePtr source, SourcePtr fallback);
SourcePtr retrySource(SourcePtr source, std::size_t maxAttemptCount);
SourcePtr shareSource(SourcePtr source, const TypeOps* ops, std::size_t replay, SubjectLifetimeScope scope);

/// Shared by every subject: the subscriber list and the replay buffer (`bufferSize` 0 replays nothing).
class SubjectCore;
std::shared_ptr<SubjectCore> makeSubject(const TypeOps* ops, std::size_t bufferSize);
void subjectOnNext(SubjectCore& subject, const void* value);
void subjectOnError(SubjectCore& subject, std::exception_ptr error);
void subjectOnCompleted(SubjectCore& subject);
bool subjectHasObservers(const SubjectCore& subject);
std::exception_ptr subjectError(const SubjectCore& subject);
/// The newest buffered element (empty when none).
Value subjectLatest(const SubjectCore& subject);
SourcePtr subjectSource(std::shared_ptr<SubjectCore> subject);
SinkPtr subjectSink(std::shared_ptr<SubjectCore> subject);

} // namespace detail
} // namespace rx
