// Observable<T>: a cold stream described by its subscribe function, with the operators as members so chains read
// left to right. Include "platform/rx/Rx.h" rather than this header: some members return types defined beside it.
// The operators' machinery is compiled once (detail/Core.cpp); these templates only adapt element types and
// closures to it, which keeps them cheap to compile.
#pragma once

#include "platform/rx/Disposable.h"
#include "platform/rx/Observer.h"
#include "platform/rx/Scheduler.h"
#include "platform/rx/detail/Core.h"

#include <optional>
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

namespace detail {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class X>
using ElementOf = typename std::decay_t<decltype(std::declval<const X&>().asObservable())>::Element;

template <class T>
const T& as(const void* p) {
  return *static_cast<const T*>(p);
}

} // namespace detail

template <class T>
class Observable {
public:
  using Element = T;
  using NextHandler = std::function<void(const T&)>;

  /// An empty stream.
  Observable() : source_(detail::emptySource()) {}
  explicit Observable(detail::SourcePtr source) : source_(std::move(source)) {}

  // --- creation

  /// `subscribe(const Observer<T>&) -> Disposable` runs once per subscription; the disposable it returns ends that
  /// subscription.
  template <class F>
  static Observable create(F subscribe) {
    return Observable(detail::createSource(
        detail::closure(std::move(subscribe)),
        [](const void* f, const detail::SinkPtr& s) -> Disposable { return detail::fn<F>(f)(Observer<T>(s)); }));
  }
  static Observable just(const T& value) { return Observable(detail::justSource(detail::Value::of(value))); }
  static Observable empty() { return Observable(detail::emptySource()); }
  static Observable never() { return Observable(detail::neverSource()); }
  static Observable error(std::exception_ptr e) { return Observable(detail::errorSource(std::move(e))); }
  /// One element (0) after `dueTime`, then completion.
  static Observable timer(foundation::Nanos dueTime,
                          SchedulerPtr scheduler = MainScheduler::instance()) requires std::is_integral_v<T> {
    return Observable(detail::timerSource(dueTime, std::nullopt, std::move(scheduler), &tick));
  }
  /// 0 after `dueTime`, then 1, 2, ... every `period` (measured from the first tick, without drift).
  static Observable timer(foundation::Nanos dueTime, foundation::Nanos period,
                          SchedulerPtr scheduler = MainScheduler::instance()) requires std::is_integral_v<T> {
    return Observable(detail::timerSource(dueTime, period, std::move(scheduler), &tick));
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
      subscription.setDisposable(source.subscribe(Observer<T>([o](const T& v) { o.onNext(v); },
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
  Disposable subscribe(const Observer<T>& observer) const { return source_->subscribe(observer.sink()); }

  /// Subscribes handlers. Disposing the result stops delivery at once and cancels the work upstream; a terminal
  /// event also releases the subscription.
  Disposable subscribe(NextHandler onNext, ErrorHandler onError = {}, CompletedHandler onCompleted = {}) const {
    return detail::subscribeHandlers(source_, onNext ? detail::closure(std::move(onNext)) : nullptr,
                                     &detail::callNext<T>, std::move(onError), std::move(onCompleted));
  }

  /// Binds elements into an observer (a subject's `asObserver()`), errors and completion included.
  Disposable bind(const Observer<T>& observer) const { return detail::bindSink(source_, observer.sink()); }
  /// Binds elements into a binder or relay; errors and completion are not passed on, as these never end.
  Disposable bind(const Binder<T>& binder) const;
  Disposable bind(const BehaviorRelay<T>& relay) const;
  template <class Subject>
  requires requires(const Subject& s) {
    { s.asObserver() } -> std::same_as<Observer<T>>;
  }
  Disposable bind(const Subject& subject) const { return bind(subject.asObserver()); }

  Observable<T> asObservable() const { return *this; }
  const detail::SourcePtr& source() const { return source_; }

  // --- drivers (defined in Driver.h)

  /// Main-thread driver that ends quietly (no element, no error) when this stream fails.
  Driver<T> asDriverOrEmpty() const;
  /// Main-thread driver that delivers `value` and completes instead of failing.
  Driver<T> asDriverOnErrorJustReturn(const T& value) const;
  /// Main-thread driver that continues with `fallback` instead of failing.
  Driver<T> asDriverOnErrorDriveWith(const Driver<T>& fallback) const;
  /// Main-thread driver that continues with the driver `recover(error)` returns instead of failing.
  template <class F>
  Driver<T> asDriverOnErrorRecover(F recover) const;

  // --- transforming (a closure that throws fails the stream with that exception)

  template <class F>
  auto map(F transform) const {
    using U = std::decay_t<std::invoke_result_t<const F&, const T&>>;
    return Observable<U>(detail::mapSource(
        source_, detail::closure(std::move(transform)), [](const void* f, const void* in, detail::Sink& out) {
          detail::emitResult<U>(out, [&]() -> U { return detail::fn<F>(f)(detail::as<T>(in)); });
        }));
  }

  Observable<Unit> mapToUnit() const {
    return map([](const T&) { return Unit{}; });
  }

  template <class F>
  Observable<T> filter(F predicate) const {
    return Observable(
        detail::filterSource(source_, detail::closure(std::move(predicate)), [](const void* f, const void* in) -> bool {
          return detail::fn<F>(f)(detail::as<T>(in));
        }));
  }

  /// Elements for which `transform` gives a value, unwrapped; absent results are dropped.
  template <class F>
  auto compactMap(F transform) const {
    using R = std::decay_t<std::invoke_result_t<const F&, const T&>>;
    static_assert(detail::IsOptional<R>::value, "compactMap's transform returns std::optional");
    using U = typename R::value_type;
    return Observable<U>(detail::mapSource(source_, detail::closure(std::move(transform)),
                                           [](const void* f, const void* in, detail::Sink& out) {
                                             bool produced = false;
                                             try {
                                               const R r = detail::fn<F>(f)(detail::as<T>(in));
                                               produced = true;
                                               if (r)
                                                 out.onNext(&*r);
                                             } catch (...) {
                                               if (produced)
                                                 throw;
                                               out.onError(std::current_exception());
                                             }
                                           }));
  }

  /// Drops absent elements of a stream of optionals and unwraps the others. Errors and completion pass through.
  auto skipNil() const requires detail::IsOptional<T>::value {
    return compactMap([](const T& v) { return v; });
  }

  template <class Seed, class F>
  Observable<Seed> scan(const Seed& seed, F accumulator) const {
    return Observable<Seed>(detail::scanSource(source_, detail::Value::of(seed),
                                               detail::closure(std::move(accumulator)),
                                               [](const void* f, void* acc, const void* in) {
                                                 Seed& a = *static_cast<Seed*>(acc);
                                                 a = detail::fn<F>(f)(std::as_const(a), detail::as<T>(in));
                                               }));
  }

  Observable<T> startWith(const T& value) const {
    return Observable(detail::startWithSource(source_, detail::Value::of(value)));
  }

  /// Drops an element equal to the one before it.
  Observable<T> distinctUntilChanged() const {
    return Observable(detail::distinctSource(
        source_, &detail::typeOps<T>, nullptr,
        [](const void*, const void* a, const void* b) -> bool { return detail::as<T>(a) == detail::as<T>(b); }));
  }
  /// Drops an element that `equal(previous, element)` calls equal.
  template <class F>
  Observable<T> distinctUntilChanged(F equal) const {
    return Observable(detail::distinctSource(source_, &detail::typeOps<T>, detail::closure(std::move(equal)),
                                             [](const void* f, const void* a, const void* b) -> bool {
                                               return detail::fn<F>(f)(detail::as<T>(a), detail::as<T>(b));
                                             }));
  }

  /// The first `count` elements, then completion (and the source is disposed of).
  Observable<T> take(std::size_t count) const { return Observable(detail::takeSource(source_, count)); }
  Observable<T> skip(std::size_t count) const { return Observable(detail::skipSource(source_, count)); }

  /// Side effects; the stream passes unchanged.
  Observable<T> do_(NextHandler onNext, ErrorHandler onError = {}, CompletedHandler onCompleted = {}) const {
    return Observable(detail::doSource(source_, onNext ? detail::closure(std::move(onNext)) : nullptr,
                                       &detail::callNext<T>, std::move(onError), std::move(onCompleted)));
  }

  // --- combining

  /// Each element starts the stream `selector(element)` (anything with asObservable()); all of them run and
  /// their elements are merged. Completes when this stream and every inner stream have completed.
  template <class F>
  auto flatMap(F selector) const {
    using U = detail::ElementOf<std::invoke_result_t<const F&, const T&>>;
    return Observable<U>(detail::flatMapSource(source_, detail::closure(std::move(selector)), &select<F>));
  }

  /// Each element starts the stream `selector(element)` and abandons (disposes of) the one before it at once, so
  /// nothing of an abandoned stream is delivered. Completes when this stream and the latest inner have completed.
  template <class F>
  auto flatMapLatest(F selector) const {
    using U = detail::ElementOf<std::invoke_result_t<const F&, const T&>>;
    return Observable<U>(detail::flatMapLatestSource(source_, detail::closure(std::move(selector)), &select<F>));
  }

  /// Pairs each element with the latest element of `other` (dropping it while `other` has sent nothing).
  template <class U, class F>
  auto withLatestFrom(const Observable<U>& other, F selector) const {
    using R = std::decay_t<std::invoke_result_t<const F&, const T&, const U&>>;
    return Observable<R>(detail::withLatestFromSource(
        source_, other.source(), &detail::typeOps<U>, detail::closure(std::move(selector)),
        [](const void* f, const void* a, const void* b, detail::Sink& out) {
          detail::emitResult<R>(out, [&]() -> R { return detail::fn<F>(f)(detail::as<T>(a), detail::as<U>(b)); });
        }));
  }
  template <class U>
  Observable<U> withLatestFrom(const Observable<U>& other) const {
    return Observable<U>(detail::withLatestFromSource(
        source_, other.source(), &detail::typeOps<U>, nullptr,
        [](const void*, const void*, const void* b, detail::Sink& out) { out.onNext(b); }));
  }

  /// Every element of every source as it arrives (see rx::merge).
  static Observable merge(const std::vector<Observable<T>>& sources) {
    std::vector<detail::SourcePtr> erased;
    erased.reserve(sources.size());
    for (const auto& s : sources)
      erased.push_back(s.source());
    return Observable(detail::mergeSource(std::move(erased)));
  }

  // --- time (all through the scheduler, so virtual time drives them in tests)

  /// An element passes once `dueTime` has gone by without a newer one; then the newest passes. On completion a
  /// waiting element is delivered first.
  Observable<T> debounce(foundation::Nanos dueTime, SchedulerPtr scheduler = MainScheduler::instance()) const {
    return Observable(detail::debounceSource(source_, &detail::typeOps<T>, dueTime, std::move(scheduler)));
  }

  /// The first element passes at once, on the sender's thread, and opens a window of `dueTime`. Elements inside
  /// the window are dropped, except that with `latest` the last of them is held and delivered on the scheduler
  /// when the window ends (which opens the next window).
  Observable<T> throttle(foundation::Nanos dueTime, bool latest = true,
                         SchedulerPtr scheduler = MainScheduler::instance()) const {
    return Observable(detail::throttleSource(source_, &detail::typeOps<T>, dueTime, latest, std::move(scheduler)));
  }

  /// Every element and the completion shifted by `dueTime`; an error passes at once.
  Observable<T> delay(foundation::Nanos dueTime, SchedulerPtr scheduler = MainScheduler::instance()) const {
    return Observable(detail::delaySource(source_, &detail::typeOps<T>, dueTime, std::move(scheduler)));
  }

  /// Delivers every event through `scheduler`, one at a time and in order for each subscription, even over a
  /// concurrent queue. Disposal drops events not yet delivered.
  Observable<T> observeOn(SchedulerPtr scheduler) const {
    return Observable(detail::observeOnSource(source_, &detail::typeOps<T>, std::move(scheduler)));
  }

  // --- errors

  /// Continues with the stream `handler(error)` returns (anything with asObservable()) when this one fails.
  template <class F>
  Observable<T> catchError(F handler) const {
    return Observable(detail::catchErrorSource(source_, detail::closure(std::move(handler)),
                                               [](const void* f, std::exception_ptr e) -> detail::SourcePtr {
                                                 return detail::fn<F>(f)(std::move(e)).asObservable().source();
                                               }));
  }

  /// On error, subscribes again at once, up to `maxAttemptCount` subscriptions in all; then the error passes.
  Observable<T> retry(std::size_t maxAttemptCount) const {
    return Observable(detail::retrySource(source_, maxAttemptCount));
  }

  // --- sharing

  /// One subscription to this stream shared by all subscribers, replaying the last `replay` elements to each
  /// new one. whileConnected: the source is disposed of and the replay forgotten when the last subscriber
  /// leaves (or the source ends), and the next subscriber starts afresh. forever: the replay is kept for the
  /// life of the shared stream, and after the source has ended new subscribers get the replay and the end.
  Observable<T> share(std::size_t replay = 0, SubjectLifetimeScope scope = SubjectLifetimeScope::whileConnected) const {
    return Observable(detail::shareSource(source_, &detail::typeOps<T>, replay, scope));
  }

private:
  static void tick(std::uint64_t n, detail::Sink& out) {
    const T value = static_cast<T>(n);
    out.onNext(&value);
  }
  template <class F>
  static detail::SourcePtr select(const void* f, const void* in) {
    return detail::fn<F>(f)(detail::as<T>(in)).asObservable().source();
  }

  detail::SourcePtr source_;
};

} // namespace rx
