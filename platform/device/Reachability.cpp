#include "platform/device/Reachability.h"

#include "platform/foundation/DispatchQueue.h"
#include "platform/foundation/NotificationCenter.h"

#include <algorithm>

namespace device {

bool isReachable(Connection connection) {
  return connection == Connection::wifi || connection == Connection::cellular;
}

NetworkConditions& NetworkConditions::shared() {
  static NetworkConditions instance;
  return instance;
}

Connection NetworkConditions::connection() const {
  std::lock_guard lock(mutex_);
  return connection_;
}

void NetworkConditions::setConnection(Connection connection) {
  std::vector<std::shared_ptr<Reachability>> live;
  {
    std::lock_guard lock(mutex_);
    connection_ = connection;
    std::erase_if(monitors_, [](const auto& weak) { return weak.expired(); });
    for (const auto& weak : monitors_) {
      if (auto monitor = weak.lock()) {
        live.push_back(std::move(monitor));
      }
    }
  }
  for (const auto& monitor : live) {
    monitor->networkChanged(connection);
  }
}

std::optional<std::string> NetworkConditions::radioAccessTechnology() const {
  std::lock_guard lock(mutex_);
  return radio_;
}

void NetworkConditions::setRadioAccessTechnology(std::optional<std::string> technology) {
  std::lock_guard lock(mutex_);
  radio_ = std::move(technology);
}

void NetworkConditions::setMonitorCreationFails(bool fails) {
  std::lock_guard lock(mutex_);
  creationFails_ = fails;
}

bool NetworkConditions::monitorCreationFails() const {
  std::lock_guard lock(mutex_);
  return creationFails_;
}

void NetworkConditions::setNotifierStartFails(bool fails) {
  std::lock_guard lock(mutex_);
  startFails_ = fails;
}

bool NetworkConditions::notifierStartFails() const {
  std::lock_guard lock(mutex_);
  return startFails_;
}

void NetworkConditions::reset() {
  {
    std::lock_guard lock(mutex_);
    radio_ = std::string(radio_access_technology::lte);
    creationFails_ = false;
    startFails_ = false;
  }
  setConnection(Connection::wifi);
}

void NetworkConditions::add(const std::shared_ptr<Reachability>& monitor) {
  std::lock_guard lock(mutex_);
  monitors_.push_back(monitor);
}

std::shared_ptr<Reachability> Reachability::make() {
  auto& conditions = NetworkConditions::shared();
  if (conditions.monitorCreationFails()) {
    return nullptr;
  }
  std::shared_ptr<Reachability> monitor(new Reachability());
  conditions.add(monitor);
  return monitor;
}

bool Reachability::startNotifier() {
  auto& conditions = NetworkConditions::shared();
  if (conditions.notifierStartFails()) {
    return false;
  }
  const Connection current = conditions.connection();
  std::lock_guard lock(mutex_);
  if (!running_) {
    running_ = true;
    lastReported_ = current;
  }
  return true;
}

void Reachability::stopNotifier() {
  std::lock_guard lock(mutex_);
  running_ = false;
}

bool Reachability::isNotifierRunning() const {
  std::lock_guard lock(mutex_);
  return running_;
}

Connection Reachability::connection() const {
  return NetworkConditions::shared().connection();
}

Reachability::ObserverId Reachability::addObserver(Observer observer) {
  std::lock_guard lock(mutex_);
  observers_.emplace_back(++lastObserverId_, std::make_shared<Observer>(std::move(observer)));
  return lastObserverId_;
}

void Reachability::removeObserver(ObserverId id) {
  std::lock_guard lock(mutex_);
  std::erase_if(observers_, [id](const auto& entry) { return entry.first == id; });
}

void Reachability::networkChanged(Connection connection) {
  {
    std::lock_guard lock(mutex_);
    if (!running_ || connection == lastReported_) {
      return;
    }
    lastReported_ = connection;
  }
  // As on the phone, changes are posted on the main queue, never on the thread that changed the network.
  foundation::DispatchQueue::main()->async([weak = weak_from_this()] {
    if (auto self = weak.lock()) {
      self->deliverChange();
    }
  });
}

void Reachability::deliverChange() {
  std::vector<std::shared_ptr<Observer>> observers;
  {
    std::lock_guard lock(mutex_);
    if (!running_) {
      return;
    }
    for (const auto& entry : observers_) {
      observers.push_back(entry.second);
    }
  }
  for (const auto& observer : observers) {
    (*observer)(*this);
  }
  foundation::NotificationCenter::defaultCenter().post(std::string(reachabilityChangedNotification),
                                                       shared_from_this());
}

std::optional<std::string> TelephonyNetworkInfo::currentRadioAccessTechnology() const {
  return NetworkConditions::shared().radioAccessTechnology();
}

} // namespace device
