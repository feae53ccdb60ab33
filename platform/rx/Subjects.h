// Subjects and relays: hot streams fed by hand. All are shared handles (copies feed the same subject), deliver
// one event at a time even when fed from several threads, notify subscribers in subscription order, and allow
// subscribe, dispose and onNext from inside a subscriber's callback.
#pragma once

#include "platform/rx/Observable.h"

namespace rx {

namespace detail {
/// What every subject shares: the core, and the stream over it.
template <class T>
class SubjectBase : public Observable<T> {
protected:
  explicit SubjectBase(std::size_t bufferSize) : SubjectBase(makeSubject(&typeOps<T>, bufferSize)) {}
  explicit SubjectBase(std::shared_ptr<SubjectCore> core)
      : Observable<T>(subjectSource(core)), core_(std::move(core)) {}
  std::shared_ptr<SubjectCore> core_;
};
} // namespace detail

/// Delivers to current subscribers only: an element sent while nobody is subscribed is lost.
template <class T>
class PublishSubject : public detail::SubjectBase<T> {
public:
  PublishSubject() : detail::SubjectBase<T>(0) {}
  void onNext(const T& value) const { detail::subjectOnNext(*this->core_, &value); }
  void onError(std::exception_ptr error) const { detail::subjectOnError(*this->core_, std::move(error)); }
  void onCompleted() const { detail::subjectOnCompleted(*this->core_); }
  Observer<T> asObserver() const { return Observer<T>(detail::subjectSink(this->core_)); }
  bool hasObservers() const { return detail::subjectHasObservers(*this->core_); }
};

/// Replays the last `bufferSize` elements (and the end, once ended) to each new subscriber.
template <class T>
class ReplaySubject : public detail::SubjectBase<T> {
public:
  explicit ReplaySubject(std::size_t bufferSize = 1) : detail::SubjectBase<T>(bufferSize) {}
  static ReplaySubject create(std::size_t bufferSize) { return ReplaySubject(bufferSize); }
  void onNext(const T& value) const { detail::subjectOnNext(*this->core_, &value); }
  void onError(std::exception_ptr error) const { detail::subjectOnError(*this->core_, std::move(error)); }
  void onCompleted() const { detail::subjectOnCompleted(*this->core_); }
  Observer<T> asObserver() const { return Observer<T>(detail::subjectSink(this->core_)); }
  bool hasObservers() const { return detail::subjectHasObservers(*this->core_); }
};

/// Holds a current value, delivered first to each new subscriber.
template <class T>
class BehaviorSubject : public detail::SubjectBase<T> {
public:
  explicit BehaviorSubject(const T& value) : detail::SubjectBase<T>(1) { onNext(value); }
  void onNext(const T& value) const { detail::subjectOnNext(*this->core_, &value); }
  void onError(std::exception_ptr error) const { detail::subjectOnError(*this->core_, std::move(error)); }
  void onCompleted() const { detail::subjectOnCompleted(*this->core_); }
  Observer<T> asObserver() const { return Observer<T>(detail::subjectSink(this->core_)); }
  bool hasObservers() const { return detail::subjectHasObservers(*this->core_); }
  /// The current value; rethrows the error once the subject has failed.
  T value() const {
    if (auto error = detail::subjectError(*this->core_))
      std::rethrow_exception(error);
    auto latest = detail::subjectLatest(*this->core_);
    return detail::as<T>(std::as_const(latest).get());
  }
};

/// A behaviour subject that never fails and never ends: `value()` reads, `accept()` sets and publishes.
template <class T>
class BehaviorRelay : public detail::SubjectBase<T> {
public:
  explicit BehaviorRelay(const T& value) : detail::SubjectBase<T>(1) { accept(value); }
  void accept(const T& value) const { detail::subjectOnNext(*this->core_, &value); }
  T value() const {
    auto latest = detail::subjectLatest(*this->core_);
    return detail::as<T>(std::as_const(latest).get());
  }
  bool hasObservers() const { return detail::subjectHasObservers(*this->core_); }
  /// The relay as a main-thread driver.
  Driver<T> asDriver() const;
};

template <class T>
Disposable Observable<T>::bind(const BehaviorRelay<T>& relay) const {
  return subscribe([relay](const T& v) { relay.accept(v); });
}

} // namespace rx
