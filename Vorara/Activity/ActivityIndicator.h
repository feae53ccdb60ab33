// One loading state for all of a screen's tracked requests: true while at least one tracked subscription runs.
//
//   auto indicator = std::make_shared<vorara::ActivityIndicator>();
//   vorara::trackActivity(service.executeRequest<Reply>(router), indicator) ...
//   indicator->asSharedSequence().drive(...);
#pragma once

#include "platform/rx/Rx.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

namespace vorara {

class ActivityIndicator;

template <class Source>
auto trackActivity(const Source& source, const std::shared_ptr<ActivityIndicator>& indicator);

class ActivityIndicator : public std::enable_shared_from_this<ActivityIndicator> {
public:
  ActivityIndicator();

  /// Main-thread, never failing: false to each new subscriber while idle, then only changes.
  rx::Driver<bool> asSharedSequence() const { return loading_; }
  rx::Observable<bool> asObservable() const { return loading_.asObservable(); }

private:
  template <class Source>
  friend auto trackActivity(const Source& source, const std::shared_ptr<ActivityIndicator>& indicator);

  /// One running tracked subscription: the source it yields and the action run, once, when it ends.
  template <class E>
  class ActivityToken {
  public:
    ActivityToken(rx::Observable<E> source, std::function<void()> disposeAction)
        : source_(std::move(source)), dispose_(rx::Disposable::create(std::move(disposeAction))) {}
    rx::Observable<E> asObservable() const { return source_; }
    void dispose() const { dispose_.dispose(); }

  private:
    rx::Observable<E> source_;
    rx::Disposable dispose_;
  };

  template <class E>
  rx::Observable<E> trackActivityOfObservable(const rx::Observable<E>& source) {
    auto self = shared_from_this();
    return rx::Observable<E>::using_(
        [self, source] {
          self->increment();
          return ActivityToken<E>(source, [self] { self->decrement(); });
        },
        [](const ActivityToken<E>& token) { return token.asObservable(); });
  }

  void increment();
  void decrement();

  std::recursive_mutex lock_;
  rx::BehaviorRelay<std::int64_t> relay_{0};
  rx::Driver<bool> loading_;
};

/// The same elements, end and error as `source`; each subscription counts as one activity of `indicator` for
/// as long as it runs (until completion, error or disposal).
template <class Source>
auto trackActivity(const Source& source, const std::shared_ptr<ActivityIndicator>& indicator) {
  return indicator->trackActivityOfObservable(source.asObservable());
}

} // namespace vorara
