// The core's plumbing: sinks over handlers and closures, function sources, subscribing and binding. The
// operators live beside it, one file per family (CoreCreation.cpp, CoreTransforming.cpp, ...).
#include "platform/rx/detail/Core.h"

#include "platform/rx/detail/CoreSupport.h"

namespace rx::detail {

namespace {

/// A sink whose error and completion go to optional handlers; next is the subclass's.
class HandlerSink : public Sink {
public:
  HandlerSink(ErrorHandler e, CompletedHandler c) : e_(std::move(e)), c_(std::move(c)) {}

protected:
  void error(std::exception_ptr e) override {
    if (e_)
      e_(std::move(e));
  }
  void completed() override {
    if (c_)
      c_();
  }

private:
  ErrorHandler e_;
  CompletedHandler c_;
};

/// Next goes to a `std::function`.
class FnSink final : public HandlerSink {
public:
  FnSink(Next n, ErrorHandler e, CompletedHandler c) : HandlerSink(std::move(e), std::move(c)), n_(std::move(n)) {}

protected:
  void next(const void* v) override { n_(v); }

private:
  Next n_;
};

/// Next goes to a type-erased closure through its thunk.
class ThunkSink final : public HandlerSink {
public:
  ThunkSink(ClosurePtr fn, NextThunk thunk, ErrorHandler e, CompletedHandler c)
      : HandlerSink(std::move(e), std::move(c)), fn_(std::move(fn)), thunk_(thunk) {}

protected:
  void next(const void* v) override {
    if (fn_)
      thunk_(fn_->get(), v);
  }

private:
  ClosurePtr fn_;
  NextThunk thunk_;
};

class FnSource final : public Source {
public:
  explicit FnSource(std::function<Disposable(const SinkPtr&)> f) : f_(std::move(f)) {}
  Disposable subscribe(const SinkPtr& sink) const override { return f_(sink); }

private:
  std::function<Disposable(const SinkPtr&)> f_;
};

} // namespace

SinkPtr sink(Next n, ErrorHandler e, CompletedHandler c) {
  return std::make_shared<FnSink>(std::move(n), std::move(e), std::move(c));
}

SinkPtr forwarding(const SinkPtr& o, Next n) {
  return sink(
      std::move(n), [o](std::exception_ptr e) { o->onError(std::move(e)); }, [o] { o->onCompleted(); });
}

SourcePtr source(std::function<Disposable(const SinkPtr&)> f) {
  return std::make_shared<FnSource>(std::move(f));
}

ClosurePtr makeClosure(void* fn, void (*destroy)(void*)) {
  return std::make_shared<const Closure>(fn, destroy);
}

SinkPtr makeSink(ClosurePtr next, NextThunk thunk, ErrorHandler onError, CompletedHandler onCompleted) {
  return std::make_shared<ThunkSink>(std::move(next), thunk, std::move(onError), std::move(onCompleted));
}

Disposable subscribeHandlers(const SourcePtr& source, ClosurePtr next, NextThunk thunk, ErrorHandler onError,
                             CompletedHandler onCompleted) {
  SerialDisposable upstream;
  auto leaf = makeSink(
      std::move(next), thunk,
      [onError = std::move(onError), upstream](std::exception_ptr e) {
        if (onError)
          onError(std::move(e));
        upstream.dispose();
      },
      [onCompleted = std::move(onCompleted), upstream] {
        if (onCompleted)
          onCompleted();
        upstream.dispose();
      });
  upstream.setDisposable(source->subscribe(leaf));
  return Disposable::create([leaf, upstream] {
    leaf->stop();
    upstream.dispose();
  });
}

Disposable bindSink(const SourcePtr& source, const SinkPtr& target) {
  SerialDisposable upstream;
  auto leaf = sink([target](const void* v) { target->onNext(v); },
                   [target, upstream](std::exception_ptr e) {
                     target->onError(std::move(e));
                     upstream.dispose();
                   },
                   [target, upstream] {
                     target->onCompleted();
                     upstream.dispose();
                   });
  upstream.setDisposable(source->subscribe(leaf));
  return Disposable::create([leaf, upstream] {
    leaf->stop();
    upstream.dispose();
  });
}

} // namespace rx::detail
