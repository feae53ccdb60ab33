// The local back-end as a whole: seed data loaded, routes installed, served on loopback.
#pragma once

#include "sandbox/Fixtures.h"
#include "sandbox/Server.h"
#include "sandbox/Settings.h"
#include "sandbox/accounts/AccountsService.h"
#include "sandbox/accounts/SessionRegistry.h"
#include "sandbox/analytics/SignalSink.h"
#include "sandbox/content/ContentService.h"
#include "sandbox/feed/FeedServer.h"
#include "sandbox/media/MediaService.h"
#include "sandbox/orders/OrderMatcher.h"
#include "sandbox/orders/PriceSource.h"
#include "sandbox/passcode/PasscodeService.h"
#include "sandbox/profile/ProfileService.h"
#include "sandbox/store/Database.h"
#include "sandbox/watchlists/WatchlistService.h"

#include <cstddef>
#include <memory>
#include <mutex>

namespace sandbox {

class Sandbox {
public:
  /// Where the analytics framework posts its batches.
  static constexpr const char* signalsPath = "/signals";

  /// Throws `std::runtime_error` when the data folder's settings or store cannot be opened.
  explicit Sandbox(Fixtures fixtures, ServerOptions options = {}, SandboxSettings settings = {});
  /// Stops the server before the state its handlers use goes away.
  ~Sandbox();

  /// Starts serving; returns the bound port.
  std::uint16_t start();
  void stop();

  /// A handler of a signed-in user's request, given that user's id.
  using UserHandler = std::function<Response(const Request&, std::int64_t userID)>;

  /// Routes an endpoint that needs a session: a request without the credentials of an open session
  /// (`Authorization: Bearer <token>` and `X-User-Id: <its user's id>`) gets 401 and never reaches `handler`.
  void routeWithSession(std::string method, std::string path, Handler handler);
  /// The same, and a path whose `{id}` is not the signed-in user's id gets 403.
  void routeForUser(std::string method, std::string path, UserHandler handler);
  bool hasValidSession(const Request& request);
  /// The user of the request's session, when it has an open one.
  std::optional<std::int64_t> sessionUser(const Request& request);

  /// Batches accepted at `signalsPath` (signed with the settings' signal secret) and the logs they held.
  AnalyticsCounts analyticsReceived() const;

  /// Every session of every host and feed.
  SessionRegistry& sessions() { return *sessions_; }
  /// The state kept across restarts (in the data folder, or in memory).
  store::Database& database() { return *database_; }
  const SandboxSettings& settings() const { return settings_; }
  /// The secrets in use: the signal key, the OAuth client secret and this run's one-time password.
  const ResolvedSecrets& secrets() const { return secrets_; }

  /// "http://<address>:<port>", or "https://..." when serving TLS.
  std::string baseURL() const;
  Server& server() { return httpServer_; }
  const Fixtures& fixtures() const { return seed_; }
  /// Last prices the order matcher fills at; moving one here runs the matcher.
  FixturePriceSource& prices() { return *priceSource_; }
  /// The order book behind the order endpoints.
  OrderMatcher& orders() { return *orderMatcher_; }
  /// The price broadcast and order-update WebSockets with their price simulator.
  feed::FeedServer& feeds() { return *feedServer_; }

private:
  Fixtures seed_;
  ServerOptions serverOptions_;
  Server httpServer_;
  SandboxSettings settings_;
  ResolvedSecrets secrets_;
  std::unique_ptr<SignalSink> signals_;
  std::unique_ptr<store::Database> database_;
  std::unique_ptr<SessionRegistry> sessions_;
  std::unique_ptr<AccountsService> accounts_;
  std::unique_ptr<PasscodeService> passcodes_;
  std::unique_ptr<WatchlistService> watchlists_;
  std::unique_ptr<ProfileService> profiles_;
  std::unique_ptr<MediaService> media_;
  std::unique_ptr<ContentService> content_;
  std::shared_ptr<FixturePriceSource> priceSource_;
  std::unique_ptr<OrderMatcher> orderMatcher_;
  std::unique_ptr<feed::FeedServer> feedServer_;
};

} // namespace sandbox
