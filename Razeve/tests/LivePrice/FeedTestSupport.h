// Shared pieces of the feed's connection tests: a reachability source the test sets, and a main-loop waiter.
#pragma once

#include "Razeve/Infrastructure/Connectivity.h"
#include "platform/foundation/RunLoop.h"
#include "platform/rx/Scheduler.h"
#include "platform/rx/Subjects.h"

#include <atomic>
#include <chrono>
#include <functional>

namespace razeve::test_support {

class FakeConnectivity final : public NetworkConnectivity {
public:
  bool isOnline() const override { return online; }
  ConnectionType connectionType() const override { return online ? ConnectionType::wifi : ConnectionType::offline; }
  rx::Observable<ConnectionStatus> onlineStatus() const override {
    auto statuses = status.distinctUntilChanged();
    return deliverOnMainQueue ? statuses.observeOn(rx::MainScheduler::asyncInstance()) : statuses;
  }

  // Sets the answer of `isOnline` and reports the change.
  void set(bool isOnline) {
    online = isOnline;
    status.onNext(isOnline ? ConnectionStatus::reachable : ConnectionStatus::notReachable);
  }

  std::atomic<bool> online{true};
  // Statuses, the current one too, arrive later on the main queue instead of during the subscription.
  bool deliverOnMainQueue = false;
  rx::BehaviorSubject<ConnectionStatus> status{ConnectionStatus::reachable};
};

// Runs the main loop until `done` holds (10 s at most).
inline bool waitFor(const std::function<bool()>& done) {
  return foundation::RunLoop::main().runUntil(done, std::chrono::seconds(10));
}

} // namespace razeve::test_support
