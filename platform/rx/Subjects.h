// Subjects and relays: hot streams fed by hand. All are shared handles (copies feed the same subject), deliver
// one event at a time even when fed from several threads, notify subscribers in subscription order, and allow
// subscribe, dispose and onNext from inside a subscriber's callback.
#pragma once

#include "platform/rx/Observable.h"

#include <deque>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace rx {

namespace detail {

/// Shared by every subject: the subscriber list and the replay buffer (`bufferSize` 0 replays nothing).
template <class T>
class SubjectCore : public std::enable_shared_from_this<SubjectCore<T>> {
public:
  explicit SubjectCore(std::size_t bufferSize) : bufferSize_(bufferSize) {}

  void onNext(const T& value) {
    std::lock_guard emit(emitMutex_);
    std::shared_ptr<const List> snapshot;
    {
      std::lock_guard lock(stateMutex_);
      if (stopped_)
        return;
      if (bufferSize_ > 0) {
        if (buffer_.size() == bufferSize_)
          buffer_.pop_front();
        buffer_.push_back(value);
      }
      snapshot = observers_;
    }
    for (const auto& entry : *snapshot)
      if (entry->active.load(std::memory_order_acquire))
        entry->observer.onNext(value);
  }

  void onError(std::exception_ptr error) { terminate(std::move(error)); }
  void onCompleted() { terminate(nullptr); }

  Disposable subscribe(const Observer<T>& observer) {
    std::lock_guard emit(emitMutex_);
    std::deque<T> replay;
    bool stopped;
    std::exception_ptr error;
    std::shared_ptr<Entry> entry;
    {
      std::lock_guard lock(stateMutex_);
      replay = buffer_;
      stopped = stopped_;
      error = error_;
      if (!stopped) {
        entry = std::make_shared<Entry>(observer);
        auto list = std::make_shared<List>(*observers_);
        list->push_back(entry);
        observers_ = std::move(list);
      }
    }
    for (const auto& v : replay)
      observer.onNext(v);
    if (stopped) {
      if (error)
        observer.onError(error);
      else
        observer.onCompleted();
      return Disposable();
    }
    std::weak_ptr<SubjectCore> weak = this->shared_from_this();
    return Disposable::create([weak, entry] {
      entry->active.store(false, std::memory_order_release);
      if (auto core = weak.lock())
        core->remove(entry);
    });
  }

  bool hasObservers() const {
    std::lock_guard lock(stateMutex_);
    return !observers_->empty();
  }
  bool isStopped() const {
    std::lock_guard lock(stateMutex_);
    return stopped_;
  }
  std::exception_ptr error() const {
    std::lock_guard lock(stateMutex_);
    return error_;
  }
  std::optional<T> latest() const {
    std::lock_guard lock(stateMutex_);
    if (buffer_.empty())
      return std::nullopt;
    return buffer_.back();
  }

private:
  struct Entry {
    explicit Entry(Observer<T> o) : observer(std::move(o)) {}
    std::atomic<bool> active{true};
    Observer<T> observer;
  };
  using List = std::vector<std::shared_ptr<Entry>>;

  void terminate(std::exception_ptr error) {
    std::lock_guard emit(emitMutex_);
    std::shared_ptr<const List> snapshot;
    {
      std::lock_guard lock(stateMutex_);
      if (stopped_)
        return;
      stopped_ = true;
      error_ = error;
      snapshot = std::move(observers_);
      observers_ = std::make_shared<const List>();
    }
    for (const auto& entry : *snapshot) {
      if (!entry->active.load(std::memory_order_acquire))
        continue;
      if (error)
        entry->observer.onError(error);
      else
        entry->observer.onCompleted();
    }
  }

  void remove(const std::shared_ptr<Entry>& entry) {
    std::lock_guard lock(stateMutex_);
    auto list = std::make_shared<List>();
    list->reserve(observers_->size());
    for (const auto& e : *observers_)
      if (e != entry)
        list->push_back(e);
    observers_ = std::move(list);
  }

  // Held while an event is delivered: emissions from several threads go one at a time; recursive so that a
  // subscriber may feed or subscribe to the same subject from inside its callback.
  std::recursive_mutex emitMutex_;
  // Guards the fields below; never held while calling out, so disposal never waits for a delivery.
  mutable std::mutex stateMutex_;
  std::shared_ptr<const List> observers_ = std::make_shared<const List>();
  std::deque<T> buffer_;
  std::size_t bufferSize_;
  bool stopped_ = false;
  std::exception_ptr error_;
};

template <class T>
typename Observable<T>::SubscribeFunction subscribeTo(std::shared_ptr<SubjectCore<T>> core) {
  return [core = std::move(core)](const Observer<T>& o) { return core->subscribe(o); };
}

template <class T>
Observer<T> observerOf(const std::shared_ptr<SubjectCore<T>>& core) {
  return Observer<T>([core](const T& v) { core->onNext(v); },
                     [core](std::exception_ptr e) { core->onError(std::move(e)); }, [core] { core->onCompleted(); });
}

} // namespace detail

/// Delivers to current subscribers only: an element sent while nobody is subscribed is lost.
template <class T>
class PublishSubject : public Observable<T> {
public:
  PublishSubject() : PublishSubject(std::make_shared<detail::SubjectCore<T>>(0)) {}

  void onNext(const T& value) const { core_->onNext(value); }
  void onError(std::exception_ptr error) const { core_->onError(std::move(error)); }
  void onCompleted() const { core_->onCompleted(); }
  Observer<T> asObserver() const { return detail::observerOf(core_); }
  bool hasObservers() const { return core_->hasObservers(); }

private:
  explicit PublishSubject(std::shared_ptr<detail::SubjectCore<T>> core)
      : Observable<T>(Observable<T>::create(detail::subscribeTo(core))), core_(std::move(core)) {}
  std::shared_ptr<detail::SubjectCore<T>> core_;
};

/// Replays the last `bufferSize` elements (and the end, once ended) to each new subscriber.
template <class T>
class ReplaySubject : public Observable<T> {
public:
  explicit ReplaySubject(std::size_t bufferSize = 1)
      : ReplaySubject(std::make_shared<detail::SubjectCore<T>>(bufferSize)) {}
  static ReplaySubject create(std::size_t bufferSize) { return ReplaySubject(bufferSize); }

  void onNext(const T& value) const { core_->onNext(value); }
  void onError(std::exception_ptr error) const { core_->onError(std::move(error)); }
  void onCompleted() const { core_->onCompleted(); }
  Observer<T> asObserver() const { return detail::observerOf(core_); }
  bool hasObservers() const { return core_->hasObservers(); }

private:
  explicit ReplaySubject(std::shared_ptr<detail::SubjectCore<T>> core)
      : Observable<T>(Observable<T>::create(detail::subscribeTo(core))), core_(std::move(core)) {}
  std::shared_ptr<detail::SubjectCore<T>> core_;
};

/// Holds a current value, delivered first to each new subscriber.
template <class T>
class BehaviorSubject : public Observable<T> {
public:
  explicit BehaviorSubject(T value) : BehaviorSubject(std::make_shared<detail::SubjectCore<T>>(1)) {
    core_->onNext(value);
  }

  void onNext(const T& value) const { core_->onNext(value); }
  void onError(std::exception_ptr error) const { core_->onError(std::move(error)); }
  void onCompleted() const { core_->onCompleted(); }
  Observer<T> asObserver() const { return detail::observerOf(core_); }
  bool hasObservers() const { return core_->hasObservers(); }
  /// The current value; rethrows the error once the subject has failed.
  T value() const {
    if (auto error = core_->error())
      std::rethrow_exception(error);
    return *core_->latest();
  }

private:
  explicit BehaviorSubject(std::shared_ptr<detail::SubjectCore<T>> core)
      : Observable<T>(Observable<T>::create(detail::subscribeTo(core))), core_(std::move(core)) {}
  std::shared_ptr<detail::SubjectCore<T>> core_;
};

/// A behaviour subject that never fails and never ends: `value()` reads, `accept()` sets and publishes.
template <class T>
class BehaviorRelay : public Observable<T> {
public:
  explicit BehaviorRelay(T value) : BehaviorRelay(std::make_shared<detail::SubjectCore<T>>(1)) {
    core_->onNext(value);
  }

  void accept(const T& value) const { core_->onNext(value); }
  T value() const { return *core_->latest(); }
  bool hasObservers() const { return core_->hasObservers(); }
  /// The relay as a main-thread driver.
  Driver<T> asDriver() const;

private:
  explicit BehaviorRelay(std::shared_ptr<detail::SubjectCore<T>> core)
      : Observable<T>(Observable<T>::create(detail::subscribeTo(core))), core_(std::move(core)) {}
  std::shared_ptr<detail::SubjectCore<T>> core_;
};

template <class T>
Disposable Observable<T>::bind(const BehaviorRelay<T>& relay) const {
  return subscribe([relay](const T& v) { relay.accept(v); });
}

template <class T>
Observable<T> Observable<T>::share(std::size_t replay, SubjectLifetimeScope scope) const {
  struct State : std::enable_shared_from_this<State> {
    State(Observable<T> s, std::size_t r, SubjectLifetimeScope sc) : source(std::move(s)), replay(r), scope(sc) {}
    Observable<T> source;
    std::size_t replay;
    SubjectLifetimeScope scope;
    std::recursive_mutex mutex;
    std::shared_ptr<detail::SubjectCore<T>> subject;
    SerialDisposable connection;
    bool connected = false;
    std::size_t count = 0;
    std::uint64_t generation = 0;

    Disposable subscribe(const Observer<T>& o) {
      std::lock_guard lock(mutex);
      if (!subject)
        subject = std::make_shared<detail::SubjectCore<T>>(replay);
      auto subj = subject;
      auto sub = subj->subscribe(o);
      if (subj->isStopped())
        return sub; // forever scope after the source ended: replay and end only
      ++count;
      bool connect = !connected;
      if (connect) {
        connected = true;
        ++generation;
        connection = SerialDisposable();
      }
      // Taken before connecting: a source that ends during subscribe starts a new generation.
      auto gen = generation;
      if (connect) {
        auto conn = connection;
        auto self = this->shared_from_this();
        conn.setDisposable(source.subscribe(Observer<T>(
            [subj](const T& v) { subj->onNext(v); },
            [self, subj, gen](std::exception_ptr e) {
              subj->onError(std::move(e));
              self->ended(gen);
            },
            [self, subj, gen] {
              subj->onCompleted();
              self->ended(gen);
            })));
      }
      std::weak_ptr<State> weak = this->shared_from_this();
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
  auto state = std::make_shared<State>(*this, replay, scope);
  return create([state](const Observer<T>& o) { return state->subscribe(o); });
}

} // namespace rx
