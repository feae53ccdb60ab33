// The local back-end as a whole: seed data loaded, routes installed, served on loopback.
#pragma once

#include "sandbox/Fixtures.h"
#include "sandbox/Server.h"
#include "sandbox/orders/OrderMatcher.h"
#include "sandbox/orders/PriceSource.h"

#include <cstddef>
#include <memory>
#include <mutex>

namespace sandbox {

/// What the analytics sink has taken so far.
struct AnalyticsCounts {
  std::size_t batches = 0;
  std::size_t logs = 0;
};

class Sandbox {
public:
  /// Where the analytics framework posts its batches.
  static constexpr const char* signalsPath = "/signals";

  explicit Sandbox(Fixtures fixtures, ServerOptions options = {});
  /// Stops the server before the state its handlers use goes away.
  ~Sandbox();

  /// Starts serving; returns the bound port.
  std::uint16_t start();
  void stop();

  /// Routes an endpoint that needs a session: a request without the demo user's credentials
  /// (`Authorization: Bearer <token>` and `X-User-Id: <id>`) gets 401 and never reaches `handler`.
  void routeWithSession(std::string method, std::string path, Handler handler);
  bool hasValidSession(const Request& request) const;

  /// Batches accepted at `signalsPath` and the logs they held.
  AnalyticsCounts analyticsReceived() const;

  /// "http://<address>:<port>", or "https://..." when serving TLS.
  std::string baseURL() const;
  Server& server() { return httpServer; }
  const Fixtures& fixtures() const { return seed; }
  /// Last prices the order matcher fills at; moving one here runs the matcher.
  FixturePriceSource& prices() { return *priceSource; }
  /// The order book behind the order endpoints.
  OrderMatcher& orders() { return *orderMatcher; }

private:
  Fixtures seed;
  ServerOptions serverOptions;
  Server httpServer;
  mutable std::mutex analyticsMutex;
  AnalyticsCounts analytics;
  std::shared_ptr<FixturePriceSource> priceSource;
  std::unique_ptr<OrderMatcher> orderMatcher;
};

} // namespace sandbox
