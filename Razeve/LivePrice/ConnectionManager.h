// One feed connection: opens and closes it through a socket manager, authenticates every new connection,
// follows the application's activation and the network's reachability, retries a bounded number of times in a
// row, and reports everything to one delegate.
#pragma once

#include "Razeve/Infrastructure/Connectivity.h"
#include "Razeve/LivePrice/RequestEncoding.h"
#include "Razeve/LivePrice/StockHeaderPacket.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/networking/sockets/SocketManageable.h"
#include "platform/rx/Disposable.h"

#include <atomic>
#include <exception>
#include <memory>
#include <string>

namespace networking {
class APIClientConfigurationDataSource;
} // namespace networking

namespace razeve {

enum class ConnectionState { connected, connecting, disconnected };

/// A failure of a feed connection.
class ConnectionManagerError : public std::exception {
public:
  enum class Kind {
    bridgedError,
    instanceAlreadyExists,
    couldNotAuthenticate,
    alreadyConnected,
    retryAttempsExchausted,
    backgroundRequestForbidden,
  };

  explicit ConnectionManagerError(Kind kind) : kind_(kind) {}
  static ConnectionManagerError bridgedError(std::string description) {
    ConnectionManagerError error(Kind::bridgedError);
    error.description_ = std::move(description);
    return error;
  }
  /// The socket error's text, bridged.
  static ConnectionManagerError from(const networking::SocketManagerError& error) {
    return bridgedError(error.localizedDescription());
  }

  Kind kind() const { return kind_; }
  std::string localizedDescription() const;
  const char* what() const noexcept override;

  friend bool operator==(const ConnectionManagerError& a, const ConnectionManagerError& b) {
    return a.kind_ == b.kind_ && a.description_ == b.description_;
  }

private:
  Kind kind_;
  std::string description_;
};

/// A connection error as the feed's error: bridged with its text.
inline StockDataBuilderError stockDataBuilderError(const ConnectionManagerError& error) {
  return StockDataBuilderError::bridgedError(error.localizedDescription());
}

class ConnectionManagerDelegate {
public:
  virtual ~ConnectionManagerDelegate() = default;
  /// The connection is open and authenticated.
  virtual void connected() = 0;
  /// One received message.
  virtual void dataReceived(const foundation::Data& data) = 0;
  virtual void disconnected() = 0;
  virtual void errorReceived(const ConnectionManagerError& error) = 0;
  /// Asked before every retry; true lets it go ahead.
  virtual bool shouldReconnect() = 0;
};

class ConnectionManageable : public networking::SocketManagerDelegate {
public:
  /// Held weakly.
  virtual std::shared_ptr<ConnectionManagerDelegate> delegate() const = 0;
  virtual void setDelegate(std::weak_ptr<ConnectionManagerDelegate> delegate) = 0;
  virtual std::shared_ptr<const networking::APIClientConfigurationDataSource> clientConfiguration() const = 0;
  /// Returns at once; the opening is decided later on the main queue.
  virtual void connect() = 0;
  /// Sent unchanged as one message, whatever the state.
  virtual void writeData(const Bytes& data) = 0;
  virtual void closeConnection() = 0;
  virtual ConnectionState connectionState() const = 0;
};

class ConnectionManagerDataSource {
public:
  virtual ~ConnectionManagerDataSource() = default;
  virtual std::shared_ptr<const networking::APIClientConfigurationDataSource> clientConfig() const = 0;
  virtual std::shared_ptr<networking::SocketManageable> socketManager() const = 0;
  virtual std::int64_t maxRetryAttempts() const = 0;
  virtual std::shared_ptr<NetworkConnectivity> connectivityManager() const = 0;
};

struct ConnectionManagerDataModel final : ConnectionManagerDataSource {
  ConnectionManagerDataModel(std::shared_ptr<const networking::APIClientConfigurationDataSource> clientConfig,
                             std::shared_ptr<networking::SocketManageable> socketManager,
                             std::shared_ptr<NetworkConnectivity> connectivityManager,
                             std::int64_t maxRetryAttempts = 3)
      : config(std::move(clientConfig)), socket(std::move(socketManager)), connectivity(std::move(connectivityManager)),
        retries(maxRetryAttempts) {}

  std::shared_ptr<const networking::APIClientConfigurationDataSource> clientConfig() const override { return config; }
  std::shared_ptr<networking::SocketManageable> socketManager() const override { return socket; }
  std::int64_t maxRetryAttempts() const override { return retries; }
  std::shared_ptr<NetworkConnectivity> connectivityManager() const override { return connectivity; }

  std::shared_ptr<const networking::APIClientConfigurationDataSource> config;
  std::shared_ptr<networking::SocketManageable> socket;
  std::shared_ptr<NetworkConnectivity> connectivity;
  std::int64_t retries;
};

/// State and retry counter live on the main thread: socket callbacks that arrive on another thread are handed to
/// the main queue in the order they came, so a quick failure never overtakes the opening that caused it.
class ConnectionManager final : public ConnectionManageable,
                                public Authenticatable,
                                public std::enable_shared_from_this<ConnectionManager> {
public:
  static std::shared_ptr<ConnectionManager> make(std::shared_ptr<const ConnectionManagerDataSource> dataSource);
  ~ConnectionManager() override;
  ConnectionManager(const ConnectionManager&) = delete;
  ConnectionManager& operator=(const ConnectionManager&) = delete;

  /// ConnectionManageable
  std::shared_ptr<ConnectionManagerDelegate> delegate() const override { return delegate_.lock(); }
  void setDelegate(std::weak_ptr<ConnectionManagerDelegate> delegate) override { delegate_ = std::move(delegate); }
  std::shared_ptr<const networking::APIClientConfigurationDataSource> clientConfiguration() const override {
    return clientConfiguration_;
  }
  void connect() override;
  void writeData(const Bytes& data) override;
  void closeConnection() override;
  ConnectionState connectionState() const override { return connectionState_.load(); }

  std::int64_t currentRetryAttempt() const { return currentRetryAttempt_; }

  /// SocketManagerDelegate
  void socketConnectionEstablished() override;
  void socketDataReceived(foundation::Data data) override;
  void socketDisconnected(const networking::SocketManagerError& error) override;
  void errorReceived(const networking::SocketManagerError& error) override;

  void handleAppWillResignActive(const foundation::Notification& notification);
  void handleAppDidBecomeActive(const foundation::Notification& notification);

private:
  explicit ConnectionManager(std::shared_ptr<const ConnectionManagerDataSource> dataSource);
  void start();
  void onMain(std::function<void(ConnectionManager&)> work);
  void runConnect();
  void established();
  void ended(const networking::SocketManagerError& error);
  void retry();
  void subscribeToReachability();
  void reportError(const ConnectionManagerError& error);

  std::shared_ptr<const networking::APIClientConfigurationDataSource> clientConfiguration_;
  std::atomic<ConnectionState> connectionState_{ConnectionState::disconnected};
  const std::shared_ptr<const ConnectionManagerDataSource> dataSource_;
  std::int64_t currentRetryAttempt_ = 0;
  std::unique_ptr<rx::DisposeBag> onlineStatusDisposeBag_;
  std::weak_ptr<ConnectionManagerDelegate> delegate_;
  foundation::ObserverToken didBecomeActiveToken_;
  foundation::ObserverToken willResignActiveToken_;
};

} // namespace razeve
