// Observable<T>: a cold stream described by its subscribe function, with the operators as members so chains read
// left to right. Include "platform/rx/Rx.h" rather than this header: some members return types defined beside it.
#pragma once

#include "platform/rx/Disposable.h"
#include "platform/rx/Observer.h"
#include "platform/rx/Scheduler.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace rx {

template <class T>
class Observable;
template <class T>
class Driver;
template <class T>
class Binder;
template <class T>
class BehaviorRelay;

/// How long `share` keeps its subject: for the life of the shared stream, or only while it has subscribers.
enum class SubjectLifetimeScope { whileConnected, forever };

namespace detail {

template <class T>
class SubjectCore;
struct DriverAccess;

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

/// An observer that hands next to `onNext` and passes error and completion on to `downstream`.
template <class T, class U, class F>
Observer<T> forwarding(const Observer<U>& downstream, F onNext) {
  return Observer<T>(
      std::move(onNext), [downstream](std::exception_ptr e) { downstream.onError(std::move(e)); },
      [downstream] { downstream.onCompleted(); });
}

/// Emits `produce()` downstream, or the exception it throws as the stream's error.
template <class U, class F>
void emitResult(const Observer<U>& o, F&& produce) {
  std::optional<U> result;
  try {
    result.emplace(produce());
  } catch (...) {
    o.onError(std::current_exception());
    return;
  }
  o.onNext(*result);
}

template <class X>
using ElementOf = typename std::decay_t<decltype(std::declval<const X&>().asObservable())>::Element;

} // namespace detail

template <class T>
class Observable {
public:
  using Element = T;
  using SubscribeFunction = std::function<Disposable(const Observer<T>&)>;
  using NextHandler = std::function<void(const T&)>;

  /// An empty stream.
  Observable() : Observable(empty()) {}

  // --- creation

  /// `subscribe` runs once per subscription; the disposable it returns ends that subscription.
  static Observable create(SubscribeFunction subscribe) {
    return Observable(std::make_shared<const SubscribeFunction>(std::move(subscribe)));
  }
  static Observable just(T value) {
    return create([value = std::move(value)](const Observer<T>& o) {
      o.onNext(value);
      o.onCompleted();
      return Disposable();
    });
  }
  static Observable empty() {
    return create([](const Observer<T>& o) {
      o.onCompleted();
      return Disposable();
    });
  }
  static Observable never() {
    return create([](const Observer<T>&) { return Disposable(); });
  }
  static Observable error(std::exception_ptr e) {
    return create([e](const Observer<T>& o) {
      o.onError(e);
      return Disposable();
    });
  }
  /// One element (0) after `dueTime`, then completion.
  static Observable timer(foundation::Nanos dueTime, SchedulerPtr scheduler = MainScheduler::instance())
    requires std::is_integral_v<T>
  {
    return makeTimer(dueTime, std::nullopt, std::move(scheduler));
  }
  /// 0 after `dueTime`, then 1, 2, ... every `period` (measured from the first tick, without drift).
  static Observable timer(foundation::Nanos dueTime, foundation::Nanos period,
                          SchedulerPtr scheduler = MainScheduler::instance())
    requires std::is_integral_v<T>
  {
    return makeTimer(dueTime, period, std::move(scheduler));
  }
  /// A resource-scoped stream: each subscription makes a resource (anything with `dispose()`), subscribes to the
  /// stream built from it, and disposes the resource when the subscription ends by completion, error or disposal.
  template <class ResourceFactory, class ObservableFactory>
  static Observable using_(ResourceFactory resourceFactory, ObservableFactory observableFactory) {
    return create([resourceFactory, observableFactory](const Observer<T>& o) {
      using R = std::decay_t<std::invoke_result_t<ResourceFactory&>>;
      auto resource = std::make_shared<R>(resourceFactory());
      CompositeDisposable group;
      SerialDisposable subscription;
      group.insert(subscription.asDisposable());
      group.insert(Disposable::create([resource] { resource->dispose(); }));
      Observable<T> source;
      try {
        source = observableFactory(*resource).asObservable();
      } catch (...) {
        o.onError(std::current_exception());
        group.dispose();
        return Disposable();
      }
      subscription.setDisposable(source.subscribe(Observer<T>(
          [o](const T& v) { o.onNext(v); },
          [o, group](std::exception_ptr e) {
            o.onError(std::move(e));
            group.dispose();
          },
          [o, group] {
            o.onCompleted();
            group.dispose();
          })));
      return group.asDisposable();
    });
  }

  // --- subscribing

  /// Subscribes `observer` as is: the lowest-level form, used by operators.
  Disposable subscribe(const Observer<T>& observer) const { return (*subscribe_)(observer); }

  /// Subscribes handlers. Disposing the result stops delivery at once and cancels the work upstream; a terminal
  /// event also releases the subscription.
  Disposable subscribe(NextHandler onNext, ErrorHandler onError = {}, CompletedHandler onCompleted = {}) const {
    SerialDisposable upstream;
    Observer<T> leaf(
        std::move(onNext),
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
    upstream.setDisposable(subscribe(leaf));
    return Disposable::create([leaf, upstream] {
      leaf.stop();
      upstream.dispose();
    });
  }

  /// Binds elements into an observer (a subject's `asObserver()`, a binder, a relay). Errors and completion of
  /// this stream are not passed to binders or relays, which never end.
  Disposable bind(const Observer<T>& observer) const {
    return subscribe([observer](const T& v) { observer.onNext(v); },
                     [observer](std::exception_ptr e) { observer.onError(std::move(e)); },
                     [observer] { observer.onCompleted(); });
  }
  Disposable bind(const Binder<T>& binder) const;
  Disposable bind(const BehaviorRelay<T>& relay) const;
  template <class Subject>
    requires requires(const Subject& s) {
      { s.asObserver() } -> std::same_as<Observer<T>>;
    }
  Disposable bind(const Subject& subject) const {
    return bind(subject.asObserver());
  }

  Observable<T> asObservable() const { return *this; }

  // --- drivers (defined in Driver.h)

  /// Main-thread driver that ends quietly (no element, no error) when this stream fails.
  Driver<T> asDriverOrEmpty() const;
  /// Main-thread driver that delivers `value` and completes instead of failing.
  Driver<T> asDriverOnErrorJustReturn(T value) const;
  /// Main-thread driver that continues with `fallback` instead of failing.
  Driver<T> asDriverOnErrorDriveWith(Driver<T> fallback) const;
  /// Main-thread driver that continues with the driver `recover(error)` returns instead of failing.
  template <class F>
  Driver<T> asDriverOnErrorRecover(F recover) const;

  // --- transforming

  template <class F>
  auto map(F transform) const {
    using U = std::decay_t<std::invoke_result_t<const F&, const T&>>;
    return Observable<U>::create([source = *this, transform](const Observer<U>& o) {
      return source.subscribe(detail::forwarding<T>(
          o, [o, transform](const T& v) { detail::emitResult(o, [&]() -> U { return transform(v); }); }));
    });
  }

  Observable<Unit> mapToUnit() const {
    return map([](const T&) { return Unit{}; });
  }

  template <class F>
  Observable<T> filter(F predicate) const {
    return create([source = *this, predicate](const Observer<T>& o) {
      return source.subscribe(detail::forwarding<T>(o, [o, predicate](const T& v) {
        bool pass;
        try {
          pass = predicate(v);
        } catch (...) {
          o.onError(std::current_exception());
          return;
        }
        if (pass)
          o.onNext(v);
      }));
    });
  }

  /// Elements for which `transform` gives a value, unwrapped; absent results are dropped.
  template <class F>
  auto compactMap(F transform) const {
    using R = std::decay_t<std::invoke_result_t<const F&, const T&>>;
    static_assert(detail::IsOptional<R>::value, "compactMap's transform returns std::optional");
    using U = typename R::value_type;
    return Observable<U>::create([source = *this, transform](const Observer<U>& o) {
      return source.subscribe(detail::forwarding<T>(o, [o, transform](const T& v) {
        R r;
        try {
          r = transform(v);
        } catch (...) {
          o.onError(std::current_exception());
          return;
        }
        if (r)
          o.onNext(*r);
      }));
    });
  }

  /// Drops absent elements of a stream of optionals and unwraps the others. Errors and completion pass through.
  auto skipNil() const
    requires detail::IsOptional<T>::value
  {
    return compactMap([](const T& v) { return v; });
  }

  template <class Seed, class F>
  Observable<Seed> scan(Seed seed, F accumulator) const {
    return Observable<Seed>::create([source = *this, seed, accumulator](const Observer<Seed>& o) {
      auto state = std::make_shared<Seed>(seed);
      return source.subscribe(detail::forwarding<T>(o, [o, state, accumulator](const T& v) {
        try {
          *state = accumulator(*state, v);
        } catch (...) {
          o.onError(std::current_exception());
          return;
        }
        o.onNext(*state);
      }));
    });
  }

  Observable<T> startWith(T value) const {
    return create([source = *this, value](const Observer<T>& o) {
      o.onNext(value);
      return source.subscribe(o);
    });
  }

  /// Drops an element equal to the one before it.
  Observable<T> distinctUntilChanged() const {
    return distinctUntilChanged([](const T& a, const T& b) { return a == b; });
  }
  /// Drops an element that `equal(previous, element)` calls equal.
  template <class F>
  Observable<T> distinctUntilChanged(F equal) const {
    return create([source = *this, equal](const Observer<T>& o) {
      auto last = std::make_shared<std::optional<T>>();
      return source.subscribe(detail::forwarding<T>(o, [o, last, equal](const T& v) {
        bool same;
        try {
          same = last->has_value() && equal(**last, v);
        } catch (...) {
          o.onError(std::current_exception());
          return;
        }
        if (same)
          return;
        *last = v;
        o.onNext(v);
      }));
    });
  }

  /// The first `count` elements, then completion (and the source is disposed of).
  Observable<T> take(std::size_t count) const {
    if (count == 0)
      return empty();
    return create([source = *this, count](const Observer<T>& o) {
      auto remaining = std::make_shared<std::size_t>(count);
      SerialDisposable upstream;
      upstream.setDisposable(source.subscribe(detail::forwarding<T>(o, [o, remaining, upstream](const T& v) {
        if (*remaining == 0)
          return;
        --*remaining;
        o.onNext(v);
        if (*remaining == 0) {
          o.onCompleted();
          upstream.dispose();
        }
      })));
      return upstream.asDisposable();
    });
  }

  Observable<T> skip(std::size_t count) const {
    return create([source = *this, count](const Observer<T>& o) {
      auto remaining = std::make_shared<std::size_t>(count);
      return source.subscribe(detail::forwarding<T>(o, [o, remaining](const T& v) {
        if (*remaining > 0) {
          --*remaining;
          return;
        }
        o.onNext(v);
      }));
    });
  }

  /// Side effects; the stream passes unchanged.
  Observable<T> do_(NextHandler onNext, ErrorHandler onError = {}, CompletedHandler onCompleted = {}) const {
    return create([source = *this, onNext, onError, onCompleted](const Observer<T>& o) {
      return source.subscribe(Observer<T>(
          [o, onNext](const T& v) {
            if (onNext)
              onNext(v);
            o.onNext(v);
          },
          [o, onError](std::exception_ptr e) {
            if (onError)
              onError(e);
            o.onError(std::move(e));
          },
          [o, onCompleted] {
            if (onCompleted)
              onCompleted();
            o.onCompleted();
          }));
    });
  }

  // --- combining

  /// Each element starts the stream `selector(element)` (anything with asObservable()); all of them run and
  /// their elements are merged. Completes when this stream and every inner stream have completed.
  template <class F>
  auto flatMap(F selector) const {
    using U = detail::ElementOf<std::invoke_result_t<const F&, const T&>>;
    return Observable<U>::create([source = *this, selector](const Observer<U>& o) {
      struct State {
        std::recursive_mutex mutex;
        std::size_t active = 1;
      };
      auto state = std::make_shared<State>();
      CompositeDisposable group;
      auto onError = [o, state](std::exception_ptr e) {
        std::lock_guard lock(state->mutex);
        o.onError(std::move(e));
      };
      auto finish = [o, state] {
        std::lock_guard lock(state->mutex);
        if (--state->active == 0)
          o.onCompleted();
      };
      SerialDisposable outer;
      group.insert(outer.asDisposable());
      outer.setDisposable(source.subscribe(Observer<T>(
          [o, state, group, selector, onError, finish](const T& v) {
            Observable<U> inner;
            try {
              inner = selector(v).asObservable();
            } catch (...) {
              onError(std::current_exception());
              return;
            }
            {
              std::lock_guard lock(state->mutex);
              ++state->active;
            }
            SerialDisposable slot;
            auto key = group.insert(slot.asDisposable());
            slot.setDisposable(inner.subscribe(Observer<U>(
                [o, state](const U& u) {
                  std::lock_guard lock(state->mutex);
                  o.onNext(u);
                },
                onError,
                [finish, group, key] {
                  finish();
                  group.remove(key);
                })));
          },
          onError, finish)));
      return group.asDisposable();
    });
  }

  /// Each element starts the stream `selector(element)` and abandons (disposes of) the one before it at once, so
  /// nothing of an abandoned stream is delivered. Completes when this stream and the latest inner have completed.
  template <class F>
  auto flatMapLatest(F selector) const {
    using U = detail::ElementOf<std::invoke_result_t<const F&, const T&>>;
    return Observable<U>::create([source = *this, selector](const Observer<U>& o) {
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
      outer.setDisposable(source.subscribe(Observer<T>(
          [o, state, selector](const T& v) {
            Observable<U> inner;
            try {
              inner = selector(v).asObservable();
            } catch (...) {
              std::lock_guard lock(state->mutex);
              o.onError(std::current_exception());
              return;
            }
            std::uint64_t id;
            {
              std::lock_guard lock(state->mutex);
              id = ++state->latest;
              state->innerActive = true;
            }
            state->inner.setDisposable(Disposable()); // cancel the previous one before starting the next
            auto d = inner.subscribe(Observer<U>(
                [o, state, id](const U& u) {
                  std::lock_guard lock(state->mutex);
                  if (state->latest == id)
                    o.onNext(u);
                },
                [o, state, id](std::exception_ptr e) {
                  std::lock_guard lock(state->mutex);
                  if (state->latest == id)
                    o.onError(std::move(e));
                },
                [o, state, id] {
                  std::lock_guard lock(state->mutex);
                  if (state->latest != id)
                    return;
                  state->innerActive = false;
                  if (state->outerDone)
                    o.onCompleted();
                }));
            std::lock_guard lock(state->mutex);
            if (state->latest == id)
              state->inner.setDisposable(d);
            else
              d.dispose();
          },
          [o, state](std::exception_ptr e) {
            std::lock_guard lock(state->mutex);
            o.onError(std::move(e));
          },
          [o, state] {
            std::lock_guard lock(state->mutex);
            state->outerDone = true;
            if (!state->innerActive)
              o.onCompleted();
          })));
      return group.asDisposable();
    });
  }

  /// Pairs each element with the latest element of `other` (dropping it while `other` has sent nothing).
  template <class U, class F>
  auto withLatestFrom(const Observable<U>& other, F selector) const {
    using R = std::decay_t<std::invoke_result_t<const F&, const T&, const U&>>;
    return Observable<R>::create([source = *this, other, selector](const Observer<R>& o) {
      struct State {
        std::recursive_mutex mutex;
        std::optional<U> latest;
      };
      auto state = std::make_shared<State>();
      CompositeDisposable group;
      group.insert(other.subscribe(Observer<U>(
          [state](const U& u) {
            std::lock_guard lock(state->mutex);
            state->latest = u;
          },
          [o, state](std::exception_ptr e) {
            std::lock_guard lock(state->mutex);
            o.onError(std::move(e));
          },
          [] {})));
      group.insert(source.subscribe(Observer<T>(
          [o, state, selector](const T& v) {
            std::lock_guard lock(state->mutex);
            if (state->latest)
              detail::emitResult(o, [&]() -> R { return selector(v, *state->latest); });
          },
          [o, state](std::exception_ptr e) {
            std::lock_guard lock(state->mutex);
            o.onError(std::move(e));
          },
          [o, state] {
            std::lock_guard lock(state->mutex);
            o.onCompleted();
          })));
      return group.asDisposable();
    });
  }
  template <class U>
  Observable<U> withLatestFrom(const Observable<U>& other) const {
    return withLatestFrom(other, [](const T&, const U& u) { return u; });
  }

  /// Merges this stream with others of the same element type (see rx::merge).
  static Observable merge(std::vector<Observable<T>> sources) {
    return create([sources = std::move(sources)](const Observer<T>& o) {
      if (sources.empty()) {
        o.onCompleted();
        return Disposable();
      }
      struct State {
        std::recursive_mutex mutex;
        std::size_t active;
      };
      auto state = std::make_shared<State>();
      state->active = sources.size();
      CompositeDisposable group;
      for (const auto& s : sources) {
        group.insert(s.subscribe(Observer<T>(
            [o, state](const T& v) {
              std::lock_guard lock(state->mutex);
              o.onNext(v);
            },
            [o, state](std::exception_ptr e) {
              std::lock_guard lock(state->mutex);
              o.onError(std::move(e));
            },
            [o, state] {
              std::lock_guard lock(state->mutex);
              if (--state->active == 0)
                o.onCompleted();
            })));
      }
      return group.asDisposable();
    });
  }

  // --- time (all through the scheduler, so virtual time drives them in tests)

  /// An element passes once `dueTime` has gone by without a newer one; then the newest passes. On completion a
  /// waiting element is delivered first.
  Observable<T> debounce(foundation::Nanos dueTime, SchedulerPtr scheduler = MainScheduler::instance()) const {
    return create([source = *this, dueTime, scheduler](const Observer<T>& o) {
      struct State {
        std::recursive_mutex mutex;
        std::optional<T> value;
        std::uint64_t id = 0;
        SerialDisposable timer;
      };
      auto state = std::make_shared<State>();
      CompositeDisposable group;
      group.insert(state->timer.asDisposable());
      group.insert(source.subscribe(Observer<T>(
          [o, state, dueTime, scheduler](const T& v) {
            std::lock_guard lock(state->mutex);
            state->value = v;
            auto id = ++state->id;
            state->timer.setDisposable(scheduler->scheduleAfter(dueTime, [o, state, id] {
              std::lock_guard lock(state->mutex);
              if (state->id != id || !state->value)
                return;
              T value = std::move(*state->value);
              state->value.reset();
              o.onNext(value);
            }));
          },
          [o, state](std::exception_ptr e) {
            std::lock_guard lock(state->mutex);
            state->value.reset();
            state->timer.dispose();
            o.onError(std::move(e));
          },
          [o, state] {
            std::lock_guard lock(state->mutex);
            state->timer.dispose();
            if (state->value) {
              T value = std::move(*state->value);
              state->value.reset();
              o.onNext(value);
            }
            o.onCompleted();
          })));
      return group.asDisposable();
    });
  }

  /// The first element passes at once, on the sender's thread, and opens a window of `dueTime`. Elements inside
  /// the window are dropped, except that with `latest` the last of them is held and delivered on the scheduler
  /// when the window ends (which opens the next window).
  Observable<T> throttle(foundation::Nanos dueTime, bool latest = true,
                         SchedulerPtr scheduler = MainScheduler::instance()) const {
    return create([source = *this, dueTime, latest, scheduler](const Observer<T>& o) {
      struct State {
        std::recursive_mutex mutex;
        std::optional<foundation::Nanos> lastSent;
        std::optional<T> pending;
        bool timerArmed = false;
        bool completed = false;
        SerialDisposable timer;
      };
      auto state = std::make_shared<State>();
      CompositeDisposable group;
      group.insert(state->timer.asDisposable());
      group.insert(source.subscribe(Observer<T>(
          [o, state, dueTime, latest, scheduler](const T& v) {
            std::lock_guard lock(state->mutex);
            auto now = scheduler->now();
            if (!state->timerArmed && (!state->lastSent || now - *state->lastSent >= dueTime)) {
              state->lastSent = now;
              o.onNext(v);
              return;
            }
            if (!latest)
              return;
            state->pending = v;
            if (state->timerArmed)
              return;
            state->timerArmed = true;
            auto wait = std::max(foundation::Nanos(0), dueTime - (now - *state->lastSent));
            state->timer.setDisposable(scheduler->scheduleAfter(wait, [o, state, scheduler] {
              std::lock_guard lock(state->mutex);
              state->timerArmed = false;
              if (state->pending) {
                state->lastSent = scheduler->now();
                T value = std::move(*state->pending);
                state->pending.reset();
                o.onNext(value);
              }
              if (state->completed)
                o.onCompleted();
            }));
          },
          [o, state](std::exception_ptr e) {
            std::lock_guard lock(state->mutex);
            state->pending.reset();
            state->timer.dispose();
            o.onError(std::move(e));
          },
          [o, state] {
            std::lock_guard lock(state->mutex);
            if (state->pending) {
              state->completed = true; // completes after the held element
              return;
            }
            state->timer.dispose();
            o.onCompleted();
          })));
      return group.asDisposable();
    });
  }

  /// Every element and the completion shifted by `dueTime`; an error passes at once.
  Observable<T> delay(foundation::Nanos dueTime, SchedulerPtr scheduler = MainScheduler::instance()) const {
    return create([source = *this, dueTime, scheduler](const Observer<T>& o) {
      struct State {
        std::recursive_mutex mutex;
        std::deque<T> queue;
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
      upstream.setDisposable(source.subscribe(Observer<T>(
          [o, state, later](const T& v) {
            {
              std::lock_guard lock(state->mutex);
              state->queue.push_back(v);
            }
            later([o, state] {
              std::lock_guard lock(state->mutex);
              if (state->queue.empty())
                return;
              T value = std::move(state->queue.front());
              state->queue.pop_front();
              o.onNext(value);
            });
          },
          [o, state](std::exception_ptr e) {
            std::lock_guard lock(state->mutex);
            state->queue.clear();
            o.onError(std::move(e));
          },
          [o, state, later] {
            later([o, state] {
              std::lock_guard lock(state->mutex);
              o.onCompleted();
            });
          })));
      return group.asDisposable();
    });
  }

  /// Delivers every event through `scheduler`, one at a time and in order for each subscription, even over a
  /// concurrent queue. Disposal drops events not yet delivered.
  Observable<T> observeOn(SchedulerPtr scheduler) const {
    return create([source = *this, scheduler](const Observer<T>& o) {
      detail::SerialDelivery delivery(scheduler);
      CompositeDisposable group;
      group.insert(delivery.asDisposable());
      group.insert(source.subscribe(Observer<T>([o, delivery](const T& v) { delivery.enqueue([o, v] { o.onNext(v); }); },
                                                [o, delivery](std::exception_ptr e) {
                                                  delivery.enqueue([o, e] { o.onError(e); });
                                                },
                                                [o, delivery] { delivery.enqueue([o] { o.onCompleted(); }); })));
      return group.asDisposable();
    });
  }

  // --- errors

  /// Continues with the stream `handler(error)` returns (anything with asObservable()) when this one fails.
  template <class F>
  Observable<T> catchError(F handler) const {
    return create([source = *this, handler](const Observer<T>& o) {
      SerialDisposable first;
      SerialDisposable second;
      CompositeDisposable group;
      group.insert(first.asDisposable());
      group.insert(second.asDisposable());
      first.setDisposable(source.subscribe(Observer<T>(
          [o](const T& v) { o.onNext(v); },
          [o, handler, second](std::exception_ptr e) {
            Observable<T> next;
            try {
              next = handler(e).asObservable();
            } catch (...) {
              o.onError(std::current_exception());
              return;
            }
            second.setDisposable(next.subscribe(o));
          },
          [o] { o.onCompleted(); })));
      return group.asDisposable();
    });
  }

  /// On error, subscribes again at once, up to `maxAttemptCount` subscriptions in all; then the error passes.
  Observable<T> retry(std::size_t maxAttemptCount) const {
    return create([source = *this, maxAttemptCount](const Observer<T>& o) {
      struct State : std::enable_shared_from_this<State> {
        Observable<T> source;
        Observer<T> downstream;
        std::size_t maxAttempts;
        std::recursive_mutex mutex;
        std::size_t attempts = 0;
        SerialDisposable current;
        State(Observable<T> s, Observer<T> d, std::size_t m)
            : source(std::move(s)), downstream(std::move(d)), maxAttempts(m) {}
        void attempt() {
          std::lock_guard lock(mutex);
          auto id = ++attempts;
          auto self = this->shared_from_this();
          auto d = source.subscribe(Observer<T>([self](const T& v) { self->downstream.onNext(v); },
                                                [self](std::exception_ptr e) {
                                                  if (self->attempts < self->maxAttempts)
                                                    self->attempt();
                                                  else
                                                    self->downstream.onError(std::move(e));
                                                },
                                                [self] { self->downstream.onCompleted(); }));
          if (attempts == id)
            current.setDisposable(d);
          else
            d.dispose(); // that attempt failed during subscribe and a later one took over
        }
      };
      auto state = std::make_shared<State>(source, o, std::max<std::size_t>(maxAttemptCount, 1));
      state->attempt();
      return state->current.asDisposable();
    });
  }

  // --- sharing

  /// One subscription to this stream shared by all subscribers, replaying the last `replay` elements to each
  /// new one. whileConnected: the source is disposed of and the replay forgotten when the last subscriber
  /// leaves (or the source ends), and the next subscriber starts afresh. forever: the replay is kept for the
  /// life of the shared stream, and after the source has ended new subscribers get the replay and the end.
  Observable<T> share(std::size_t replay = 0, SubjectLifetimeScope scope = SubjectLifetimeScope::whileConnected) const;

private:
  template <class U>
  friend class Observable;
  explicit Observable(std::shared_ptr<const SubscribeFunction> subscribe) : subscribe_(std::move(subscribe)) {}

  static Observable makeTimer(foundation::Nanos dueTime, std::optional<foundation::Nanos> period,
                              SchedulerPtr scheduler) {
    return create([dueTime, period, scheduler](const Observer<T>& o) {
      struct State : std::enable_shared_from_this<State> {
        Observer<T> downstream;
        std::optional<foundation::Nanos> period;
        SchedulerPtr scheduler;
        foundation::Nanos next{};
        T count{};
        SerialDisposable timer;
        State(Observer<T> d, std::optional<foundation::Nanos> p, SchedulerPtr s)
            : downstream(std::move(d)), period(p), scheduler(std::move(s)) {}
        void arm() {
          auto wait = std::max(foundation::Nanos(0), next - scheduler->now());
          std::weak_ptr<State> weak = this->shared_from_this();
          timer.setDisposable(scheduler->scheduleAfter(wait, [weak] {
            if (auto self = weak.lock())
              self->fire();
          }));
        }
        void fire() {
          downstream.onNext(count++);
          if (!period) {
            downstream.onCompleted();
            return;
          }
          next += *period;
          arm();
        }
      };
      auto state = std::make_shared<State>(o, period, scheduler);
      state->next = scheduler->now() + dueTime;
      state->arm();
      return Disposable::create([state] { state->timer.dispose(); });
    });
  }

  std::shared_ptr<const SubscribeFunction> subscribe_;
};

} // namespace rx
