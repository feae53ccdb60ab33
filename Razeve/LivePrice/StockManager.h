// The live price hub: owns the price and order socket managers (made on the first request for each), routes
// every feed request, keeps each scrip's latest packets and publishes them, and hands each screen a stream of its
// scrip's updates that starts with what is already stored.
#pragma once

#include "Razeve/Infrastructure/Connectivity.h"
#include "Razeve/LivePrice/SocketResponseConstructible.h"
#include "Razeve/LivePrice/StockDataCache.h"
#include "Razeve/LivePrice/StockRequestType.h"
#include "platform/foundation/Data.h"
#include "platform/foundation/Mutex.h"
#include "platform/rx/Driver.h"
#include "platform/rx/Subjects.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

namespace networking {
class APIClientConfigurationDataSource;
class SocketManageable;
struct URLRequest;
} // namespace networking

namespace razeve {

/// What screens reach the hub through.
class StockDataAccessible {
public:
  virtual ~StockDataAccessible() = default;
  /// The scrip's updates on the main thread: the stored data first (when there is some), then every later update.
  virtual rx::Driver<StockManagerDataModel> driverWithInformationFor(const StockRequestDataModel& requestModel) = 0;
  /// The scrip's stored data now, or nothing.
  virtual std::optional<StockManagerDataModel> fetchDataFor(const StockRequestDataModel& requestModel) const = 0;
  /// Order-update messages, undecoded; a late subscriber gets the last one at once.
  virtual rx::Observable<foundation::Data> observableForOrderNudge() const = 0;
  /// Every price update of every scrip, on the main thread.
  virtual rx::Driver<StockManagerDataModel> driverForStockInformation() const = 0;
  /// Routes a request to its socket manager, making it first if needed; false when none can be made yet.
  virtual bool executeRequest(const StockRequestType& requestType) = 0;
};

class StockManager final : public StockDataAccessible,
                           public StockDataBuilderDelegate,
                           public std::enable_shared_from_this<StockManager> {
public:
  /// Makes the transport of a connection for its request.
  using TransportFactory =
      std::function<std::shared_ptr<networking::SocketManageable>(const networking::URLRequest& urlRequest)>;

  static constexpr std::int64_t requestQueueCapacity = 50;

  /// The one hub of the process.
  static const std::shared_ptr<StockManager>& sharedInstance();
  /// A separate hub, for tests and tools: with a transport factory and reachability source of its own (the
  /// native socket and the shared monitor when not given).
  static std::shared_ptr<StockManager> make(TransportFactory transportFactory = {},
                                            std::shared_ptr<NetworkConnectivity> connectivity = {});

  void set(std::shared_ptr<const networking::APIClientConfigurationDataSource> clientConfiguration);

  /// StockDataAccessible
  rx::Driver<StockManagerDataModel> driverWithInformationFor(const StockRequestDataModel& requestModel) override;
  std::optional<StockManagerDataModel> fetchDataFor(const StockRequestDataModel& requestModel) const override;
  rx::Observable<foundation::Data> observableForOrderNudge() const override;
  rx::Driver<StockManagerDataModel> driverForStockInformation() const override;
  bool executeRequest(const StockRequestType& requestType) override;

  /// One empty value per market-status packet.
  rx::Observable<rx::Unit> marketStatusStream() const;

  /// StockDataBuilderDelegate
  void stockDataReceived(std::shared_ptr<const StockModelBuildable> result, const std::string& scripID,
                         std::int64_t exchangeCode) override;
  void orderHeaderReceived(const foundation::Data& data) override;
  void errorReceived(const StockDataBuilderError& error) override;

  std::shared_ptr<SocketResponseConstructible> watchlistSocketManager() const;
  std::shared_ptr<SocketResponseConstructible> orderSocketManager() const;
  std::shared_ptr<const networking::APIClientConfigurationDataSource> clientConfiguration() const;

  /// The store key: the decimal exchange code followed by the security id ("12885").
  static std::string cacheKey(std::int64_t exchangeCode, const std::string& securityID);

private:
  StockManager(TransportFactory transportFactory, std::shared_ptr<NetworkConnectivity> connectivity);
  std::shared_ptr<SocketResponseConstructible> makePriceSocketManager() DUDUV_REQUIRES(mutex_);
  std::shared_ptr<SocketResponseConstructible> makeOrderSocketManager() DUDUV_REQUIRES(mutex_);
  std::shared_ptr<class ConnectionManager> makeConnectionManager(const std::string& urlText) DUDUV_REQUIRES(mutex_);
  /// Pushes on the shared price stream, then hands the model to the subscribers of its own scrip only.
  void publish(const std::string& key, const StockManagerDataModel& model) DUDUV_EXCLUDES(routeMutex_);
  /// One scrip's updates: the latest shared value first when it is this scrip's, then each later one.
  rx::Observable<StockManagerDataModel> scripStream(const std::string& key);

  mutable foundation::Mutex mutex_;
  std::shared_ptr<SocketResponseConstructible> watchlistSocketManager_ DUDUV_GUARDED_BY(mutex_);
  std::shared_ptr<SocketResponseConstructible> orderSocketManager_ DUDUV_GUARDED_BY(mutex_);
  std::shared_ptr<const networking::APIClientConfigurationDataSource> clientConfiguration_ DUDUV_GUARDED_BY(mutex_);
  rx::ReplaySubject<StockManagerDataModel> priceStream_{1};
  rx::ReplaySubject<foundation::Data> orderUpdateStream_{1};
  rx::ReplaySubject<rx::Unit> marketStatus_{1};
  StockDataCache<std::string> stockDataCache_;
  const TransportFactory transportFactory_;
  const std::shared_ptr<NetworkConnectivity> connectivity_;

  /// Screens' streams by store key, so a packet costs only its own scrip's subscribers; a key leaves with its last
  /// subscriber.
  ///
  /// The lock is held while a packet is delivered to its scrip's subscribers, so a new subscriber's replay of the
  /// latest value and the live updates cannot interleave or arrive out of order. That is safe because the
  /// subscribers are the screens' drivers: they run on the main thread, where the hub's packets are published too,
  /// and what they may call back into the hub (subscribing, unsubscribing, reading the store, sending requests)
  /// either takes this lock again on the same thread (it is recursive) or takes only `mutex_`, which is never
  /// held while this one is taken.
  foundation::RecursiveMutex routeMutex_;
  std::unordered_map<std::string, rx::PublishSubject<StockManagerDataModel>> scripRoutes_ DUDUV_GUARDED_BY(routeMutex_);
  std::string latestKey_ DUDUV_GUARDED_BY(routeMutex_);
  std::optional<StockManagerDataModel> latestPublished_ DUDUV_GUARDED_BY(routeMutex_);
};

} // namespace razeve
