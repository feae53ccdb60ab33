// The local back-end as a whole: seed data loaded, routes installed, served on loopback.
#pragma once

#include "sandbox/Fixtures.h"
#include "sandbox/Server.h"

namespace sandbox {

class Sandbox {
public:
  explicit Sandbox(Fixtures fixtures, ServerOptions options = {});

  /// Starts serving; returns the bound port.
  std::uint16_t start();
  void stop();

  /// Routes an endpoint that needs a session: a request without the demo user's credentials
  /// (`Authorization: Bearer <token>` and `X-User-Id: <id>`) gets 401 and never reaches `handler`.
  void routeWithSession(std::string method, std::string path, Handler handler);
  bool hasValidSession(const Request& request) const;

  /// "http://<address>:<port>", or "https://..." when serving TLS.
  std::string baseURL() const;
  Server& server() { return httpServer; }
  const Fixtures& fixtures() const { return seed; }

private:
  Fixtures seed;
  ServerOptions serverOptions;
  Server httpServer;
};

} // namespace sandbox
