// The API client: builds each router's request, sends it with the session's credentials over the shared URL
// session, and decodes the reply. Configuration, credentials and the session delegate are process-wide: set
// through any client, they apply to every client.
#pragma once

#include "platform/networking/APIClientConfig.h"
#include "platform/networking/APIClientExecutable.h"
#include "platform/networking/CertPinnable.h"
#include "platform/networking/NetworkingHelper.h"
#include "platform/networking/URLRequest.h"
#include "platform/networking/URLSession.h"
#include "platform/networking/UserMeta.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace networking {

struct APIClientSetupResult {
  APIClientConfig config;
  std::string userAgentJson;
  std::string appVersion;
};

class APIClient : public APIClientExecutable, public APIClientMediaFetchable {
public:
  explicit APIClient(std::shared_ptr<URLSession> urlSession = sharedURLSession(),
                     std::shared_ptr<NetworkingHelper> networkingHelper = std::make_shared<NetworkingHelper>());

  static std::shared_ptr<URLSession> sharedURLSession() { return URLSession::shared(); }

  /// Installs the configuration and the pinning policy for every client of the process.
  APIClientSetupResult setup(APIClientConfig apiClientConfig, std::shared_ptr<CertPinnable> certPinner);
  static std::optional<APIClientConfig> apiClientConfig();
  /// The installed configuration's environment; nothing before `setup`.
  static std::optional<APIClientEnvironment> getEnvironment();

  /// Makes `userMeta` the session of every client; returns the previous one.
  std::optional<UserMeta> setUserMeta(UserMeta userMeta);
  /// Drops the session of every client; returns the one dropped.
  std::optional<UserMeta> invalidateSession();
  static std::optional<UserMeta> getUserMeta();

  /// Held weakly: the client never keeps the delegate alive.
  static void setSessionDelegate(std::weak_ptr<ApiClientSessionDelegate> delegate);
  static std::shared_ptr<ApiClientSessionDelegate> sessionDelegate();

  /// The configured authorisation header text of the environment; nothing before `setup` or when it is empty.
  static std::optional<std::string> getAuthorizationHeader();
  /// {"platform", "appVersion", "deviceName", "osVersion", "deviceId", "userId"} as compact JSON.
  std::string getUserAgentJson(const std::string& appVersion, std::int64_t userID) const;
  /// The request that would be sent for `request`; nothing when it cannot be built.
  std::optional<URLRequest> getURLRequest(const APIRequestable& request) const;

  std::shared_ptr<URLSessionDataTask> send(const APIRequestable& request, APIResponseCompletion completion) override;
  std::shared_ptr<URLSessionDataTask> fetchMedia(const APIRequestable& request,
                                                 std::function<void(MediaResult)> completion) override;

  /// Test hook: forgets the configuration, pinner, session and delegate.
  static void resetForTesting();

private:
  std::shared_ptr<URLSession> urlSession_;
  std::shared_ptr<NetworkingHelper> networkingHelper_;
};

} // namespace networking
