#include "Razeve/LivePrice/OrderStockManager.h"

#include "platform/networking/Logger.h"

namespace razeve {

using Kind = StockRequestType::Kind;

namespace {
void log(std::string_view message) {
  networking::Logger::print(message, networking::LogType::info);
}
} // namespace

std::shared_ptr<OrderStockManager> OrderStockManager::make(const OrderStockManagerDataSource& dataSource) {
  std::shared_ptr<OrderStockManager> manager(new OrderStockManager(dataSource));
  manager->connection_->setDelegate(manager);
  return manager;
}

std::shared_ptr<StockDataBuilderDelegate> OrderStockManager::delegate() const {
  foundation::LockGuard lock(mutex_);
  return delegate_.lock();
}

void OrderStockManager::setDelegate(std::weak_ptr<StockDataBuilderDelegate> delegate) {
  foundation::LockGuard lock(mutex_);
  delegate_ = std::move(delegate);
}

bool OrderStockManager::canHandleRequest(const StockRequestType& type) const {
  return type.kind() == Kind::fetchOrders || type.kind() == Kind::stopOrderBroadcast;
}

void OrderStockManager::handleRequestType(const StockRequestType& type) {
  if (!canHandleRequest(type)) {
    return;
  }
  if (type.kind() == Kind::fetchOrders) {
    connection_->connect();
  } else {
    log("Order Broadcast socket disconnected");
    connection_->closeConnection();
  }
  foundation::LockGuard lock(mutex_);
  requestType_ = type.kind();
}

void OrderStockManager::connected() {
  log("Order Broadcast socket connected");
}

void OrderStockManager::dataReceived(const foundation::Data& data) {
  if (auto d = delegate()) {
    d->orderHeaderReceived(data);
  }
}

void OrderStockManager::disconnected() {
  log("Order Broadcast socket disconnected");
}

void OrderStockManager::errorReceived(const ConnectionManagerError& error) {
  if (auto d = delegate()) {
    d->errorReceived(stockDataBuilderError(error));
  }
}

bool OrderStockManager::shouldReconnect() {
  bool fetching = false;
  {
    foundation::LockGuard lock(mutex_);
    fetching = requestType_ == Kind::fetchOrders;
  }
  if (fetching) {
    log("reconnecting to order broadcast socket");
  }
  return fetching;
}

} // namespace razeve
