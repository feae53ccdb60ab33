#include "Razeve/LivePrice/ConnectionManager.h"

#include "platform/foundation/Check.h"
#include "platform/foundation/DispatchQueue.h"
#include "platform/foundation/RunLoop.h"
#include "platform/networking/Logger.h"
#include "platform/ui/Application.h"

namespace razeve {

namespace {

// The text of each kind but the bridged one, which carries its own.
const char* fixedText(ConnectionManagerError::Kind kind) {
  using Kind = ConnectionManagerError::Kind;
  switch (kind) {
  case Kind::bridgedError:
    break;
  case Kind::instanceAlreadyExists:
    return "attempting to reinitialse already initialised instance";
  case Kind::couldNotAuthenticate:
    return "failed to authenticate";
  case Kind::alreadyConnected:
    return "attempting to connect when it is already connected";
  case Kind::retryAttempsExchausted:
    return "Max number of attempts to retry exhausted";
  case Kind::backgroundRequestForbidden:
    return "A background socket connection request is forbidden";
  }
  return "";
}

} // namespace

std::string ConnectionManagerError::localizedDescription() const {
  return what();
}

const char* ConnectionManagerError::what() const noexcept {
  return kind_ == Kind::bridgedError ? description_.c_str() : fixedText(kind_);
}

std::shared_ptr<ConnectionManager>
ConnectionManager::make(std::shared_ptr<const ConnectionManagerDataSource> dataSource) {
  std::shared_ptr<ConnectionManager> manager(new ConnectionManager(std::move(dataSource)));
  manager->start();
  return manager;
}

ConnectionManager::ConnectionManager(std::shared_ptr<const ConnectionManagerDataSource> source)
    : clientConfiguration_(source->clientConfig()), dataSource_(std::move(source)) {}

ConnectionManager::~ConnectionManager() = default;

void ConnectionManager::start() {
  dataSource_->socketManager()->setDelegate(weak_from_this());
  std::weak_ptr<ConnectionManager> weak = weak_from_this();
  auto& center = foundation::NotificationCenter::defaultCenter();
  didBecomeActiveToken_ =
      center.addObserver(ui::Application::didBecomeActiveNotification, [weak](const foundation::Notification& n) {
        if (auto self = weak.lock()) {
          self->handleAppDidBecomeActive(n);
        }
      });
  willResignActiveToken_ =
      center.addObserver(ui::Application::willResignActiveNotification, [weak](const foundation::Notification& n) {
        if (auto self = weak.lock()) {
          self->handleAppWillResignActive(n);
        }
      });
  subscribeToReachability();
}

void ConnectionManager::onMain(std::function<void(ConnectionManager&)> work) {
  if (foundation::isMainThread()) {
    work(*this);
    return;
  }
  foundation::DispatchQueue::main()->async([weak = weak_from_this(), work = std::move(work)] {
    if (auto self = weak.lock()) {
      work(*self);
    }
  });
}

void ConnectionManager::reportError(const ConnectionManagerError& error) {
  if (auto d = delegate()) {
    d->errorReceived(error);
  }
}

void ConnectionManager::connect() {
  foundation::DispatchQueue::main()->async([weak = weak_from_this()] {
    if (auto self = weak.lock()) {
      self->runConnect();
    }
  });
}

void ConnectionManager::runConnect() {
  DUDUV_DCHECK_MAIN_THREAD();
  if (connectionState_ != ConnectionState::disconnected) {
    reportError(ConnectionManagerError(ConnectionManagerError::Kind::alreadyConnected));
    return;
  }
  if (ui::Application::shared().applicationState() != ui::ApplicationState::active) {
    reportError(ConnectionManagerError(ConnectionManagerError::Kind::backgroundRequestForbidden));
    return;
  }
  dataSource_->socketManager()->connect();
  connectionState_ = ConnectionState::connecting;
}

void ConnectionManager::socketConnectionEstablished() {
  onMain([](ConnectionManager& self) { self.established(); });
}

void ConnectionManager::established() {
  DUDUV_DCHECK_MAIN_THREAD();
  // Code 35 is the message code of the initial request.
  const auto packet = generateHeader(packetIdentifier(StockHeaderPacket::initialRequest));
  currentRetryAttempt_ = 0;
  if (!packet) {
    reportError(ConnectionManagerError(ConnectionManagerError::Kind::couldNotAuthenticate));
    return;
  }
  dataSource_->socketManager()->write(foundation::Data(*packet));
  connectionState_ = ConnectionState::connected;
  if (auto d = delegate()) {
    d->connected();
  }
}

void ConnectionManager::socketDataReceived(foundation::Data data) {
  onMain([data = std::move(data)](ConnectionManager& self) {
    if (auto d = self.delegate()) {
      d->dataReceived(data);
    }
  });
}

void ConnectionManager::socketDisconnected(const networking::SocketManagerError& error) {
  onMain([error](ConnectionManager& self) { self.ended(error); });
}

void ConnectionManager::ended(const networking::SocketManagerError& error) {
  DUDUV_DCHECK_MAIN_THREAD();
  connectionState_ = ConnectionState::disconnected;
  if (auto d = delegate()) {
    d->disconnected();
  }
  if (error.kind() != networking::SocketManagerError::Kind::closedByClient &&
      dataSource_->connectivityManager()->isOnline()) {
    retry();
  }
}

void ConnectionManager::errorReceived(const networking::SocketManagerError& error) {
  onMain([error](ConnectionManager& self) { self.reportError(ConnectionManagerError::from(error)); });
}

void ConnectionManager::retry() {
  DUDUV_DCHECK_MAIN_THREAD();
  const auto d = delegate();
  const bool reconnect = d && d->shouldReconnect();
  const bool belowLimit = currentRetryAttempt_ < dataSource_->maxRetryAttempts();
  if (reconnect && belowLimit) {
    ++currentRetryAttempt_;
    connect();
    return;
  }
  if (belowLimit) {
    return;
  }
  reportError(ConnectionManagerError(ConnectionManagerError::Kind::retryAttempsExchausted));
}

void ConnectionManager::writeData(const Bytes& data) {
  dataSource_->socketManager()->write(foundation::Data(data));
}

void ConnectionManager::closeConnection() {
  dataSource_->socketManager()->disconnect();
  connectionState_ = ConnectionState::disconnected;
}

void ConnectionManager::handleAppWillResignActive(const foundation::Notification& /*notification*/) {
  DUDUV_DCHECK_MAIN_THREAD();
  closeConnection();
}

void ConnectionManager::handleAppDidBecomeActive(const foundation::Notification& /*notification*/) {
  DUDUV_DCHECK_MAIN_THREAD();
  if (dataSource_->connectivityManager()->isOnline() && connectionState_ == ConnectionState::disconnected) {
    retry();
  }
}

void ConnectionManager::subscribeToReachability() {
  onlineStatusDisposeBag_ = std::make_unique<rx::DisposeBag>();
  std::weak_ptr<ConnectionManager> weak = weak_from_this();
  dataSource_->connectivityManager()
      ->onlineStatus()
      .skip(1)
      .subscribe(
          [weak](const ConnectionStatus& status) {
            auto self = weak.lock();
            if (!self) {
              return;
            }
            if (status == ConnectionStatus::notReachable) {
              self->connectionState_ = ConnectionState::disconnected;
              if (auto d = self->delegate()) {
                d->disconnected();
              }
            } else if (self->connectionState_ == ConnectionState::disconnected) {
              self->retry();
            }
          },
          [weak](std::exception_ptr) {
            networking::Logger::print("connectivity observable failed", networking::LogType::info);
            if (auto self = weak.lock()) {
              foundation::DispatchQueue::main()->async([weak] {
                if (auto again = weak.lock()) {
                  again->subscribeToReachability();
                }
              });
            }
          })
      .disposed(*onlineStatusDisposeBag_);
}

} // namespace razeve
