#include "Razeve/LivePrice/StockManager.h"

#include "Razeve/LivePrice/ConnectionManager.h"
#include "Razeve/LivePrice/OrderStockManager.h"
#include "Razeve/LivePrice/SocketConstants.h"
#include "Razeve/LivePrice/StockSocketManager.h"
#include "platform/foundation/Check.h"
#include "platform/foundation/URL.h"
#include "platform/networking/Logger.h"
#include "platform/networking/URLRequest.h"
#include "platform/networking/sockets/NativeSocketManager.h"

namespace razeve {

using Kind = StockRequestType::Kind;

const std::shared_ptr<StockManager>& StockManager::sharedInstance() {
  static const std::shared_ptr<StockManager> instance = make();
  return instance;
}

std::shared_ptr<StockManager> StockManager::make(TransportFactory transportFactory,
                                                 std::shared_ptr<NetworkConnectivity> connectivity) {
  return std::shared_ptr<StockManager>(new StockManager(std::move(transportFactory), std::move(connectivity)));
}

StockManager::StockManager(TransportFactory transportFactory, std::shared_ptr<NetworkConnectivity> connectivity)
    : transportFactory_(std::move(transportFactory)), connectivity_(std::move(connectivity)) {}

std::string StockManager::cacheKey(std::int64_t exchangeCode, const std::string& securityID) {
  return std::to_string(exchangeCode) + securityID;
}

void StockManager::set(std::shared_ptr<const networking::APIClientConfigurationDataSource> clientConfiguration) {
  foundation::LockGuard lock(mutex_);
  clientConfiguration_ = std::move(clientConfiguration);
}

std::shared_ptr<const networking::APIClientConfigurationDataSource> StockManager::clientConfiguration() const {
  foundation::LockGuard lock(mutex_);
  return clientConfiguration_;
}

std::shared_ptr<SocketResponseConstructible> StockManager::watchlistSocketManager() const {
  foundation::LockGuard lock(mutex_);
  return watchlistSocketManager_;
}

std::shared_ptr<SocketResponseConstructible> StockManager::orderSocketManager() const {
  foundation::LockGuard lock(mutex_);
  return orderSocketManager_;
}

bool StockManager::executeRequest(const StockRequestType& requestType) {
  const bool orders = requestType.kind() == Kind::fetchOrders || requestType.kind() == Kind::stopOrderBroadcast;
  std::shared_ptr<SocketResponseConstructible> manager;
  {
    // One check-and-create per slot, whichever thread the first requests come from.
    foundation::LockGuard lock(mutex_);
    auto& slot = orders ? orderSocketManager_ : watchlistSocketManager_;
    if (!slot) {
      slot = orders ? makeOrderSocketManager() : makePriceSocketManager();
    }
    manager = slot;
  }
  if (!manager) {
    return false;
  }
  manager->setDelegate(weak_from_this());
  manager->handleRequestType(requestType);
  return true;
}

std::shared_ptr<ConnectionManager> StockManager::makeConnectionManager(const std::string& urlText) {
  if (urlText.empty() || !foundation::URL::fromString(urlText) || !clientConfiguration_) {
    return nullptr;
  }
  networking::URLRequest request;
  request.url = urlText;
  request.timeoutInterval = std::chrono::seconds(60);
  std::shared_ptr<networking::SocketManageable> transport =
      transportFactory_ ? transportFactory_(request) : std::make_shared<networking::NativeSocketManager>(request);
  if (!transport) {
    return nullptr;
  }
  auto reachability =
      connectivity_ ? connectivity_ : std::shared_ptr<NetworkConnectivity>(Connectivity::sharedInstance());
  return ConnectionManager::make(std::make_shared<ConnectionManagerDataModel>(
      clientConfiguration_, std::move(transport), std::move(reachability)));
}

std::shared_ptr<SocketResponseConstructible> StockManager::makePriceSocketManager() {
  auto connection = makeConnectionManager(SocketConstants::getWatchlistBroadcastUrlString());
  if (!connection) {
    return nullptr;
  }
  const StockDataBuilderModel model(std::make_shared<StockDataParser>(), std::make_shared<StockDataRequester>(),
                                    connection, std::make_shared<RequestTracker>(), clientConfiguration_,
                                    requestQueueCapacity);
  return StockSocketManager::make(model);
}

std::shared_ptr<SocketResponseConstructible> StockManager::makeOrderSocketManager() {
  auto connection = makeConnectionManager(SocketConstants::getOrderBoradcastUrlString());
  if (!connection) {
    return nullptr;
  }
  const OrderStockManagerDataModel model(clientConfiguration_, connection, std::make_shared<OrderDataParser>());
  return OrderStockManager::make(model);
}

void StockManager::stockDataReceived(std::shared_ptr<const StockModelBuildable> result, const std::string& scripID,
                                     std::int64_t exchangeCode) {
  DUDUV_DCHECK_MAIN_THREAD();
  if (!result) {
    return;
  }
  const StockHeaderPacket kind = result->packetIdentifier();
  if (kind == StockHeaderPacket::marketStatus) {
    marketStatus_.onNext(rx::Unit{});
    return;
  }
  const std::string key = cacheKey(exchangeCode, scripID);
  // Entries never leave the store, so the holder the packet went into is the one a read-back would give.
  auto holder = stockDataCache_.addValueReturningHolder(key, kind, std::move(result));
  publish(key, StockManagerDataModel{scripID, std::move(holder), exchangeCode});
}

void StockManager::publish(const std::string& key, const StockManagerDataModel& model) {
  DUDUV_DCHECK_MAIN_THREAD();
  priceStream_.onNext(model);
  foundation::LockGuard lock(routeMutex_);
  latestKey_ = key;
  latestPublished_ = model;
  const auto route = scripRoutes_.find(key);
  if (route == scripRoutes_.end()) {
    return;
  }
  // A copy of the handle: a subscriber that leaves during the delivery may drop the map entry.
  const auto subject = route->second;
  subject.onNext(model);
}

rx::Observable<StockManagerDataModel> StockManager::scripStream(const std::string& key) {
  std::weak_ptr<StockManager> weak = weak_from_this();
  return rx::Observable<StockManagerDataModel>::create(
      [weak, key](const rx::Observer<StockManagerDataModel>& observer) -> rx::Disposable {
        auto hub = weak.lock();
        if (!hub) {
          return rx::Disposable();
        }
        foundation::LockGuard lock(hub->routeMutex_);
        const auto subject = hub->scripRoutes_.try_emplace(key).first->second;
        rx::Disposable inner = subject.subscribe(observer);
        if (hub->latestPublished_ && hub->latestKey_ == key) {
          observer.onNext(*hub->latestPublished_);
        }
        return rx::Disposable::create([weak, key, inner] {
          inner.dispose();
          if (auto owner = weak.lock()) {
            foundation::LockGuard ownerLock(owner->routeMutex_);
            const auto route = owner->scripRoutes_.find(key);
            if (route != owner->scripRoutes_.end() && !route->second.hasObservers()) {
              owner->scripRoutes_.erase(route);
            }
          }
        });
      });
}

std::optional<StockManagerDataModel> StockManager::fetchDataFor(const StockRequestDataModel& requestModel) const {
  const std::int64_t code = requestModel.requestType.requestCode();
  auto holder = stockDataCache_.retrieveValue(cacheKey(code, requestModel.stockSecurityID));
  if (!holder) {
    return std::nullopt;
  }
  return StockManagerDataModel{requestModel.stockSecurityID, std::move(holder), code};
}

rx::Driver<StockManagerDataModel> StockManager::driverWithInformationFor(const StockRequestDataModel& requestModel) {
  DUDUV_DCHECK_MAIN_THREAD();
  const std::int64_t code = requestModel.requestType.requestCode();
  const std::string key = cacheKey(code, requestModel.stockSecurityID);
  if (auto stored = fetchDataFor(requestModel)) {
    publish(key, *stored);
  }
  return scripStream(key).asDriverOrEmpty();
}

rx::Observable<foundation::Data> StockManager::observableForOrderNudge() const {
  return orderUpdateStream_;
}

rx::Driver<StockManagerDataModel> StockManager::driverForStockInformation() const {
  return priceStream_.asDriverOrEmpty();
}

rx::Observable<rx::Unit> StockManager::marketStatusStream() const {
  return marketStatus_;
}

void StockManager::orderHeaderReceived(const foundation::Data& data) {
  DUDUV_DCHECK_MAIN_THREAD();
  orderUpdateStream_.onNext(data);
}

void StockManager::errorReceived(const StockDataBuilderError& error) {
  networking::Logger::print(error.localizedDescription(), networking::LogType::info);
}

} // namespace razeve
