// Operators on the scheduler's clock: debounce, throttle, delay, and delivery on another scheduler.
#include "platform/rx/detail/Core.h"

#include "platform/rx/detail/CoreSupport.h"

#include <algorithm>
#include <deque>
#include <utility>

namespace rx::detail {

SourcePtr debounceSource(SourcePtr src, const TypeOps* ops, foundation::Nanos dueTime, SchedulerPtr scheduler) {
  return source([src, ops, dueTime, scheduler](const SinkPtr& o) {
    struct State {
      foundation::RecursiveMutex mutex;
      Value value;
      std::uint64_t id = 0;
      SerialDisposable timer;
    };
    auto state = std::make_shared<State>();
    CompositeDisposable group;
    group.insert(state->timer.asDisposable());
    group.insert(src->subscribe(sink(
        [o, state, ops, dueTime, scheduler](const void* v) {
          Lock lock(state->mutex);
          state->value.assign(ops, v);
          auto id = ++state->id;
          state->timer.setDisposable(scheduler->scheduleAfter(dueTime, [o, state, id] {
            Lock lock(state->mutex);
            if (state->id != id || !state->value)
              return;
            Value value = std::move(state->value);
            state->value.reset();
            o->onNext(std::as_const(value).get());
          }));
        },
        [o, state](std::exception_ptr e) {
          Lock lock(state->mutex);
          state->value.reset();
          state->timer.dispose();
          o->onError(std::move(e));
        },
        [o, state] {
          Lock lock(state->mutex);
          state->timer.dispose();
          if (state->value) {
            Value value = std::move(state->value);
            state->value.reset();
            o->onNext(std::as_const(value).get());
          }
          o->onCompleted();
        })));
    return group.asDisposable();
  });
}

SourcePtr throttleSource(SourcePtr src, const TypeOps* ops, foundation::Nanos dueTime, bool latest,
                         SchedulerPtr scheduler) {
  return source([src, ops, dueTime, latest, scheduler](const SinkPtr& o) {
    struct State {
      foundation::RecursiveMutex mutex;
      std::optional<foundation::Nanos> lastSent;
      Value pending;
      bool timerArmed = false;
      bool completed = false;
      SerialDisposable timer;
    };
    auto state = std::make_shared<State>();
    CompositeDisposable group;
    group.insert(state->timer.asDisposable());
    group.insert(src->subscribe(sink(
        [o, state, ops, dueTime, latest, scheduler](const void* v) {
          Lock lock(state->mutex);
          auto now = scheduler->now();
          if (!state->timerArmed && (!state->lastSent || now - *state->lastSent >= dueTime)) {
            state->lastSent = now;
            o->onNext(v); // the leading element, on the sender's thread
            return;
          }
          if (!latest)
            return;
          state->pending.assign(ops, v);
          if (state->timerArmed)
            return;
          state->timerArmed = true;
          auto wait = std::max(foundation::Nanos(0), dueTime - (now - *state->lastSent));
          state->timer.setDisposable(scheduler->scheduleAfter(wait, [o, state, scheduler] {
            Lock lock(state->mutex);
            state->timerArmed = false;
            if (state->pending) {
              state->lastSent = scheduler->now();
              Value value = std::move(state->pending);
              state->pending.reset();
              o->onNext(std::as_const(value).get());
            }
            if (state->completed)
              o->onCompleted();
          }));
        },
        [o, state](std::exception_ptr e) {
          Lock lock(state->mutex);
          state->pending.reset();
          state->timer.dispose();
          o->onError(std::move(e));
        },
        [o, state] {
          Lock lock(state->mutex);
          if (state->pending) {
            state->completed = true; // completes after the held element
            return;
          }
          state->timer.dispose();
          o->onCompleted();
        })));
    return group.asDisposable();
  });
}

SourcePtr delaySource(SourcePtr src, const TypeOps* ops, foundation::Nanos dueTime, SchedulerPtr scheduler) {
  return source([src, ops, dueTime, scheduler](const SinkPtr& o) {
    struct State {
      foundation::RecursiveMutex mutex;
      std::deque<Value> queue;
    };
    auto state = std::make_shared<State>();
    CompositeDisposable group;
    // Each timer sits in the group until it fires, so disposal cancels the ones still waiting.
    auto later = [group, scheduler, dueTime](std::function<void()> action) {
      SerialDisposable slot;
      auto key = group.insert(slot.asDisposable());
      slot.setDisposable(scheduler->scheduleAfter(dueTime, [group, key, action = std::move(action)] {
        action();
        group.remove(key);
      }));
    };
    SerialDisposable upstream;
    group.insert(upstream.asDisposable());
    upstream.setDisposable(src->subscribe(sink(
        [o, state, ops, later](const void* v) {
          {
            Lock lock(state->mutex);
            state->queue.emplace_back(ops, v);
          }
          later([o, state] {
            Lock lock(state->mutex);
            if (state->queue.empty())
              return;
            Value value = std::move(state->queue.front());
            state->queue.pop_front();
            o->onNext(std::as_const(value).get());
          });
        },
        [o, state](std::exception_ptr e) {
          Lock lock(state->mutex);
          state->queue.clear();
          o->onError(std::move(e));
        },
        [o, state, later] {
          later([o, state] {
            Lock lock(state->mutex);
            o->onCompleted();
          });
        })));
    return group.asDisposable();
  });
}

SourcePtr observeOnSource(SourcePtr src, const TypeOps* ops, SchedulerPtr scheduler) {
  return source([src, ops, scheduler](const SinkPtr& o) {
    SerialDelivery delivery(scheduler);
    CompositeDisposable group;
    group.insert(delivery.asDisposable());
    group.insert(src->subscribe(sink(
        [o, delivery, ops](const void* v) {
          // On the scheduler's own thread with nothing waiting, the element goes straight through uncopied.
          if (!delivery.runIfIdle([&o, v] { o->onNext(v); })) {
            delivery.enqueue([o, value = Value(ops, v)] { o->onNext(value.get()); });
          }
        },
        [o, delivery](std::exception_ptr e) { delivery.enqueue([o, e] { o->onError(e); }); },
        [o, delivery] { delivery.enqueue([o] { o->onCompleted(); }); })));
    return group.asDisposable();
  });
}

} // namespace rx::detail
