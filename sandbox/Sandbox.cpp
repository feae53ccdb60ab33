#include "sandbox/Sandbox.h"

#include "sandbox/Envelope.h"
#include "sandbox/orders/OrderRoutes.h"
#include "sandbox/store/Schema.h"

#include <nlohmann/json.hpp>
#include <sodium.h>

#include <stdexcept>

namespace sandbox {

namespace {

ResolvedSecrets secretsFor(const SandboxSettings& settings, const Fixtures& fixtures) {
  if (sodium_init() < 0) {
    throw std::runtime_error("sandbox: libsodium cannot start");
  }
  auto secrets = resolveSecrets(settings, fixtures);
  if (!secrets) {
    throw std::runtime_error("sandbox: " + secrets.error());
  }
  return std::move(*secrets);
}

std::unique_ptr<store::Database> openStore(const SandboxSettings& settings, const Fixtures& fixtures) {
  std::optional<std::filesystem::path> file;
  if (settings.dataFolder) {
    file = *settings.dataFolder / "sandbox.sqlite3";
  }
  auto database = store::Database::open(file);
  if (!database) {
    throw std::runtime_error("sandbox: " + database.error());
  }
  store::prepareStore(**database, fixtures, settings.hashing);
  return std::move(*database);
}

/// The token of `Authorization: Bearer <token>`.
std::string bearerToken(const Request& request) {
  const std::string value = request.header("Authorization").value_or("");
  constexpr std::string_view prefix = "Bearer ";
  return value.starts_with(prefix) ? value.substr(prefix.size()) : std::string();
}

} // namespace

Sandbox::Sandbox(Fixtures fixtures, ServerOptions options, SandboxSettings settings)
    : seed_(std::move(fixtures)), serverOptions_(options), httpServer_(std::move(options)), settings_(std::move(settings)),
      secrets_(secretsFor(settings_, seed_)), signals_(std::make_unique<SignalSink>(secrets_.signalSecret)),
      database_(openStore(settings_, seed_)), sessions_(std::make_unique<SessionRegistry>(*database_, settings_.now)) {
  httpServer_.route("GET", "/health", [](const Request&) {
    return Response::json(200, nlohmann::json{{"status", "ok"}}.dump());
  });
  httpServer_.route("POST", signalsPath, [this](const Request& request) { return signals_->take(request); });
  accounts_ = std::make_unique<AccountsService>(*this);
  accounts_->install();
  passcodes_ = std::make_unique<PasscodeService>(*this);
  passcodes_->install();
  watchlists_ = std::make_unique<WatchlistService>(*this);
  watchlists_->install();
  profiles_ = std::make_unique<ProfileService>(*this);
  profiles_->install();
  media_ = std::make_unique<MediaService>(*this, seed_.folder / "media");
  media_->install();
  content_ = std::make_unique<ContentService>(*this, seed_.folder / "content");
  content_->install();
  // Sends every binary message straight back, for checking a WebSocket client end to end.
  httpServer_.webSocket(
      "/ws/echo", {.onOpen = {},
                   .onBinary = [](const std::shared_ptr<WebSocketConnection>& connection,
                                  std::vector<std::uint8_t> message) { connection->sendBinary(std::move(message)); },
                   .onClose = {}});
  priceSource_ = std::make_shared<FixturePriceSource>(seed_);
  orderMatcher_ = std::make_unique<OrderMatcher>(seed_, priceSource_);
  installOrderRoutes(*this, *orderMatcher_);
  feedServer_ = std::make_unique<feed::FeedServer>(*this);
}

Sandbox::~Sandbox() {
  httpServer_.stop();
}

void Sandbox::routeWithSession(std::string method, std::string path, Handler handler) {
  httpServer_.route(std::move(method), std::move(path), [this, handler = std::move(handler)](const Request& request) {
    if (!hasValidSession(request)) {
      return envelope(401, "401", "Session expired");
    }
    return handler(request);
  });
}

void Sandbox::routeForUser(std::string method, std::string path, UserHandler handler) {
  httpServer_.route(std::move(method), std::move(path), [this, handler = std::move(handler)](const Request& request) {
    const auto user = sessionUser(request);
    if (!user) {
      return envelope(401, "401", "Session expired");
    }
    if (request.pathParameters.contains("id") && request.pathParameter("id") != std::to_string(*user)) {
      return envelope(403, "403", "This account is not yours");
    }
    return handler(request, *user);
  });
}

bool Sandbox::hasValidSession(const Request& request) {
  return sessionUser(request).has_value();
}

std::optional<std::int64_t> Sandbox::sessionUser(const Request& request) {
  const auto user = sessions_->userFor(bearerToken(request));
  if (!user || request.header("X-User-Id") != std::to_string(*user)) {
    return std::nullopt;
  }
  return user;
}

AnalyticsCounts Sandbox::analyticsReceived() const {
  return signals_->counts();
}

std::uint16_t Sandbox::start() {
  return httpServer_.start();
}

void Sandbox::stop() {
  httpServer_.stop();
}

std::string Sandbox::baseURL() const {
  const std::string& host = serverOptions_.address;
  const bool ipv6 = host.find(':') != std::string::npos;
  return (serverOptions_.tls ? "https://" : "http://") + (ipv6 ? "[" + host + "]" : host) + ":" +
         std::to_string(httpServer_.port());
}

} // namespace sandbox
