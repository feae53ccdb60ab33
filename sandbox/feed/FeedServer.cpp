#include "sandbox/feed/FeedServer.h"

#include "sandbox/Sandbox.h"
#include "sandbox/accounts/Secrets.h"
#include "sandbox/feed/OrderRecord.h"

#include <algorithm>
#include <cstring>

namespace sandbox::feed {

namespace {

constexpr std::size_t authenticationSize = 444;
constexpr std::size_t subscriptionSize = 1109;
constexpr std::uint8_t authenticationCode = 35;

std::string textField(const std::vector<std::uint8_t>& message, std::size_t offset, std::size_t width) {
  std::string text(reinterpret_cast<const char*>(message.data() + offset), width);
  text.erase(std::find(text.begin(), text.end(), '\0'), text.end());
  return text;
}

std::uint16_t u16At(const std::vector<std::uint8_t>& message, std::size_t offset) {
  return static_cast<std::uint16_t>(message[offset] | (message[offset + 1] << 8));
}

} // namespace

struct FeedServer::Connection {
  std::shared_ptr<WebSocketConnection> socket;
  bool orders = false;
  bool authenticated = false;
  // The digest of the session token it authenticated with: the session's end closes it.
  std::string tokenDigest;
  std::set<std::pair<FeedKey, StreamKind>> keys;
};

int marketStatusCode(MarketPhase phase) {
  switch (phase) {
  case MarketPhase::preOpen:
    return 0;
  case MarketPhase::open:
    return 1;
  case MarketPhase::closed:
    return 2;
  }
  return 2;
}

FeedServer::FeedServer(Sandbox& owner, FeedOptions feedOptions)
    : sandbox_(owner), options_(std::move(feedOptions)),
      prices_(std::make_unique<PriceSimulator>(sandbox_.fixtures(), options_.seed, options_.hours, options_.now)) {
  prices_->setActivity(options_.activity);
  prices_->setPriceListener([this](const ScripKey& key, double price) { sandbox_.prices().setPrice(key, price); });
  sandbox_.orders().addObserver([this](const SandboxOrder& order) {
    const auto record = orderRecord(order);
    for (const auto& connection : connections(true)) {
      connection->socket->sendBinary(record);
    }
  });
  lastPhase_ = prices_->phase();
  // The status endpoint reports the phase the prices follow from the first moment, not only after a change.
  sandbox_.orders().setMarketStatus(marketStatusCode(*lastPhase_));

  const auto handlers = [this](std::optional<bool> ordersOnly) {
    WebSocketHandlers h;
    h.onOpen = [this, ordersOnly](const std::shared_ptr<WebSocketConnection>& socket) {
      auto connection = std::make_shared<Connection>();
      connection->socket = socket;
      connection->orders =
          ordersOnly.value_or(socket->upgradeRequest().header("Host").value_or("").rfind("orderfeed", 0) == 0);
      std::lock_guard lock(mutex_);
      open_.push_back(std::move(connection));
    };
    h.onBinary = [this](const std::shared_ptr<WebSocketConnection>& socket, std::vector<std::uint8_t> message) {
      std::shared_ptr<Connection> connection;
      {
        std::lock_guard lock(mutex_);
        for (const auto& c : open_) {
          if (c->socket == socket) {
            connection = c;
          }
        }
      }
      if (!connection) {
        return;
      }
      if (connection->orders) {
        onOrderMessage(connection, message);
      } else {
        onPriceMessage(connection, message);
      }
    };
    h.onClose = [this](const std::shared_ptr<WebSocketConnection>& socket) {
      std::lock_guard lock(mutex_);
      std::erase_if(open_, [&](const std::shared_ptr<Connection>& c) { return c->socket == socket; });
    };
    return h;
  };
  sandbox_.sessions().addEndListener([this](const std::string& digest) { closeConnectionsOf(digest); });
  sandbox_.server().webSocket("/", handlers(std::nullopt));
  sandbox_.server().webSocket(pricePath, handlers(false));
  sandbox_.server().webSocket(ordersPath, handlers(true));
}

FeedServer::~FeedServer() {
  {
    std::lock_guard lock(tickMutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (ticker_.joinable()) {
    ticker_.join();
  }
}

void FeedServer::startTicking(std::chrono::milliseconds interval) {
  if (ticker_.joinable() || interval.count() <= 0) {
    return;
  }
  ticker_ = std::thread([this, interval] { run(interval); });
}

void FeedServer::run(std::chrono::milliseconds interval) {
  std::unique_lock lock(tickMutex_);
  while (!wake_.wait_for(lock, interval, [this] { return stopping_; })) {
    lock.unlock();
    tick();
    lock.lock();
  }
}

std::optional<std::string> FeedServer::authenticatedDigest(const std::vector<std::uint8_t>& message) const {
  if (message.size() != authenticationSize || message[0] != authenticationCode ||
      u16At(message, 1) != authenticationSize) {
    return std::nullopt;
  }
  const std::string token = textField(message, 33, 50);
  if (textField(message, 233, 50) != token) {
    return std::nullopt;
  }
  const auto user = sandbox_.sessions().userFor(token);
  if (!user || textField(message, 3, 30) != std::to_string(*user)) {
    return std::nullopt;
  }
  return tokenHash(token);
}

void FeedServer::authenticate(Connection& connection, const std::optional<std::string>& digest) {
  if (digest) {
    connection.authenticated = true;
    connection.tokenDigest = *digest;
  } else {
    ++rejected_;
    connection.socket->close();
  }
}

void FeedServer::closeConnectionsOf(const std::string& digest) {
  std::lock_guard lock(mutex_);
  for (const auto& connection : open_) {
    if (connection->authenticated && connection->tokenDigest == digest) {
      connection->authenticated = false;
      connection->socket->close();
    }
  }
}

void FeedServer::onOrderMessage(const std::shared_ptr<Connection>& connection,
                                const std::vector<std::uint8_t>& message) {
  // Checked before taking the lock: a session found expired here ends, and its end comes back to this server.
  const auto digest = authenticatedDigest(message);
  std::lock_guard lock(mutex_);
  if (connection->authenticated) {
    return; // the order feed takes no requests
  }
  authenticate(*connection, digest);
}

void FeedServer::onPriceMessage(const std::shared_ptr<Connection>& connection,
                                const std::vector<std::uint8_t>& message) {
  const auto digest = message.size() == authenticationSize ? authenticatedDigest(message) : std::nullopt;
  std::vector<std::pair<FeedKey, StreamKind>> added;
  {
    std::lock_guard lock(mutex_);
    if (!connection->authenticated) {
      authenticate(*connection, digest);
      if (connection->authenticated) {
        newestPrice_ = connection;
      }
      return;
    }
    if (message.size() != subscriptionSize || u16At(message, 1) != subscriptionSize) {
      return;
    }
    const std::uint8_t code = message[0];
    const std::string slot = textField(message, 109, 20);
    if (slot.empty() || slot.size() > 10 ||
        !std::all_of(slot.begin(), slot.end(), [](char c) { return c >= '0' && c <= '9'; })) {
      return;
    }
    const std::uint64_t id = std::stoull(slot);
    if (id > 0xFFFFFFFFULL) {
      return;
    }
    const FeedKey key{message[83], static_cast<std::uint32_t>(id)};
    ++packetsTaken_;
    switch (code) {
    case 12:
      added.push_back({key, StreamKind::scrip});
      break;
    case 23:
      added.push_back({key, StreamKind::depth});
      break;
    case 24:
      added.push_back({key, StreamKind::index});
      break;
    case 13:
      connection->keys.erase({key, StreamKind::scrip});
      break;
    case 25:
      connection->keys.erase({key, StreamKind::depth});
      break;
    case 28:
      connection->keys.erase({key, StreamKind::index});
      break;
    default:
      break;
    }
    std::erase_if(added, [this](const auto& k) { return !prices_->knows(k.first, k.second); });
    connection->keys.insert(added.begin(), added.end());
  }
  if (!added.empty()) {
    sendPackets(*connection, added);
  }
}

void FeedServer::sendPackets(Connection& connection, const std::vector<std::pair<FeedKey, StreamKind>>& keys) {
  if (stalled_) {
    return;
  }
  BroadcastMessage message;
  for (const auto& [key, kind] : keys) {
    prices_->appendPackets(key, kind, message);
  }
  if (message.packets > 0) {
    packetsSent_ += message.packets;
    connection.socket->sendBinary(std::move(message.bytes));
  }
}

std::vector<std::shared_ptr<FeedServer::Connection>> FeedServer::connections(bool orders) const {
  std::lock_guard lock(mutex_);
  std::vector<std::shared_ptr<Connection>> out;
  for (const auto& c : open_) {
    if (c->orders == orders && c->authenticated) {
      out.push_back(c);
    }
  }
  return out;
}

void FeedServer::tick() {
  sandbox_.sessions().expireDue();
  const MarketPhase phase = prices_->phase();
  bool changed = false;
  {
    std::lock_guard lock(mutex_);
    changed = lastPhase_ != phase;
    lastPhase_ = phase;
  }
  if (changed) {
    broadcastMarketStatus();
  }
  const std::vector<FeedKey> traded = prices_->step();
  if (stalled_) {
    return;
  }
  for (const auto& connection : connections(false)) {
    std::vector<std::pair<FeedKey, StreamKind>> keys;
    {
      std::lock_guard lock(mutex_);
      for (const auto& key : connection->keys) {
        if (std::binary_search(traded.begin(), traded.end(), key.first)) {
          keys.push_back(key);
        }
      }
    }
    sendPackets(*connection, keys);
  }
}

void FeedServer::setActivity(double activity) {
  prices_->setActivity(activity);
}

void FeedServer::broadcastMarketStatus() {
  sandbox_.orders().setMarketStatus(marketStatusCode(prices_->phase()));
  if (stalled_) {
    return;
  }
  for (const auto& connection : connections(false)) {
    BroadcastMessage message;
    message.marketStatus(PacketHeader{exchange_code::nseCash, 0, 0});
    connection->socket->sendBinary(std::move(message.bytes));
  }
}

void FeedServer::setMarketPhase(std::optional<MarketPhase> phase) {
  prices_->setPhase(phase);
  {
    std::lock_guard lock(mutex_);
    lastPhase_ = prices_->phase();
  }
  broadcastMarketStatus();
}

void FeedServer::dropPriceConnections() {
  for (const auto& connection : connections(false)) {
    connection->socket->drop();
  }
}

void FeedServer::dropOrderConnections() {
  for (const auto& connection : connections(true)) {
    connection->socket->drop();
  }
}

void FeedServer::sendTruncatedMessage() {
  for (const auto& connection : connections(false)) {
    BroadcastMessage message;
    const std::uint8_t body[4] = {0, 0, 0x80, 0x3F};
    message.raw(PacketHeader{exchange_code::nseCash, 1, 0}, message_code::price, body, 37);
    connection->socket->sendBinary(std::move(message.bytes));
  }
}

void FeedServer::sendGarbageMessage() {
  for (const auto& connection : connections(false)) {
    std::vector<std::uint8_t> garbage(64);
    for (std::size_t i = 0; i < garbage.size(); ++i) {
      garbage[i] = static_cast<std::uint8_t>(0xA5 ^ (i * 37));
    }
    connection->socket->sendBinary(std::move(garbage));
  }
}

void FeedServer::setStalled(bool value) {
  stalled_ = value;
}

std::size_t FeedServer::authenticatedPriceConnections() const {
  return connections(false).size();
}

std::size_t FeedServer::authenticatedOrderConnections() const {
  return connections(true).size();
}

std::set<std::pair<FeedKey, StreamKind>> FeedServer::currentSubscriptions() const {
  std::lock_guard lock(mutex_);
  return newestPrice_ ? newestPrice_->keys : std::set<std::pair<FeedKey, StreamKind>>{};
}

} // namespace sandbox::feed
