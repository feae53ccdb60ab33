// Operators that recover from an error: catching it and retrying.
#include "platform/rx/detail/Core.h"

#include "platform/rx/detail/CoreSupport.h"

#include <algorithm>

namespace rx::detail {

SourcePtr catchErrorSource(SourcePtr src, ClosurePtr fn, RecoverThunk thunk) {
  return source([src, fn, thunk](const SinkPtr& o) {
    SerialDisposable first;
    SerialDisposable second;
    CompositeDisposable group;
    group.insert(first.asDisposable());
    group.insert(second.asDisposable());
    first.setDisposable(src->subscribe(sink([o](const void* v) { o->onNext(v); },
                                            [o, fn, thunk, second](std::exception_ptr e) {
                                              SourcePtr next;
                                              try {
                                                next = thunk(target(fn), e);
                                              } catch (...) {
                                                o->onError(std::current_exception());
                                                return;
                                              }
                                              second.setDisposable(next->subscribe(o));
                                            },
                                            [o] { o->onCompleted(); })));
    return group.asDisposable();
  });
}

SourcePtr catchToSource(SourcePtr src, SourcePtr fallback) {
  struct Fallback {
    SourcePtr source;
  };
  return catchErrorSource(std::move(src), closure(Fallback{std::move(fallback)}),
                          [](const void* f, std::exception_ptr) { return fn<Fallback>(f).source; });
}

SourcePtr retrySource(SourcePtr src, std::size_t maxAttemptCount) {
  return source([src, maxAttemptCount](const SinkPtr& o) {
    struct State : std::enable_shared_from_this<State> {
      SourcePtr source;
      SinkPtr downstream;
      std::size_t maxAttempts = 1;
      foundation::RecursiveMutex mutex;
      std::size_t attempts = 0;
      SerialDisposable current;
      void attempt() {
        Lock lock(mutex);
        auto id = ++attempts;
        auto self = shared_from_this();
        auto d = source->subscribe(sink([self](const void* v) { self->downstream->onNext(v); },
                                        [self](std::exception_ptr e) {
                                          if (self->attempts < self->maxAttempts)
                                            self->attempt(); // at once, without delay
                                          else
                                            self->downstream->onError(std::move(e));
                                        },
                                        [self] { self->downstream->onCompleted(); }));
        if (attempts == id)
          current.setDisposable(d);
        else
          d.dispose(); // that attempt failed during subscribe and a later one took over
      }
    };
    auto state = std::make_shared<State>();
    state->source = src;
    state->downstream = o;
    state->maxAttempts = std::max<std::size_t>(maxAttemptCount, 1);
    state->attempt();
    return state->current.asDisposable();
  });
}

} // namespace rx::detail
