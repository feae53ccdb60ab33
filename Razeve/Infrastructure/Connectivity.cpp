#include "Razeve/Infrastructure/Connectivity.h"

#include "platform/device/Reachability.h"

namespace razeve {

namespace {

ConnectionStatus statusOf(const device::Reachability* reachability) {
  return reachability != nullptr && device::isReachable(reachability->connection()) ? ConnectionStatus::reachable
                                                                                    : ConnectionStatus::notReachable;
}

} // namespace

const std::shared_ptr<Connectivity>& Connectivity::sharedInstance() {
  static const std::shared_ptr<Connectivity> instance(new Connectivity());
  return instance;
}

Connectivity::Connectivity() : reachability_(device::Reachability::make()) {
  if (reachability_) {
    reachability_->startNotifier();
  }
}

bool Connectivity::isOnline() const {
  return statusOf(reachability_.get()) == ConnectionStatus::reachable;
}

ConnectionType Connectivity::connectionType() const {
  if (!reachability_) {
    return ConnectionType::offline;
  }
  switch (reachability_->connection()) {
  case device::Connection::wifi:
    return ConnectionType::wifi;
  case device::Connection::cellular:
    return ConnectionType::wwan;
  case device::Connection::unavailable:
  case device::Connection::none:
    break;
  }
  return ConnectionType::offline;
}

rx::Observable<ConnectionStatus> Connectivity::onlineStatus() const {
  auto monitor = reachability_;
  return rx::Observable<ConnectionStatus>::create([monitor](const rx::Observer<ConnectionStatus>& observer) {
           observer.onNext(statusOf(monitor.get()));
           if (!monitor) {
             return rx::Disposable::empty();
           }
           const auto id =
               monitor->addObserver([observer](device::Reachability& changed) { observer.onNext(statusOf(&changed)); });
           std::weak_ptr<device::Reachability> weak = monitor;
           return rx::Disposable::create([weak, id] {
             if (auto strong = weak.lock()) {
               strong->removeObserver(id);
             }
           });
         })
      .distinctUntilChanged();
}

} // namespace razeve
