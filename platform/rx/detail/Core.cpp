#include "platform/rx/detail/Core.h"

#include <algorithm>
#include <deque>
#include <mutex>

namespace rx::detail {

namespace {

using Next = std::function<void(const void*)>;

class FnSink final : public Sink {
public:
  FnSink(Next n, ErrorHandler e, CompletedHandler c) : n_(std::move(n)), e_(std::move(e)), c_(std::move(c)) {}

protected:
  void next(const void* v) override { n_(v); }
  void error(std::exception_ptr e) override {
    if (e_)
      e_(std::move(e));
  }
  void completed() override {
    if (c_)
      c_();
  }

private:
  Next n_;
  ErrorHandler e_;
  CompletedHandler c_;
};

class ThunkSink final : public Sink {
public:
  ThunkSink(ClosurePtr fn, NextThunk thunk, ErrorHandler e, CompletedHandler c)
      : fn_(std::move(fn)), thunk_(thunk), e_(std::move(e)), c_(std::move(c)) {}

protected:
  void next(const void* v) override {
    if (fn_)
      thunk_(fn_->get(), v);
  }
  void error(std::exception_ptr e) override {
    if (e_)
      e_(std::move(e));
  }
  void completed() override {
    if (c_)
      c_();
  }

private:
  ClosurePtr fn_;
  NextThunk thunk_;
  ErrorHandler e_;
  CompletedHandler c_;
};

/// Passes error and completion on to `out`; next is the subclass's.
class ForwardingSink : public Sink {
public:
  explicit ForwardingSink(SinkPtr out) : out_(std::move(out)) {}

protected:
  void error(std::exception_ptr e) override { out_->onError(std::move(e)); }
  void completed() override { out_->onCompleted(); }
  SinkPtr out_;
};

class MapSink final : public ForwardingSink {
public:
  MapSink(SinkPtr out, ClosurePtr fn, MapThunk thunk)
      : ForwardingSink(std::move(out)), fn_(std::move(fn)), thunk_(thunk) {}

protected:
  void next(const void* v) override { thunk_(fn_ ? fn_->get() : nullptr, v, *out_); }

private:
  ClosurePtr fn_;
  MapThunk thunk_;
};

class FilterSink final : public ForwardingSink {
public:
  FilterSink(SinkPtr out, ClosurePtr fn, PredicateThunk thunk)
      : ForwardingSink(std::move(out)), fn_(std::move(fn)), thunk_(thunk) {}

protected:
  void next(const void* v) override {
    bool pass;
    try {
      pass = thunk_(fn_ ? fn_->get() : nullptr, v);
    } catch (...) {
      out_->onError(std::current_exception());
      return;
    }
    if (pass)
      out_->onNext(v);
  }

private:
  ClosurePtr fn_;
  PredicateThunk thunk_;
};

SinkPtr sink(Next n, ErrorHandler e, CompletedHandler c) {
  return std::make_shared<FnSink>(std::move(n), std::move(e), std::move(c));
}

/// Hands next to `n` and passes error and completion on to `o`.
SinkPtr forwarding(const SinkPtr& o, Next n) {
  return sink(
      std::move(n), [o](std::exception_ptr e) { o->onError(std::move(e)); }, [o] { o->onCompleted(); });
}

class FnSource final : public Source {
public:
  explicit FnSource(std::function<Disposable(const SinkPtr&)> f) : f_(std::move(f)) {}
  Disposable subscribe(const SinkPtr& sink) const override { return f_(sink); }

private:
  std::function<Disposable(const SinkPtr&)> f_;
};

SourcePtr source(std::function<Disposable(const SinkPtr&)> f) {
  return std::make_shared<FnSource>(std::move(f));
}

using Lock = std::lock_guard<std::recursive_mutex>;

/// The closure's callable; null for thunks that need none.
const void* target(const ClosurePtr& fn) {
  return fn ? fn->get() : nullptr;
}

} // namespace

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

// --- creation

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

// --- transforming

SourcePtr mapSource(SourcePtr src, ClosurePtr fn, MapThunk thunk) {
  return source([src, fn, thunk](const SinkPtr& o) { return src->subscribe(std::make_shared<MapSink>(o, fn, thunk)); });
}

SourcePtr filterSource(SourcePtr src, ClosurePtr fn, PredicateThunk thunk) {
  return source(
      [src, fn, thunk](const SinkPtr& o) { return src->subscribe(std::make_shared<FilterSink>(o, fn, thunk)); });
}

SourcePtr scanSource(SourcePtr src, Value seed, ClosurePtr fn, AccumulateThunk thunk) {
  return source([src, seed, fn, thunk](const SinkPtr& o) {
    auto state = std::make_shared<Value>(seed);
    return src->subscribe(forwarding(o, [o, state, fn, thunk](const void* v) {
      try {
        thunk(target(fn), state->get(), v);
      } catch (...) {
        o->onError(std::current_exception());
        return;
      }
      o->onNext(std::as_const(*state).get());
    }));
  });
}

SourcePtr startWithSource(SourcePtr src, Value value) {
  return source([src, value](const SinkPtr& o) {
    o->onNext(value.get());
    return src->subscribe(o);
  });
}

SourcePtr distinctSource(SourcePtr src, const TypeOps* ops, ClosurePtr fn, EqualThunk thunk) {
  return source([src, ops, fn, thunk](const SinkPtr& o) {
    auto last = std::make_shared<Value>();
    return src->subscribe(forwarding(o, [o, ops, last, fn, thunk](const void* v) {
      bool same;
      try {
        same = *last && thunk(target(fn), std::as_const(*last).get(), v);
      } catch (...) {
        o->onError(std::current_exception());
        return;
      }
      if (same)
        return;
      last->assign(ops, v);
      o->onNext(v);
    }));
  });
}

SourcePtr takeSource(SourcePtr src, std::size_t count) {
  if (count == 0)
    return emptySource();
  return source([src, count](const SinkPtr& o) {
    auto remaining = std::make_shared<std::size_t>(count);
    SerialDisposable upstream;
    upstream.setDisposable(src->subscribe(forwarding(o, [o, remaining, upstream](const void* v) {
      if (*remaining == 0)
        return;
      --*remaining;
      o->onNext(v);
      if (*remaining == 0) {
        o->onCompleted();
        upstream.dispose();
      }
    })));
    return upstream.asDisposable();
  });
}

SourcePtr skipSource(SourcePtr src, std::size_t count) {
  return source([src, count](const SinkPtr& o) {
    auto remaining = std::make_shared<std::size_t>(count);
    return src->subscribe(forwarding(o, [o, remaining](const void* v) {
      if (*remaining > 0) {
        --*remaining;
        return;
      }
      o->onNext(v);
    }));
  });
}

SourcePtr doSource(SourcePtr src, ClosurePtr next, NextThunk thunk, ErrorHandler onError,
                   CompletedHandler onCompleted) {
  return source([src, next, thunk, onError, onCompleted](const SinkPtr& o) {
    return src->subscribe(sink(
        [o, next, thunk](const void* v) {
          if (next)
            thunk(next->get(), v);
          o->onNext(v);
        },
        [o, onError](std::exception_ptr e) {
          if (onError)
            onError(e);
          o->onError(std::move(e));
        },
        [o, onCompleted] {
          if (onCompleted)
            onCompleted();
          o->onCompleted();
        }));
  });
}

// --- combining

SourcePtr flatMapSource(SourcePtr src, ClosurePtr fn, SelectThunk thunk) {
  return source([src, fn, thunk](const SinkPtr& o) {
    struct State {
      std::recursive_mutex mutex;
      std::size_t active = 1;
    };
    auto state = std::make_shared<State>();
    CompositeDisposable group;
    ErrorHandler fail = [o, state](std::exception_ptr e) {
      Lock lock(state->mutex);
      o->onError(std::move(e));
    };
    auto finish = [o, state] {
      Lock lock(state->mutex);
      if (--state->active == 0)
        o->onCompleted();
    };
    SerialDisposable outer;
    group.insert(outer.asDisposable());
    outer.setDisposable(src->subscribe(sink(
        [o, state, group, fn, thunk, fail, finish](const void* v) {
          SourcePtr inner;
          try {
            inner = thunk(target(fn), v);
          } catch (...) {
            fail(std::current_exception());
            return;
          }
          {
            Lock lock(state->mutex);
            ++state->active;
          }
          SerialDisposable slot;
          auto key = group.insert(slot.asDisposable());
          slot.setDisposable(inner->subscribe(sink(
              [o, state](const void* u) {
                Lock lock(state->mutex);
                o->onNext(u);
              },
              fail,
              [finish, group, key] {
                finish();
                group.remove(key);
              })));
        },
        fail, finish)));
    return group.asDisposable();
  });
}

SourcePtr flatMapLatestSource(SourcePtr src, ClosurePtr fn, SelectThunk thunk) {
  return source([src, fn, thunk](const SinkPtr& o) {
    struct State {
      std::recursive_mutex mutex;
      std::uint64_t latest = 0;
      bool outerDone = false;
      bool innerActive = false;
      SerialDisposable inner;
    };
    auto state = std::make_shared<State>();
    SerialDisposable outer;
    CompositeDisposable group;
    group.insert(outer.asDisposable());
    group.insert(state->inner.asDisposable());
    outer.setDisposable(src->subscribe(sink(
        [o, state, fn, thunk](const void* v) {
          SourcePtr inner;
          try {
            inner = thunk(target(fn), v);
          } catch (...) {
            Lock lock(state->mutex);
            o->onError(std::current_exception());
            return;
          }
          std::uint64_t id;
          {
            Lock lock(state->mutex);
            id = ++state->latest;
            state->innerActive = true;
          }
          state->inner.setDisposable(Disposable()); // cancel the previous one before starting the next
          auto d = inner->subscribe(sink(
              [o, state, id](const void* u) {
                Lock lock(state->mutex);
                if (state->latest == id)
                  o->onNext(u);
              },
              [o, state, id](std::exception_ptr e) {
                Lock lock(state->mutex);
                if (state->latest == id)
                  o->onError(std::move(e));
              },
              [o, state, id] {
                Lock lock(state->mutex);
                if (state->latest != id)
                  return;
                state->innerActive = false;
                if (state->outerDone)
                  o->onCompleted();
              }));
          Lock lock(state->mutex);
          if (state->latest == id)
            state->inner.setDisposable(d);
          else
            d.dispose(); // a newer element arrived while this one subscribed
        },
        [o, state](std::exception_ptr e) {
          Lock lock(state->mutex);
          o->onError(std::move(e));
        },
        [o, state] {
          Lock lock(state->mutex);
          state->outerDone = true;
          if (!state->innerActive)
            o->onCompleted();
        })));
    return group.asDisposable();
  });
}

SourcePtr withLatestFromSource(SourcePtr src, SourcePtr other, const TypeOps* otherOps, ClosurePtr fn,
                               BinaryThunk thunk) {
  return source([src, other, otherOps, fn, thunk](const SinkPtr& o) {
    struct State {
      std::recursive_mutex mutex;
      Value latest;
    };
    auto state = std::make_shared<State>();
    ErrorHandler fail = [o, state](std::exception_ptr e) {
      Lock lock(state->mutex);
      o->onError(std::move(e));
    };
    CompositeDisposable group;
    group.insert(other->subscribe(sink(
        [state, otherOps](const void* u) {
          Lock lock(state->mutex);
          state->latest.assign(otherOps, u);
        },
        fail, [] {})));
    group.insert(src->subscribe(sink(
        [o, state, fn, thunk](const void* v) {
          Lock lock(state->mutex);
          if (state->latest)
            thunk(target(fn), v, std::as_const(state->latest).get(), *o);
        },
        fail,
        [o, state] {
          Lock lock(state->mutex);
          o->onCompleted();
        })));
    return group.asDisposable();
  });
}

SourcePtr mergeSource(std::vector<SourcePtr> sources) {
  return source([sources = std::move(sources)](const SinkPtr& o) {
    if (sources.empty()) {
      o->onCompleted();
      return Disposable();
    }
    struct State {
      std::recursive_mutex mutex;
      std::size_t active = 0;
    };
    auto state = std::make_shared<State>();
    state->active = sources.size();
    CompositeDisposable group;
    for (const auto& s : sources) {
      group.insert(s->subscribe(sink(
          [o, state](const void* v) {
            Lock lock(state->mutex);
            o->onNext(v);
          },
          [o, state](std::exception_ptr e) {
            Lock lock(state->mutex);
            o->onError(std::move(e));
          },
          [o, state] {
            Lock lock(state->mutex);
            if (--state->active == 0)
              o->onCompleted();
          })));
    }
    return group.asDisposable();
  });
}

SourcePtr combineLatestSource(std::vector<SourcePtr> sources, std::vector<const TypeOps*> ops, ClosurePtr fn,
                              CombineThunk thunk) {
  return source([sources = std::move(sources), ops = std::move(ops), fn, thunk](const SinkPtr& o) {
    struct State {
      std::recursive_mutex mutex;
      std::vector<Value> values;
      std::vector<const void*> pointers;
      std::size_t seen = 0;
      std::size_t done = 0;
    };
    auto state = std::make_shared<State>();
    const std::size_t n = sources.size();
    state->values.resize(n);
    state->pointers.resize(n);
    CompositeDisposable group;
    for (std::size_t i = 0; i < n; ++i) {
      group.insert(sources[i]->subscribe(sink(
          [o, state, i, n, op = ops[i], fn, thunk](const void* v) {
            Lock lock(state->mutex);
            if (!state->values[i])
              ++state->seen;
            state->values[i].assign(op, v);
            state->pointers[i] = std::as_const(state->values[i]).get();
            if (state->seen == n)
              thunk(target(fn), state->pointers.data(), *o);
          },
          [o, state](std::exception_ptr e) {
            Lock lock(state->mutex);
            o->onError(std::move(e));
          },
          [o, state, n] {
            Lock lock(state->mutex);
            if (++state->done == n)
              o->onCompleted();
          })));
    }
    return group.asDisposable();
  });
}

SourcePtr zipSource(SourcePtr a, const TypeOps* opsA, SourcePtr b, const TypeOps* opsB, ClosurePtr fn,
                    BinaryThunk thunk) {
  return source([a, opsA, b, opsB, fn, thunk](const SinkPtr& o) {
    struct State {
      std::recursive_mutex mutex;
      std::deque<Value> queue[2];
      bool done[2] = {false, false};
    };
    auto state = std::make_shared<State>();
    auto emit = [o, state, fn, thunk] {
      auto& qa = state->queue[0];
      auto& qb = state->queue[1];
      while (!qa.empty() && !qb.empty()) {
        Value va = std::move(qa.front());
        Value vb = std::move(qb.front());
        qa.pop_front();
        qb.pop_front();
        thunk(target(fn), std::as_const(va).get(), std::as_const(vb).get(), *o);
      }
      if ((state->done[0] && qa.empty()) || (state->done[1] && qb.empty()))
        o->onCompleted();
    };
    CompositeDisposable group;
    const SourcePtr sides[2] = {a, b};
    const TypeOps* sideOps[2] = {opsA, opsB};
    for (int side = 0; side < 2; ++side) {
      group.insert(sides[side]->subscribe(sink(
          [state, emit, side, op = sideOps[side]](const void* v) {
            Lock lock(state->mutex);
            state->queue[side].emplace_back(op, v);
            emit();
          },
          [o, state](std::exception_ptr e) {
            Lock lock(state->mutex);
            o->onError(std::move(e));
          },
          [state, emit, side] {
            Lock lock(state->mutex);
            state->done[side] = true;
            emit();
          })));
    }
    return group.asDisposable();
  });
}

// --- time

SourcePtr debounceSource(SourcePtr src, const TypeOps* ops, foundation::Nanos dueTime, SchedulerPtr scheduler) {
  return source([src, ops, dueTime, scheduler](const SinkPtr& o) {
    struct State {
      std::recursive_mutex mutex;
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
      std::recursive_mutex mutex;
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
      std::recursive_mutex mutex;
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

// --- errors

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
      std::recursive_mutex mutex;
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

// --- subjects

class SubjectCore : public std::enable_shared_from_this<SubjectCore> {
public:
  SubjectCore(const TypeOps* ops, std::size_t bufferSize) : ops_(ops), bufferSize_(bufferSize) {}

  void onNext(const void* value) {
    std::lock_guard emit(emitMutex_);
    if (stopped_)
      return;
    if (bufferSize_ > 0) {
      std::lock_guard lock(bufferMutex_);
      if (buffer_.size() == bufferSize_) {
        // Full: the oldest element's storage takes the newest.
        buffer_[oldest_].assign(ops_, value);
        oldest_ = (oldest_ + 1) % buffer_.size();
      } else {
        buffer_.emplace_back(ops_, value);
      }
    }
    Delivering delivering(*this);
    // Subscribers added meanwhile (re-entrantly) are not part of this delivery. The list is neither shrunk nor
    // cleared while a delivery runs, so the entries stay put.
    const std::size_t n = observers_.size();
    for (std::size_t i = 0; i < n; ++i) {
      Entry* entry = observers_[i].get();
      if (entry->active.load(std::memory_order_acquire))
        entry->sink->onNext(value);
    }
  }

  void terminate(std::exception_ptr error) {
    std::lock_guard emit(emitMutex_);
    if (stopped_)
      return;
    {
      std::lock_guard lock(bufferMutex_);
      error_ = error;
    }
    stopped_ = true;
    Delivering delivering(*this);
    const auto entries = observers_;
    for (const auto& entry : entries) {
      if (!entry->active.exchange(false))
        continue;
      activeCount_.fetch_sub(1);
      if (error)
        entry->sink->onError(error);
      else
        entry->sink->onCompleted();
    }
    dirty_ = true;
  }

  Disposable subscribe(const SinkPtr& sink) {
    std::lock_guard emit(emitMutex_);
    std::vector<Value> replay;
    std::exception_ptr error;
    {
      std::lock_guard lock(bufferMutex_);
      replay.reserve(buffer_.size());
      for (std::size_t i = 0; i < buffer_.size(); ++i)
        replay.push_back(buffer_[(oldest_ + i) % buffer_.size()]);
      error = error_;
    }
    std::shared_ptr<Entry> entry;
    if (!stopped_) {
      entry = std::make_shared<Entry>(sink);
      compactIfIdle();
      observers_.push_back(entry);
      activeCount_.fetch_add(1);
    }
    for (const auto& v : replay)
      sink->onNext(v.get());
    if (!entry) {
      if (error)
        sink->onError(error);
      else
        sink->onCompleted();
      return Disposable();
    }
    std::weak_ptr<SubjectCore> weak = shared_from_this();
    return Disposable::create([weak, entry] {
      if (!entry->active.exchange(false))
        return;
      if (auto core = weak.lock())
        core->removed();
    });
  }

  bool hasObservers() const { return activeCount_.load() > 0; }
  bool isStopped() const { return stopped_.load(); }
  std::exception_ptr error() const {
    std::lock_guard lock(bufferMutex_);
    return error_;
  }
  Value latest() const {
    std::lock_guard lock(bufferMutex_);
    return buffer_.empty() ? Value() : buffer_[(oldest_ + buffer_.size() - 1) % buffer_.size()];
  }

private:
  struct Entry {
    explicit Entry(SinkPtr s) : sink(std::move(s)) {}
    std::atomic<bool> active{true};
    SinkPtr sink;
  };

  /// Marks a delivery in progress; the last one out drops disposed entries.
  struct Delivering {
    explicit Delivering(SubjectCore& c) : core(c) { ++core.delivering_; }
    ~Delivering() {
      --core.delivering_;
      core.compactIfIdle();
    }
    SubjectCore& core;
  };

  // A disposed entry stops receiving at once (its flag); it leaves the list now if no delivery is running, or
  // when the running one ends. Disposal never waits for a delivery on another thread.
  void removed() {
    activeCount_.fetch_sub(1);
    dirty_ = true;
    std::unique_lock emit(emitMutex_, std::try_to_lock);
    if (emit.owns_lock())
      compactIfIdle();
  }

  void compactIfIdle() { // with emitMutex_ held
    if (delivering_ > 0 || !dirty_.load(std::memory_order_relaxed) || !dirty_.exchange(false))
      return;
    std::erase_if(observers_, [](const std::shared_ptr<Entry>& e) { return !e->active.load(); });
  }

  const TypeOps* ops_;
  // Held while an event is delivered: emissions from several threads go one at a time; recursive so that a
  // subscriber may feed or subscribe to the same subject from inside its callback. Guards the list and flags.
  std::recursive_mutex emitMutex_;
  std::vector<std::shared_ptr<Entry>> observers_;
  int delivering_ = 0;
  std::atomic<bool> stopped_{false};
  std::atomic<bool> dirty_{false};
  std::atomic<std::size_t> activeCount_{0};
  // Guards the replay buffer and the error, which other threads read (value()) without waiting for deliveries.
  mutable std::mutex bufferMutex_;
  // A ring of at most bufferSize_ elements (no storage until the first one), oldest at `oldest_`.
  std::vector<Value> buffer_;
  std::size_t oldest_ = 0;
  std::size_t bufferSize_;
  std::exception_ptr error_;
};

std::shared_ptr<SubjectCore> makeSubject(const TypeOps* ops, std::size_t bufferSize) {
  return std::make_shared<SubjectCore>(ops, bufferSize);
}
void subjectOnNext(SubjectCore& subject, const void* value) {
  subject.onNext(value);
}
void subjectOnError(SubjectCore& subject, std::exception_ptr error) {
  subject.terminate(std::move(error));
}
void subjectOnCompleted(SubjectCore& subject) {
  subject.terminate(nullptr);
}
bool subjectHasObservers(const SubjectCore& subject) {
  return subject.hasObservers();
}
std::exception_ptr subjectError(const SubjectCore& subject) {
  return subject.error();
}
Value subjectLatest(const SubjectCore& subject) {
  return subject.latest();
}

SourcePtr subjectSource(std::shared_ptr<SubjectCore> subject) {
  return source([subject = std::move(subject)](const SinkPtr& o) { return subject->subscribe(o); });
}

SinkPtr subjectSink(std::shared_ptr<SubjectCore> subject) {
  return sink([subject](const void* v) { subject->onNext(v); },
              [subject](std::exception_ptr e) { subject->terminate(std::move(e)); },
              [subject] { subject->terminate(nullptr); });
}

// --- sharing

SourcePtr shareSource(SourcePtr src, const TypeOps* ops, std::size_t replay, SubjectLifetimeScope scope) {
  struct State : std::enable_shared_from_this<State> {
    SourcePtr source;
    const TypeOps* ops = nullptr;
    std::size_t replay = 0;
    SubjectLifetimeScope scope = SubjectLifetimeScope::whileConnected;
    std::mutex mutex;
    std::shared_ptr<SubjectCore> subject;
    SerialDisposable connection;
    bool connected = false;
    std::size_t count = 0;
    std::uint64_t generation = 0;

    // The lock is never held while calling the subject or the source, so deliveries (which hold the subject's
    // lock and may subscribe or dispose here) cannot deadlock against a subscription on another thread.
    Disposable subscribe(const SinkPtr& o) {
      std::shared_ptr<SubjectCore> subj;
      bool connect = false;
      std::uint64_t gen = 0;
      SerialDisposable conn;
      {
        std::lock_guard lock(mutex);
        if (!subject)
          subject = makeSubject(ops, replay);
        subj = subject;
        if (!subj->isStopped()) {
          ++count;
          connect = !connected;
          if (connect) {
            connected = true;
            ++generation;
            connection = SerialDisposable();
          }
          // Taken before connecting: a source that ends during subscribe starts a new generation.
          gen = generation;
          conn = connection;
        }
      }
      auto sub = subj->subscribe(o); // before connecting, so it sees what the source sends at once
      if (gen == 0)
        return sub; // forever scope after the source ended: replay and end only
      if (connect) {
        auto self = shared_from_this();
        conn.setDisposable(source->subscribe(sink([subj](const void* v) { subj->onNext(v); },
                                                  [self, subj, gen](std::exception_ptr e) {
                                                    subj->terminate(std::move(e));
                                                    self->ended(gen);
                                                  },
                                                  [self, subj, gen] {
                                                    subj->terminate(nullptr);
                                                    self->ended(gen);
                                                  })));
      }
      std::weak_ptr<State> weak = shared_from_this();
      return Disposable::create([weak, sub, gen] {
        sub.dispose();
        if (auto self = weak.lock())
          self->leave(gen);
      });
    }

    void leave(std::uint64_t gen) {
      SerialDisposable toDispose;
      {
        std::lock_guard lock(mutex);
        if (gen != generation || !connected || --count > 0)
          return;
        toDispose = disconnect();
      }
      toDispose.dispose();
    }

    void ended(std::uint64_t gen) {
      SerialDisposable toDispose;
      {
        std::lock_guard lock(mutex);
        if (gen != generation || !connected)
          return;
        toDispose = disconnect();
      }
      toDispose.dispose();
    }

    SerialDisposable disconnect() {
      connected = false;
      count = 0;
      ++generation;
      if (scope == SubjectLifetimeScope::whileConnected)
        subject.reset();
      return connection;
    }
  };
  auto state = std::make_shared<State>();
  state->source = std::move(src);
  state->ops = ops;
  state->replay = replay;
  state->scope = scope;
  return source([state](const SinkPtr& o) { return state->subscribe(o); });
}

} // namespace rx::detail
