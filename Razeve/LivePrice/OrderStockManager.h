// The order-update feed: opens its connection on a fetch request, closes it on a stop request, and hands every
// message, unchanged, to the hub.
#pragma once

#include "Razeve/LivePrice/ConnectionManager.h"
#include "Razeve/LivePrice/SocketResponseConstructible.h"
#include "Razeve/LivePrice/StockDataParser.h"
#include "platform/foundation/Mutex.h"

#include <optional>

namespace razeve {

class OrderStockManagerDataSource {
public:
  virtual ~OrderStockManagerDataSource() = default;
  virtual std::shared_ptr<ConnectionManageable> connectionManager() const = 0;
  virtual std::shared_ptr<StockDataBuildable> dataBuilder() const = 0;
  virtual std::shared_ptr<const networking::APIClientConfigurationDataSource> clientConfiguration() const = 0;
};

struct OrderStockManagerDataModel final : OrderStockManagerDataSource {
  OrderStockManagerDataModel(std::shared_ptr<const networking::APIClientConfigurationDataSource> clientConfiguration,
                             std::shared_ptr<ConnectionManageable> connectionManager,
                             std::shared_ptr<StockDataBuildable> dataBuilder)
      : configuration(std::move(clientConfiguration)), connection(std::move(connectionManager)),
        builder(std::move(dataBuilder)) {}

  std::shared_ptr<ConnectionManageable> connectionManager() const override { return connection; }
  std::shared_ptr<StockDataBuildable> dataBuilder() const override { return builder; }
  std::shared_ptr<const networking::APIClientConfigurationDataSource> clientConfiguration() const override {
    return configuration;
  }

  std::shared_ptr<const networking::APIClientConfigurationDataSource> configuration;
  std::shared_ptr<ConnectionManageable> connection;
  std::shared_ptr<StockDataBuildable> builder;
};

/// Order messages are not parsed: this builder is kept but does nothing.
class OrderDataParser final : public StockDataBuildable {
public:
  std::shared_ptr<StockDataParserDelegate> delegate() const override { return delegate_.lock(); }
  void setDelegate(std::weak_ptr<StockDataParserDelegate> delegate) override { delegate_ = std::move(delegate); }
  void constructResponseModels(std::span<const std::uint8_t> /*message*/) override {}

private:
  std::weak_ptr<StockDataParserDelegate> delegate_;
};

class OrderStockManager final : public SocketResponseConstructible,
                                public ConnectionManagerDelegate,
                                public std::enable_shared_from_this<OrderStockManager> {
public:
  static std::shared_ptr<OrderStockManager> make(const OrderStockManagerDataSource& dataSource);

  std::shared_ptr<StockDataBuilderDelegate> delegate() const override;
  void setDelegate(std::weak_ptr<StockDataBuilderDelegate> delegate) override;
  /// True for fetchOrders and stopOrderBroadcast.
  bool canHandleRequest(const StockRequestType& type) const override;
  void handleRequestType(const StockRequestType& type) override;

  void connected() override;
  void dataReceived(const foundation::Data& data) override;
  void disconnected() override;
  void errorReceived(const ConnectionManagerError& error) override;
  /// True only while fetching.
  bool shouldReconnect() override;

  const std::shared_ptr<ConnectionManageable>& connectionManager() const { return connection_; }

private:
  explicit OrderStockManager(const OrderStockManagerDataSource& dataSource)
      : connection_(dataSource.connectionManager()), dataBuilder_(dataSource.dataBuilder()) {}

  mutable foundation::Mutex mutex_;
  std::weak_ptr<StockDataBuilderDelegate> delegate_ DUDUV_GUARDED_BY(mutex_);
  std::shared_ptr<ConnectionManageable> connection_;
  std::shared_ptr<StockDataBuildable> dataBuilder_;
  std::optional<StockRequestType::Kind> requestType_ DUDUV_GUARDED_BY(mutex_);
};

} // namespace razeve
