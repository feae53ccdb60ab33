// The two feed WebSockets of the sandbox. The price broadcast takes the 444-byte authentication packet, then
// subscribe and unsubscribe packets of 1,109 bytes (codes 12/13 scrips, 23/25 market depth, 24/28 indices), and
// streams for the subscribed keys only every packet kind from the price simulator, several packets to a message:
// a snapshot as soon as a key is subscribed, then per tick one message with the keys that traded in it (every key
// at the default activity of 1; none, no message). The order-update feed takes the same
// authentication and pushes one order record per change of an order. A connection authenticates with any open session
// of the sandbox's registry; when that session ends (logout, expiry) the connection is closed. Both are served at "/"
// (told apart by the Host header: a host starting with "orderfeed" is the order feed) and at `pricePath` and
// `ordersPath`.
#pragma once

#include "sandbox/feed/PriceSimulator.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace sandbox {
class Sandbox;
class WebSocketConnection;
} // namespace sandbox

namespace sandbox::feed {

/// The status the order endpoints report for a phase: 0 pre-open, 1 open, 2 closed.
int marketStatusCode(MarketPhase phase);

struct FeedOptions {
  std::uint64_t seed = 42;
  MarketHours hours;
  /// The simulator's clock; the system clock when empty.
  PriceSimulator::TimeSource now;
  /// The chance that a key trades in one tick (see `PriceSimulator::setActivity`).
  double activity = 1.0;
};

class FeedServer {
public:
  static constexpr const char* pricePath = "/feed/price";
  static constexpr const char* ordersPath = "/feed/orders";

  /// Installs both feeds on `sandbox`'s server and links the simulator to its order matcher (the prices it fills
  /// at, the order events pushed). The sandbox owns it and stops its server first.
  explicit FeedServer(Sandbox& sandbox, FeedOptions options = {});
  ~FeedServer();
  FeedServer(const FeedServer&) = delete;
  FeedServer& operator=(const FeedServer&) = delete;

  PriceSimulator& simulator() { return *prices_; }

  /// Ticks on a thread of its own every `interval` until destroyed. Without it prices move only on `tick()`.
  void startTicking(std::chrono::milliseconds interval);

  /// Ends the sessions whose time is up (their connections close), then one step of the prices, then one message to
  /// every price connection with all the packets of its keys that traded in the step (no message when none did); a
  /// change of the market's phase sends the market-status signal first.
  void tick();
  /// The chance, from 0 to 1, that a key trades in one tick; at 1 (the default) every key is sent every tick.
  void setActivity(double activity);
  /// Sets the phase (nothing: follow the clock) and signals it on every price connection.
  void setMarketPhase(std::optional<MarketPhase> phase);

  // Test controls, applied to every authenticated price connection.
  void dropPriceConnections();
  void dropOrderConnections();
  /// A message whose last packet declares more bytes than it carries.
  void sendTruncatedMessage();
  void sendGarbageMessage();
  /// While stalled, nothing is streamed (subscriptions are still taken).
  void setStalled(bool stalled);

  // What the feeds have seen so far.
  std::size_t authenticatedPriceConnections() const;
  std::size_t authenticatedOrderConnections() const;
  std::size_t rejectedAuthentications() const { return rejected_.load(); }
  /// Subscription packets taken, by their request code, on every connection since the start.
  std::size_t subscriptionPacketsTaken() const { return packetsTaken_.load(); }
  /// Price packets (snapshots and ticks, not market-status signals or test messages) sent on every price connection
  /// since the start.
  std::size_t pricePacketsSent() const { return packetsSent_.load(); }
  /// The keys subscribed on the newest authenticated price connection.
  std::set<std::pair<FeedKey, StreamKind>> currentSubscriptions() const;

private:
  struct Connection;
  void onPriceMessage(const std::shared_ptr<Connection>& connection, const std::vector<std::uint8_t>& message);
  void onOrderMessage(const std::shared_ptr<Connection>& connection, const std::vector<std::uint8_t>& message);
  /// The digest of the token of a valid authentication packet of an open session.
  std::optional<std::string> authenticatedDigest(const std::vector<std::uint8_t>& message) const;
  void authenticate(Connection& connection, const std::optional<std::string>& digest);
  void closeConnectionsOf(const std::string& tokenDigest);
  void sendPackets(Connection& connection, const std::vector<std::pair<FeedKey, StreamKind>>& keys);
  void broadcastMarketStatus();
  std::vector<std::shared_ptr<Connection>> connections(bool orders) const;
  void run(std::chrono::milliseconds interval);

  Sandbox& sandbox_;
  FeedOptions options_;
  std::unique_ptr<PriceSimulator> prices_;
  mutable std::mutex mutex_;
  std::vector<std::shared_ptr<Connection>> open_;
  std::shared_ptr<Connection> newestPrice_;
  std::optional<MarketPhase> lastPhase_;
  std::atomic<bool> stalled_{false};
  std::atomic<std::size_t> rejected_{0};
  std::atomic<std::size_t> packetsTaken_{0};
  std::atomic<std::size_t> packetsSent_{0};
  std::mutex tickMutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  std::thread ticker_;
};

} // namespace sandbox::feed
