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
    : sandbox(owner), options(std::move(feedOptions)),
      prices(std::make_unique<PriceSimulator>(sandbox.fixtures(), options.seed, options.hours, options.now)) {
  prices->setActivity(options.activity);
  prices->setPriceListener([this](const ScripKey& key, double price) { sandbox.prices().setPrice(key, price); });
  sandbox.orders().addObserver([this](const SandboxOrder& order) {
    const auto record = orderRecord(order);
    for (const auto& connection : connections(true)) {
      connection->socket->sendBinary(record);
    }
  });
  lastPhase = prices->phase();
  // The status endpoint reports the phase the prices follow from the first moment, not only after a change.
  sandbox.orders().setMarketStatus(marketStatusCode(*lastPhase));

  const auto handlers = [this](std::optional<bool> ordersOnly) {
    WebSocketHandlers h;
    h.onOpen = [this, ordersOnly](const std::shared_ptr<WebSocketConnection>& socket) {
      auto connection = std::make_shared<Connection>();
      connection->socket = socket;
      connection->orders =
          ordersOnly.value_or(socket->upgradeRequest().header("Host").value_or("").rfind("orderfeed", 0) == 0);
      std::lock_guard lock(mutex);
      open.push_back(std::move(connection));
    };
    h.onBinary = [this](const std::shared_ptr<WebSocketConnection>& socket, std::vector<std::uint8_t> message) {
      std::shared_ptr<Connection> connection;
      {
        std::lock_guard lock(mutex);
        for (const auto& c : open) {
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
      std::lock_guard lock(mutex);
      std::erase_if(open, [&](const std::shared_ptr<Connection>& c) { return c->socket == socket; });
    };
    return h;
  };
  sandbox.sessions().addEndListener([this](const std::string& digest) { closeConnectionsOf(digest); });
  sandbox.server().webSocket("/", handlers(std::nullopt));
  sandbox.server().webSocket(pricePath, handlers(false));
  sandbox.server().webSocket(ordersPath, handlers(true));
}

FeedServer::~FeedServer() {
  {
    std::lock_guard lock(tickMutex);
    stopping = true;
  }
  wake.notify_all();
  if (ticker.joinable()) {
    ticker.join();
  }
}

void FeedServer::startTicking(std::chrono::milliseconds interval) {
  if (ticker.joinable() || interval.count() <= 0) {
    return;
  }
  ticker = std::thread([this, interval] { run(interval); });
}

void FeedServer::run(std::chrono::milliseconds interval) {
  std::unique_lock lock(tickMutex);
  while (!wake.wait_for(lock, interval, [this] { return stopping; })) {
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
  const auto user = sandbox.sessions().userFor(token);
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
    ++rejected;
    connection.socket->close();
  }
}

void FeedServer::closeConnectionsOf(const std::string& digest) {
  std::lock_guard lock(mutex);
  for (const auto& connection : open) {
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
  std::lock_guard lock(mutex);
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
    std::lock_guard lock(mutex);
    if (!connection->authenticated) {
      authenticate(*connection, digest);
      if (connection->authenticated) {
        newestPrice = connection;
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
    ++packetsTaken;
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
    std::erase_if(added, [this](const auto& k) { return !prices->knows(k.first, k.second); });
    connection->keys.insert(added.begin(), added.end());
  }
  if (!added.empty()) {
    sendPackets(*connection, added);
  }
}

void FeedServer::sendPackets(Connection& connection, const std::vector<std::pair<FeedKey, StreamKind>>& keys) {
  if (stalled) {
    return;
  }
  BroadcastMessage message;
  for (const auto& [key, kind] : keys) {
    prices->appendPackets(key, kind, message);
  }
  if (message.packets > 0) {
    packetsSent += message.packets;
    connection.socket->sendBinary(std::move(message.bytes));
  }
}

std::vector<std::shared_ptr<FeedServer::Connection>> FeedServer::connections(bool orders) const {
  std::lock_guard lock(mutex);
  std::vector<std::shared_ptr<Connection>> out;
  for (const auto& c : open) {
    if (c->orders == orders && c->authenticated) {
      out.push_back(c);
    }
  }
  return out;
}

void FeedServer::tick() {
  sandbox.sessions().expireDue();
  const MarketPhase phase = prices->phase();
  bool changed = false;
  {
    std::lock_guard lock(mutex);
    changed = lastPhase != phase;
    lastPhase = phase;
  }
  if (changed) {
    broadcastMarketStatus();
  }
  const std::vector<FeedKey> traded = prices->step();
  if (stalled) {
    return;
  }
  for (const auto& connection : connections(false)) {
    std::vector<std::pair<FeedKey, StreamKind>> keys;
    {
      std::lock_guard lock(mutex);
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
  prices->setActivity(activity);
}

void FeedServer::broadcastMarketStatus() {
  sandbox.orders().setMarketStatus(marketStatusCode(prices->phase()));
  if (stalled) {
    return;
  }
  for (const auto& connection : connections(false)) {
    BroadcastMessage message;
    message.marketStatus(PacketHeader{exchange_code::nseCash, 0, 0});
    connection->socket->sendBinary(std::move(message.bytes));
  }
}

void FeedServer::setMarketPhase(std::optional<MarketPhase> phase) {
  prices->setPhase(phase);
  {
    std::lock_guard lock(mutex);
    lastPhase = prices->phase();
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
  stalled = value;
}

std::size_t FeedServer::authenticatedPriceConnections() const {
  return connections(false).size();
}

std::size_t FeedServer::authenticatedOrderConnections() const {
  return connections(true).size();
}

std::set<std::pair<FeedKey, StreamKind>> FeedServer::currentSubscriptions() const {
  std::lock_guard lock(mutex);
  return newestPrice ? newestPrice->keys : std::set<std::pair<FeedKey, StreamKind>>{};
}

} // namespace sandbox::feed
