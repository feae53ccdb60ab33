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

  /// "http://<address>:<port>".
  std::string baseURL() const;
  Server& server() { return httpServer; }
  const Fixtures& fixtures() const { return seed; }

private:
  Fixtures seed;
  ServerOptions serverOptions;
  Server httpServer;
};

} // namespace sandbox
