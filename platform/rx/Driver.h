// Drivers, binders and control streams: the UI side of the streams. A driver delivers on the main thread, never
// fails, and shares one subscription to its source, replaying the latest element while it has subscribers.
#pragma once

#include "platform/rx/Observable.h"
#include "platform/rx/Subjects.h"

#include <tuple>

namespace rx {

/// A sink that applies elements to a target held weakly, on the main scheduler. Errors and completion are
/// ignored: a binder never ends.
template <class T>
class Binder {
public:
  /// `binding(target, element)` runs while the target is alive; afterwards elements are dropped.
  template <class Target, class F>
  Binder(const std::shared_ptr<Target>& target, F binding, SchedulerPtr scheduler = MainScheduler::instance())
      : apply_([weak = std::weak_ptr<Target>(target), binding, scheduler](const T& v) {
          scheduler->schedule([weak, binding, v] {
            if (auto target = weak.lock())
              binding(*target, v);
          });
        }) {}

  void onNext(const T& value) const { apply_(value); }
  Observer<T> asObserver() const { return Observer<T>(apply_); }

private:
  std::function<void(const T&)> apply_;
};

namespace detail {
struct DriverAccess {
  /// `source` must already deliver on the main thread and never fail.
  template <class T>
  static Driver<T> wrap(const Observable<T>& source) {
    return Driver<T>(source);
  }
};

template <class X>
struct IsDriver : std::false_type {};
template <class T>
struct IsDriver<Driver<T>> : std::true_type {};
} // namespace detail

template <class T>
class Driver {
public:
  using Element = T;

  /// An empty driver.
  Driver() : source_(Observable<T>::empty()) {}

  static Driver just(const T& value) { return Driver(Observable<T>::just(value), false); }
  static Driver empty() { return Driver(); }
  static Driver never() { return Driver(Observable<T>::never(), false); }

  Observable<T> asObservable() const { return source_; }

  Disposable drive(std::function<void(const T&)> onNext = {}, CompletedHandler onCompleted = {}) const {
    return source_.subscribe(std::move(onNext), {}, std::move(onCompleted));
  }
  Disposable drive(const Observer<T>& observer) const { return source_.bind(observer); }
  Disposable drive(const Binder<T>& binder) const { return source_.bind(binder); }
  Disposable drive(const BehaviorRelay<T>& relay) const { return source_.bind(relay); }
  template <class Subject>
  requires requires(const Subject& s) {
    { s.asObserver() } -> std::same_as<Observer<T>>;
  }
  Disposable drive(const Subject& subject) const { return source_.bind(subject.asObserver()); }

  template <class F>
  auto map(F transform) const {
    return wrap(source_.map(std::move(transform)));
  }
  Driver<Unit> mapToUnit() const { return wrap(source_.mapToUnit()); }
  template <class F>
  Driver filter(F predicate) const {
    return wrap(source_.filter(std::move(predicate)));
  }
  template <class F>
  auto compactMap(F transform) const {
    return wrap(source_.compactMap(std::move(transform)));
  }
  auto skipNil() const requires detail::IsOptional<T>::value { return wrap(source_.skipNil()); }
  template <class Seed, class F>
  Driver<Seed> scan(Seed seed, F accumulator) const {
    return wrap(source_.scan(std::move(seed), std::move(accumulator)));
  }
  Driver startWith(T value) const { return wrap(source_.startWith(std::move(value))); }
  Driver distinctUntilChanged() const { return wrap(source_.distinctUntilChanged()); }
  template <class F>
  Driver distinctUntilChanged(F equal) const {
    return wrap(source_.distinctUntilChanged(std::move(equal)));
  }
  Driver take(std::size_t count) const { return wrap(source_.take(count)); }
  Driver skip(std::size_t count) const { return wrap(source_.skip(count)); }
  Driver do_(std::function<void(const T&)> onNext, CompletedHandler onCompleted = {}) const {
    return wrap(source_.do_(std::move(onNext), {}, std::move(onCompleted)));
  }
  /// `selector` returns a driver.
  template <class F>
  auto flatMapLatest(F selector) const {
    static_assert(detail::IsDriver<std::invoke_result_t<const F&, const T&>>::value, "selector returns a Driver");
    return wrap(source_.flatMapLatest(std::move(selector)));
  }
  /// `selector` returns a driver.
  template <class F>
  auto flatMap(F selector) const {
    static_assert(detail::IsDriver<std::invoke_result_t<const F&, const T&>>::value, "selector returns a Driver");
    return wrap(source_.flatMap(std::move(selector)));
  }
  template <class U, class F>
  auto withLatestFrom(const Driver<U>& other, F selector) const {
    return wrap(source_.withLatestFrom(other.asObservable(), std::move(selector)));
  }
  template <class U>
  Driver<U> withLatestFrom(const Driver<U>& other) const {
    return wrap(source_.withLatestFrom(other.asObservable()));
  }
  Driver debounce(foundation::Nanos dueTime) const {
    return wrap(source_.debounce(dueTime, MainScheduler::instance()));
  }
  Driver throttle(foundation::Nanos dueTime, bool latest = true) const {
    return wrap(source_.throttle(dueTime, latest, MainScheduler::instance()));
  }
  Driver delay(foundation::Nanos dueTime) const { return wrap(source_.delay(dueTime, MainScheduler::instance())); }

private:
  friend struct detail::DriverAccess;
  template <class U>
  friend class Driver;
  template <class U>
  static Driver<U> wrap(const Observable<U>& source) {
    return Driver<U>(source);
  }
  explicit Driver(const Observable<T>& source) : source_(source.share(1, SubjectLifetimeScope::whileConnected)) {}
  Driver(Observable<T> source, bool /*unshared*/) : source_(std::move(source)) {}

  Observable<T> source_;
};

// --- conversions

template <class T>
Driver<T> Observable<T>::asDriverOrEmpty() const {
  return detail::DriverAccess::wrap(
      Observable<T>(detail::catchToSource(observeOn(MainScheduler::instance()).source(), detail::emptySource())));
}

template <class T>
Driver<T> Observable<T>::asDriverOnErrorJustReturn(const T& value) const {
  return detail::DriverAccess::wrap(Observable<T>(detail::catchToSource(observeOn(MainScheduler::instance()).source(),
                                                                        detail::justSource(detail::Value::of(value)))));
}

template <class T>
Driver<T> Observable<T>::asDriverOnErrorDriveWith(const Driver<T>& fallback) const {
  return detail::DriverAccess::wrap(Observable<T>(
      detail::catchToSource(observeOn(MainScheduler::instance()).source(), fallback.asObservable().source())));
}

template <class T>
template <class F>
Driver<T> Observable<T>::asDriverOnErrorRecover(F recover) const {
  static_assert(detail::IsDriver<std::invoke_result_t<const F&, std::exception_ptr>>::value,
                "recover returns a Driver");
  return detail::DriverAccess::wrap(observeOn(MainScheduler::instance()).catchError(std::move(recover)));
}

template <class T>
Driver<T> BehaviorRelay<T>::asDriver() const {
  return detail::DriverAccess::wrap(this->observeOn(MainScheduler::instance()));
}

template <class T>
Disposable Observable<T>::bind(const Binder<T>& binder) const {
  return subscribe([binder](const T& v) { binder.onNext(v); });
}

/// Events of a control (taps, value changes). Never fails.
template <class T>
class ControlEvent : public Observable<T> {
public:
  explicit ControlEvent(const Observable<T>& events) : Observable<T>(events) {}
  Driver<T> asDriver() const { return this->asDriverOrEmpty(); }
};

/// A control's value: subscribing gives the current value, then one per change; `onNext` sets it.
template <class T>
class ControlProperty : public Observable<T> {
public:
  ControlProperty(const Observable<T>& values, Observer<T> valueSink)
      : Observable<T>(values), sink_(std::move(valueSink)) {}
  void onNext(const T& value) const { sink_.onNext(value); }
  Observer<T> asObserver() const { return sink_; }
  Driver<T> asDriver() const { return this->asDriverOrEmpty(); }

private:
  Observer<T> sink_;
};

// --- combining several streams (drivers in, driver out; anything else in, observable out)

namespace detail {

template <class... Xs>
constexpr bool allDrivers = (IsDriver<Xs>::value && ...);

template <class... Xs, class T>
auto wrapIfDrivers(const Observable<T>& result) {
  if constexpr (allDrivers<Xs...>)
    return DriverAccess::wrap(result);
  else
    return result;
}

template <class... Ts>
struct Combine {
  template <class F, std::size_t... I>
  static void call(const void* f, const void* const* values, Sink& out, std::index_sequence<I...>) {
    using R = std::decay_t<std::invoke_result_t<const F&, const Ts&...>>;
    emitResult<R>(out, [&]() -> R { return fn<F>(f)(as<Ts>(values[I])...); });
  }
  template <class F>
  static void thunk(const void* f, const void* const* values, Sink& out) {
    call<F>(f, values, out, std::index_sequence_for<Ts...>{});
  }
};

template <class F, class... Ts>
auto combineLatestWith(F selector, const Observable<Ts>&... sources) {
  using R = std::decay_t<std::invoke_result_t<const F&, const Ts&...>>;
  return Observable<R>(combineLatestSource({sources.source()...}, {&typeOps<Ts>...}, closure(std::move(selector)),
                                           &Combine<Ts...>::template thunk<F>));
}

template <class... Ts>
auto combineLatestTuple(const Observable<Ts>&... sources) {
  return combineLatestWith([](const Ts&... v) { return std::tuple<Ts...>(v...); }, sources...);
}

template <class Tuple, std::size_t... I>
auto combineWithSelector(const Tuple& args, std::index_sequence<I...>) {
  constexpr std::size_t last = std::tuple_size_v<Tuple> - 1;
  auto result = combineLatestWith(std::get<last>(args), std::get<I>(args).asObservable()...);
  return wrapIfDrivers<std::decay_t<std::tuple_element_t<I, Tuple>>...>(result);
}

} // namespace detail

/// The latest element of each of 2 to 8 sources, once every source has sent one; afterwards one per change of
/// any. With a selector as the last argument its result is emitted, otherwise a std::tuple. Completes when all
/// sources have completed; fails with the first error.
template <class... Args>
auto combineLatest(const Args&... args) {
  constexpr std::size_t n = sizeof...(Args);
  using Last = std::decay_t<std::tuple_element_t<n - 1, std::tuple<Args...>>>;
  if constexpr (requires(const Last& l) { l.asObservable(); }) {
    static_assert(n >= 2 && n <= 8, "combineLatest takes 2 to 8 sources");
    return detail::wrapIfDrivers<Args...>(detail::combineLatestTuple(args.asObservable()...));
  } else {
    static_assert(n >= 3 && n <= 9, "combineLatest takes 2 to 8 sources and a selector");
    return detail::combineWithSelector(std::tie(args...), std::make_index_sequence<n - 1>{});
  }
}

/// Every element of every source as it arrives; sources are subscribed in argument order, so elements that
/// several sources send at once on subscription keep that order. Completes when all have completed.
template <class First, class... Rest>
auto merge(const First& first, const Rest&... rest) {
  using T = detail::ElementOf<First>;
  return detail::wrapIfDrivers<First, Rest...>(
      Observable<T>::merge(std::vector<Observable<T>>{first.asObservable(), rest.asObservable()...}));
}
template <class T>
Observable<T> merge(const std::vector<Observable<T>>& sources) {
  return Observable<T>::merge(sources);
}
template <class T>
Driver<T> merge(const std::vector<Driver<T>>& sources) {
  std::vector<Observable<T>> observables;
  for (const auto& d : sources)
    observables.push_back(d.asObservable());
  return detail::DriverAccess::wrap(Observable<T>::merge(observables));
}

/// Pairs the n-th element of `a` with the n-th element of `b`. Completes once a completed source has no
/// unpaired element left.
template <class A, class B, class F>
auto zip(const A& a, const B& b, F selector) {
  using TA = detail::ElementOf<A>;
  using TB = detail::ElementOf<B>;
  using R = std::decay_t<std::invoke_result_t<const F&, const TA&, const TB&>>;
  Observable<R> result(detail::zipSource(
      a.asObservable().source(), &detail::typeOps<TA>, b.asObservable().source(), &detail::typeOps<TB>,
      detail::closure(std::move(selector)), [](const void* f, const void* x, const void* y, detail::Sink& out) {
        detail::emitResult<R>(out, [&]() -> R { return detail::fn<F>(f)(detail::as<TA>(x), detail::as<TB>(y)); });
      }));
  return detail::wrapIfDrivers<A, B>(result);
}
template <class A, class B>
auto zip(const A& a, const B& b) {
  return zip(a, b, [](const detail::ElementOf<A>& x, const detail::ElementOf<B>& y) { return std::make_tuple(x, y); });
}

} // namespace rx
