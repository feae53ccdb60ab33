// Operators over several sources: flattening, merging and combining latest values.
#include "platform/rx/detail/Core.h"

#include "platform/rx/detail/CoreSupport.h"

#include <deque>
#include <utility>
#include <vector>

namespace rx::detail {

SourcePtr flatMapSource(SourcePtr src, ClosurePtr fn, SelectThunk thunk) {
  return source([src, fn, thunk](const SinkPtr& o) {
    struct State {
      foundation::RecursiveMutex mutex;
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
      foundation::RecursiveMutex mutex;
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
      foundation::RecursiveMutex mutex;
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
      foundation::RecursiveMutex mutex;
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
      foundation::RecursiveMutex mutex;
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
      foundation::RecursiveMutex mutex;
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

} // namespace rx::detail
