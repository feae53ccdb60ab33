// Sources that make their elements: from a subscribe function, one value, none, an error, timers.
#include "platform/rx/detail/Core.h"

#include "platform/rx/detail/CoreSupport.h"

#include <algorithm>

namespace rx::detail {

SourcePtr createSource(ClosurePtr fn, SubscribeThunk thunk) {
  return source([fn, thunk](const SinkPtr& o) { return thunk(target(fn), o); });
}

SourcePtr justSource(Value value) {
  return source([value](const SinkPtr& o) {
    o->onNext(value.get());
    o->onCompleted();
    return Disposable();
  });
}

SourcePtr emptySource() {
  static const SourcePtr empty = source([](const SinkPtr& o) {
    o->onCompleted();
    return Disposable();
  });
  return empty;
}

SourcePtr neverSource() {
  static const SourcePtr never = source([](const SinkPtr&) { return Disposable(); });
  return never;
}

SourcePtr errorSource(std::exception_ptr error) {
  return source([error](const SinkPtr& o) {
    o->onError(error);
    return Disposable();
  });
}

SourcePtr timerSource(foundation::Nanos dueTime, std::optional<foundation::Nanos> period, SchedulerPtr scheduler,
                      TickThunk emit) {
  return source([dueTime, period, scheduler, emit](const SinkPtr& o) {
    struct State : std::enable_shared_from_this<State> {
      SinkPtr downstream;
      std::optional<foundation::Nanos> period;
      SchedulerPtr scheduler;
      TickThunk emit;
      foundation::Nanos next{};
      std::uint64_t count = 0;
      SerialDisposable timer;
      void arm() {
        auto wait = std::max(foundation::Nanos(0), next - scheduler->now());
        std::weak_ptr<State> weak = shared_from_this();
        timer.setDisposable(scheduler->scheduleAfter(wait, [weak] {
          if (auto self = weak.lock())
            self->fire();
        }));
      }
      void fire() {
        emit(count++, *downstream);
        if (!period) {
          downstream->onCompleted();
          return;
        }
        next += *period; // from the first deadline, so ticks do not drift
        arm();
      }
    };
    auto state = std::make_shared<State>();
    state->downstream = o;
    state->period = period;
    state->scheduler = scheduler;
    state->emit = emit;
    state->next = scheduler->now() + dueTime;
    state->arm();
    return Disposable::create([state] { state->timer.dispose(); });
  });
}

} // namespace rx::detail
