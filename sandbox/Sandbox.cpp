#include "sandbox/Sandbox.h"

#include "sandbox/Envelope.h"
#include "sandbox/orders/OrderRoutes.h"

#include <nlohmann/json.hpp>

namespace sandbox {

Sandbox::Sandbox(Fixtures fixtures, ServerOptions options)
    : seed(std::move(fixtures)), serverOptions(options), httpServer(std::move(options)) {
  httpServer.route("GET", "/health", [](const Request&) {
    return Response::json(200, nlohmann::json{{"status", "ok"}}.dump());
  });
  // The analytics framework's batches: {"clientId", "buildType", "logs": [...]} from the client named in
  // X-Signal-Client.
  httpServer.route("POST", signalsPath, [this](const Request& request) {
    auto batch = nlohmann::json::parse(request.body, nullptr, false);
    if (batch.is_discarded() || !batch.is_object() || !batch.contains("logs") || !batch["logs"].is_array() ||
        !batch.contains("clientId") || !batch["clientId"].is_string()) {
      return envelope(400, "400", "The batch is not a signal batch");
    }
    if (request.header("X-Signal-Client") != batch["clientId"].get<std::string>()) {
      return envelope(400, "400", "X-Signal-Client does not name the batch's client");
    }
    const std::size_t logs = batch["logs"].size();
    {
      std::lock_guard lock(analyticsMutex);
      analytics.batches += 1;
      analytics.logs += logs;
    }
    return success(nlohmann::json{{"accepted", logs}}.dump());
  });
  // Sends every binary message straight back, for checking a WebSocket client end to end.
  httpServer.webSocket(
      "/ws/echo", {.onOpen = {},
                   .onBinary = [](const std::shared_ptr<WebSocketConnection>& connection,
                                  std::vector<std::uint8_t> message) { connection->sendBinary(std::move(message)); },
                   .onClose = {}});
  priceSource = std::make_shared<FixturePriceSource>(seed);
  orderMatcher = std::make_unique<OrderMatcher>(seed, priceSource);
  installOrderRoutes(*this, *orderMatcher);
}

Sandbox::~Sandbox() {
  httpServer.stop();
}

void Sandbox::routeWithSession(std::string method, std::string path, Handler handler) {
  httpServer.route(std::move(method), std::move(path), [this, handler = std::move(handler)](const Request& request) {
    if (!hasValidSession(request)) {
      return envelope(401, "401", "Session expired");
    }
    return handler(request);
  });
}

bool Sandbox::hasValidSession(const Request& request) const {
  return request.header("Authorization") == "Bearer " + seed.demoUser.accessToken &&
         request.header("X-User-Id") == std::to_string(seed.demoUser.userID);
}

AnalyticsCounts Sandbox::analyticsReceived() const {
  std::lock_guard lock(analyticsMutex);
  return analytics;
}

std::uint16_t Sandbox::start() {
  return httpServer.start();
}

void Sandbox::stop() {
  httpServer.stop();
}

std::string Sandbox::baseURL() const {
  const std::string& host = serverOptions.address;
  const bool ipv6 = host.find(':') != std::string::npos;
  return (serverOptions.tls ? "https://" : "http://") + (ipv6 ? "[" + host + "]" : host) + ":" +
         std::to_string(httpServer.port());
}

} // namespace sandbox
