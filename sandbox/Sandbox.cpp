#include "sandbox/Sandbox.h"

#include <nlohmann/json.hpp>

namespace sandbox {

Sandbox::Sandbox(Fixtures fixtures, ServerOptions options)
    : seed(std::move(fixtures)), serverOptions(options), httpServer(std::move(options)) {
  httpServer.route("GET", "/health", [](const Request&) {
    return Response::json(200, nlohmann::json{{"status", "ok"}}.dump());
  });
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
  return "http://" + (ipv6 ? "[" + host + "]" : host) + ":" + std::to_string(httpServer.port());
}

} // namespace sandbox
