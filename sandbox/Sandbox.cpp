#include "sandbox/Sandbox.h"

#include <nlohmann/json.hpp>

namespace sandbox {

Sandbox::Sandbox(Fixtures fixtures, ServerOptions options)
    : seed(std::move(fixtures)), serverOptions(options), httpServer(std::move(options)) {
  httpServer.route("GET", "/health", [](const Request&) {
    return Response::json(200, nlohmann::json{{"status", "ok"}}.dump());
  });
  // Sends every binary message straight back, for checking a WebSocket client end to end.
  httpServer.webSocket(
      "/ws/echo", {.onOpen = {},
                   .onBinary = [](const std::shared_ptr<WebSocketConnection>& connection,
                                  std::vector<std::uint8_t> message) { connection->sendBinary(std::move(message)); },
                   .onClose = {}});
}

void Sandbox::routeWithSession(std::string method, std::string path, Handler handler) {
  httpServer.route(std::move(method), std::move(path), [this, handler = std::move(handler)](const Request& request) {
    if (!hasValidSession(request)) {
      return Response::json(401, nlohmann::json{{"error", "session invalid"}}.dump());
    }
    return handler(request);
  });
}

bool Sandbox::hasValidSession(const Request& request) const {
  return request.header("Authorization") == "Bearer " + seed.demoUser.accessToken &&
         request.header("X-User-Id") == std::to_string(seed.demoUser.userID);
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
