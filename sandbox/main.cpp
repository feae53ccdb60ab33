// duduv-sandbox: the local back-end as a program. Serves on loopback until interrupted.
#include "sandbox/AccessLog.h"
#include "sandbox/Sandbox.h"
#include "sandbox/feed/FeedServer.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace {

void usage() {
  std::fprintf(stderr,
               "usage: duduv-sandbox [--port N] [--address A] [--fixtures DIR] [--data DIR]\n"
               "                     [--tls-cert FILE --tls-key FILE] [--market clock|pre-open|open|closed]\n"
               "  --port 0 (the default) picks a free port and prints it\n"
               "  --data keeps users, sessions, passcodes and watchlists in DIR across restarts (default: in memory)\n"
               "  --market holds the market in one phase; the default follows the clock in Indian time\n"
               "  --tls-cert/--tls-key serve HTTPS and wss:// with that PEM certificate chain and key\n");
}

} // namespace

int main(int argc, char** argv) {
  sandbox::ServerOptions options;
  std::filesystem::path fixturesFolder = sandbox::defaultFixturesFolder();
  std::filesystem::path certificateFile;
  std::filesystem::path keyFile;
  std::optional<sandbox::feed::MarketPhase> marketPhase;
  sandbox::SandboxSettings settings;
  settings.hashing = sandbox::PasswordHashLimits::interactive();
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--port" && hasValue) {
      char* end = nullptr;
      const unsigned long port = std::strtoul(argv[++i], &end, 10);
      if (*end != '\0' || port > 65535) {
        usage();
        return 2;
      }
      options.port = static_cast<std::uint16_t>(port);
    } else if (arg == "--address" && hasValue) {
      options.address = argv[++i];
    } else if (arg == "--fixtures" && hasValue) {
      fixturesFolder = argv[++i];
    } else if (arg == "--data" && hasValue) {
      settings.dataFolder = argv[++i];
    } else if (arg == "--tls-cert" && hasValue) {
      certificateFile = argv[++i];
    } else if (arg == "--tls-key" && hasValue) {
      keyFile = argv[++i];
    } else if (arg == "--market" && hasValue) {
      const std::string phase = argv[++i];
      if (phase == "pre-open") {
        marketPhase = sandbox::feed::MarketPhase::preOpen;
      } else if (phase == "open") {
        marketPhase = sandbox::feed::MarketPhase::open;
      } else if (phase == "closed") {
        marketPhase = sandbox::feed::MarketPhase::closed;
      } else if (phase != "clock") {
        usage();
        return 2;
      }
    } else {
      usage();
      return 2;
    }
  }

  if (certificateFile.empty() != keyFile.empty()) {
    usage();
    return 2;
  }
  if (!certificateFile.empty()) {
    auto identity = sandbox::loadTLSIdentity(certificateFile, keyFile);
    if (!identity) {
      std::fprintf(stderr, "duduv-sandbox: %s\n", identity.error().c_str());
      return 1;
    }
    options.tls = std::move(*identity);
  }

  auto fixtures = sandbox::loadFixtures(fixturesFolder);
  if (!fixtures) {
    std::fprintf(stderr, "duduv-sandbox: %s\n", fixtures.error().c_str());
    return 1;
  }

  // Block the stop signals before any thread starts, then wait for one here.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  // One line per request: method and path only (queries, headers and bodies may hold credentials), secrets in
  // paths masked.
  options.onRequest = [](const sandbox::Request& request) {
    std::printf("%s\n", sandbox::accessLogLine(request).c_str());
    std::fflush(stdout);
  };
  options.onDrain = [](std::size_t inFlight) {
    std::printf("duduv-sandbox stopping: waiting for %zu replies\n", inFlight);
    std::fflush(stdout);
  };
  if (settings.dataFolder) {
    std::error_code error;
    std::filesystem::create_directories(*settings.dataFolder, error);
    if (error) {
      std::fprintf(stderr, "duduv-sandbox: cannot create %s: %s\n", settings.dataFolder->c_str(),
                   error.message().c_str());
      return 1;
    }
  }
  const sandbox::DemoUser demoUser = fixtures->demoUser;
  std::optional<sandbox::Sandbox> server;
  try {
    server.emplace(std::move(*fixtures), options, settings);
    server->start();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "duduv-sandbox: %s\n", error.what());
    return 1;
  }
  if (marketPhase) {
    server->feeds().setMarketPhase(marketPhase);
  }
  // Prices move twice a second while the market is open.
  server->feeds().startTicking(std::chrono::milliseconds(500));
  std::printf("duduv-sandbox listening on %s\n", server->baseURL().c_str());
  // It is a sandbox: the demo user's sign-in and this run's one-time password are printed (never a token).
  std::printf("duduv-sandbox demo user: %s, password: %s, OTP: %s\n", demoUser.username.c_str(),
              demoUser.password.c_str(), server->secrets().otp.c_str());
  std::fflush(stdout);

  int received = 0;
  sigwait(&stopSignals, &received);
  server->stop();
  std::printf("duduv-sandbox stopped\n");
  return 0;
}
