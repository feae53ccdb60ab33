// Single<T>: a cold stream of exactly one element or an error. Each subscription runs the work again, and
// disposing of the subscription before the result cancels it.
#pragma once

#include "platform/rx/Driver.h"

namespace rx {

/// The handle `Single::create` gives its work: call one of the two, once, from any thread. Later calls and calls
/// after disposal are ignored.
template <class T>
class SingleObserver {
public:
  explicit SingleObserver(Observer<T> observer) : observer_(std::move(observer)) {}
  void onSuccess(const T& value) const {
    if (observer_.isStopped())
      return;
    observer_.onNext(value);
    observer_.onCompleted();
  }
  void onFailure(std::exception_ptr error) const { observer_.onError(std::move(error)); }

private:
  Observer<T> observer_;
};

template <class T>
class Single {
public:
  using Element = T;
  /// `subscribe(const SingleObserver<T>&) -> Disposable` runs once per subscription; the disposable it returns is
  /// disposed when the subscription is, before or after the result (use it to cancel the work).
  template <class F>
  static Single create(F subscribe) {
    return Single(Observable<T>::create([subscribe](const Observer<T>& o) {
      /// Stopped on disposal, so a result that arrives afterwards is dropped.
      Observer<T> guarded([o](const T& v) { o.onNext(v); }, [o](std::exception_ptr e) { o.onError(std::move(e)); },
                          [o] { o.onCompleted(); });
      SerialDisposable work;
      work.setDisposable(subscribe(SingleObserver<T>(guarded)));
      return Disposable::create([guarded, work] {
        guarded.stop();
        work.dispose();
      });
    }));
  }
  static Single just(const T& value) { return Single(Observable<T>::just(value)); }
  static Single error(std::exception_ptr e) { return Single(Observable<T>::error(std::move(e))); }

  Observable<T> asObservable() const { return source_; }

  Disposable subscribe(std::function<void(const T&)> onSuccess, ErrorHandler onFailure = {}) const {
    return source_.subscribe(std::move(onSuccess), std::move(onFailure));
  }

  template <class F>
  auto map(F transform) const {
    using U = std::decay_t<std::invoke_result_t<const F&, const T&>>;
    return Single<U>(source_.map(std::move(transform)));
  }
  /// `selector` returns a Single.
  template <class F>
  auto flatMap(F selector) const {
    using U = detail::ElementOf<std::invoke_result_t<const F&, const T&>>;
    return Single<U>(source_.flatMap(std::move(selector)));
  }
  /// `handler` returns a Single.
  template <class F>
  Single catchError(F handler) const {
    return Single(source_.catchError(std::move(handler)));
  }
  Single retry(std::size_t maxAttemptCount) const { return Single(source_.retry(maxAttemptCount)); }
  Single do_(std::function<void(const T&)> onSuccess, ErrorHandler onError = {}) const {
    return Single(source_.do_(std::move(onSuccess), std::move(onError)));
  }

  Driver<T> asDriverOrEmpty() const { return source_.asDriverOrEmpty(); }
  Driver<T> asDriverOnErrorJustReturn(const T& value) const { return source_.asDriverOnErrorJustReturn(value); }
  Driver<T> asDriverOnErrorDriveWith(Driver<T> fallback) const {
    return source_.asDriverOnErrorDriveWith(std::move(fallback));
  }
  template <class F>
  Driver<T> asDriverOnErrorRecover(F recover) const {
    return source_.asDriverOnErrorRecover(std::move(recover));
  }

private:
  template <class U>
  friend class Single;
  explicit Single(Observable<T> source) : source_(std::move(source)) {}
  Observable<T> source_;
};

} // namespace rx
