#include "Razeve/LivePrice/StockSocketManager.h"

#include "platform/foundation/DispatchQueue.h"
#include "platform/foundation/RunLoop.h"
#include "platform/networking/Logger.h"

namespace razeve {

using Kind = StockRequestType::Kind;

namespace {
void log(std::string_view message) {
  networking::Logger::print(message, networking::LogType::info);
}
} // namespace

std::shared_ptr<StockSocketManager> StockSocketManager::make(const StockDataBuilderDataSource& dataSource) {
  std::shared_ptr<StockSocketManager> manager(new StockSocketManager(dataSource));
  manager->dataRequester_->setDelegate(manager);
  manager->dataParser_->setDelegate(manager);
  manager->connection_->setDelegate(manager);
  return manager;
}

StockSocketManager::StockSocketManager(const StockDataBuilderDataSource& dataSource)
    : dataParser_(dataSource.stockDataParser()), dataRequester_(dataSource.stockDataRequester()),
      connection_(dataSource.connectionManager()), requestQueueCapacity_(dataSource.requestQueueCapacity()),
      tracker_(dataSource.requestTracker()) {}

std::shared_ptr<StockDataBuilderDelegate> StockSocketManager::delegate() const {
  foundation::LockGuard lock(delegateMutex_);
  return delegate_.lock();
}

void StockSocketManager::setDelegate(std::weak_ptr<StockDataBuilderDelegate> delegate) {
  foundation::LockGuard lock(delegateMutex_);
  delegate_ = std::move(delegate);
}

StockRequestQueue& StockSocketManager::queue() {
  if (!requestQueue_) {
    requestQueue_ = std::make_unique<StockRequestQueue>(requestQueueCapacity_);
  }
  return *requestQueue_;
}

const StockRequestQueue& StockSocketManager::requestQueue() {
  return queue();
}

bool StockSocketManager::canHandleRequest(const StockRequestType& type) const {
  return type.kind() == Kind::stopWatchlistBroadcast || dataRequester_->canHandleRequest(type);
}

void StockSocketManager::handleRequestType(const StockRequestType& type) {
  if (foundation::isMainThread()) {
    handleOnMain(type);
    return;
  }
  foundation::DispatchQueue::main()->async([weak = weak_from_this(), type] {
    if (auto self = weak.lock()) {
      self->handleOnMain(type);
    }
  });
}

void StockSocketManager::handleOnMain(const StockRequestType& type) {
  if (!canHandleRequest(type)) {
    return;
  }
  if (connection_->connectionState() == ConnectionState::connected) {
    if (type.kind() == Kind::stopWatchlistBroadcast) {
      closeConnection();
      return;
    }
    tracker_->trackRequest(type);
    if (const auto request = tracker_->validate(type)) {
      dataRequester_->handleRequestType(*request);
    }
    return;
  }
  queue().append(type);
  if (type.kind() == Kind::stopWatchlistBroadcast) {
    if (auto d = delegate()) {
      d->errorReceived(StockDataBuilderError(StockDataBuilderError::Kind::couldNotConstructRequest));
    }
    return;
  }
  connection_->connect();
}

void StockSocketManager::closeConnection() {
  log("Broadcast socket disconnected");
  connection_->closeConnection();
}

void StockSocketManager::connected() {
  log("Broadcast Socket Connected");
  // The queue is emptied before the replay, not after it: a request the replay queues again (one that follows a
  // queued stop, which closes the connection) must wait for the next connection instead of being lost.
  const std::vector<StockRequestType> waiting(queue().begin(), queue().end());
  queue().removeAll();
  for (const auto& request : waiting) {
    handleOnMain(request);
  }
}

void StockSocketManager::dataReceived(const foundation::Data& data) {
  struct Release {
    std::shared_ptr<StockDataBuilderDelegate>& held;
    ~Release() { held.reset(); }
  } release{messageDelegate_};
  messageDelegate_ = delegate();
  dataParser_->constructResponseModels(data.span());
}

void StockSocketManager::disconnected() {
  log("Broadcast socket disconnected");
}

void StockSocketManager::errorReceived(const ConnectionManagerError& error) {
  if (auto d = delegate()) {
    d->errorReceived(stockDataBuilderError(error));
  }
}

bool StockSocketManager::shouldReconnect() {
  if (tracker_->areRequestsActive() || !queue().isEmpty()) {
    log("reconnecting to watchlist socket");
    tracker_->performClosureOnActiveRequests([this](const StockRequestType& request) { queue().append(request); });
    tracker_->clearData();
  }
  return true;
}

void StockSocketManager::stockDataReceived(std::shared_ptr<const StockModelBuildable> result,
                                           const std::string& scripID, std::int64_t exchangeCode) {
  if (messageDelegate_) {
    messageDelegate_->stockDataReceived(std::move(result), scripID, exchangeCode);
  } else if (auto d = delegate()) {
    d->stockDataReceived(std::move(result), scripID, exchangeCode);
  }
}

void StockSocketManager::partiallyParsedHeaders() {
  log("one or more headers failed to parse");
}

void StockSocketManager::packetConstructed(const std::optional<Bytes>& data) {
  if (data) {
    connection_->writeData(*data);
    return;
  }
  if (auto d = delegate()) {
    d->errorReceived(StockDataBuilderError(StockDataBuilderError::Kind::couldNotConstructRequest));
  }
}

} // namespace razeve
