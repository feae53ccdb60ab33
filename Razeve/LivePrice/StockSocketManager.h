// The price side of the feed: writes subscription packets on the broadcast connection, queues requests while it
// is down and replays them once it is up and authenticated, re-queues every active subscription before a
// reconnection, and passes every decoded packet to the hub.
#pragma once

#include "Razeve/LivePrice/ConnectionManager.h"
#include "Razeve/LivePrice/RequestTracker.h"
#include "Razeve/LivePrice/SocketResponseConstructible.h"
#include "Razeve/LivePrice/StockDataParser.h"
#include "Razeve/LivePrice/StockRequestQueue.h"
#include "platform/foundation/Mutex.h"

#include <memory>

namespace razeve {

class StockDataBuilderDataSource {
public:
  virtual ~StockDataBuilderDataSource() = default;
  virtual std::shared_ptr<StockDataBuildable> stockDataParser() const = 0;
  virtual std::shared_ptr<StockDataRequestable> stockDataRequester() const = 0;
  virtual std::shared_ptr<ConnectionManageable> connectionManager() const = 0;
  virtual std::shared_ptr<const networking::APIClientConfigurationDataSource> clientConfiguration() const = 0;
  virtual std::shared_ptr<RequestTrackable> requestTracker() const = 0;
  virtual std::int64_t requestQueueCapacity() const = 0;
};

struct StockDataBuilderModel final : StockDataBuilderDataSource {
  StockDataBuilderModel(std::shared_ptr<StockDataBuildable> parser, std::shared_ptr<StockDataRequestable> requester,
                        std::shared_ptr<ConnectionManageable> connection, std::shared_ptr<RequestTrackable> tracker,
                        std::shared_ptr<const networking::APIClientConfigurationDataSource> configuration,
                        std::int64_t queueCapacity)
      : parser(std::move(parser)), requester(std::move(requester)), connection(std::move(connection)),
        tracker(std::move(tracker)), configuration(std::move(configuration)), queueCapacity(queueCapacity) {}

  std::shared_ptr<StockDataBuildable> stockDataParser() const override { return parser; }
  std::shared_ptr<StockDataRequestable> stockDataRequester() const override { return requester; }
  std::shared_ptr<ConnectionManageable> connectionManager() const override { return connection; }
  std::shared_ptr<const networking::APIClientConfigurationDataSource> clientConfiguration() const override {
    return configuration;
  }
  std::shared_ptr<RequestTrackable> requestTracker() const override { return tracker; }
  std::int64_t requestQueueCapacity() const override { return queueCapacity; }

  std::shared_ptr<StockDataBuildable> parser;
  std::shared_ptr<StockDataRequestable> requester;
  std::shared_ptr<ConnectionManageable> connection;
  std::shared_ptr<RequestTrackable> tracker;
  std::shared_ptr<const networking::APIClientConfigurationDataSource> configuration;
  std::int64_t queueCapacity;
};

/// Requests and connection events are served on the main thread (the connection manager delivers its events
/// there); a request made on another thread is handed to the main queue.
class StockSocketManager final : public SocketResponseConstructible,
                                 public ConnectionManagerDelegate,
                                 public StockDataParserDelegate,
                                 public StockDataRequesterDelegate,
                                 public std::enable_shared_from_this<StockSocketManager> {
public:
  /// Makes itself the delegate of the requester, the parser and the connection manager. Does not connect.
  static std::shared_ptr<StockSocketManager> make(const StockDataBuilderDataSource& dataSource);

  /// SocketResponseConstructible
  std::shared_ptr<StockDataBuilderDelegate> delegate() const override;
  void setDelegate(std::weak_ptr<StockDataBuilderDelegate> delegate) override;
  bool canHandleRequest(const StockRequestType& type) const override;
  void handleRequestType(const StockRequestType& type) override;

  void closeConnection();

  /// ConnectionManagerDelegate
  void connected() override;
  void dataReceived(const foundation::Data& data) override;
  void disconnected() override;
  void errorReceived(const ConnectionManagerError& error) override;
  bool shouldReconnect() override;

  /// StockDataParserDelegate
  void stockDataReceived(std::shared_ptr<const StockModelBuildable> result, const std::string& scripID,
                         std::int64_t exchangeCode) override;
  void partiallyParsedHeaders() override;

  /// StockDataRequesterDelegate
  void packetConstructed(const std::optional<Bytes>& data) override;

  /// The queue of requests waiting for the connection (made on first use).
  const StockRequestQueue& requestQueue();
  const std::shared_ptr<RequestTrackable>& requestTracker() const { return tracker_; }
  const std::shared_ptr<ConnectionManageable>& connectionManager() const { return connection_; }

private:
  explicit StockSocketManager(const StockDataBuilderDataSource& dataSource);
  StockRequestQueue& queue();
  void handleOnMain(const StockRequestType& type);

  mutable foundation::Mutex delegateMutex_;
  std::weak_ptr<StockDataBuilderDelegate> delegate_ DUDUV_GUARDED_BY(delegateMutex_);
  /// The delegate taken once for the message being parsed, so its packets do not each lock and promote it.
  std::shared_ptr<StockDataBuilderDelegate> messageDelegate_;
  std::shared_ptr<StockDataBuildable> dataParser_;
  std::shared_ptr<StockDataRequestable> dataRequester_;
  std::shared_ptr<ConnectionManageable> connection_;
  std::int64_t requestQueueCapacity_;
  std::unique_ptr<StockRequestQueue> requestQueue_;
  std::shared_ptr<RequestTrackable> tracker_;
};

} // namespace razeve
