#include "platform/networking/APIClient.h"

#include "platform/networking/Logger.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <mutex>

namespace networking {

namespace {

/// What every client of the process shares.
struct ProcessState {
  std::mutex mutex;
  std::optional<APIClientConfig> config;
  std::shared_ptr<CertPinnable> certPinner;
  std::optional<UserMeta> userMeta;
  std::weak_ptr<ApiClientSessionDelegate> sessionDelegate;
};
ProcessState& state() {
  static ProcessState shared;
  return shared;
}

APIClientError clientError(const TransportError& error) {
  using Code = TransportError::Code;
  switch (error.code) {
  case Code::timedOut:
    return APIClientError::requestTimedOut();
  case Code::cannotFindHost:
  case Code::cannotConnect:
  case Code::connectionLost:
    return APIClientError::noInternetConnection();
  case Code::insecureConnectionRefused:
  case Code::pinningFailed:
  case Code::secureConnectionFailed:
    return APIClientError::securityBreached();
  case Code::cancelled:
  case Code::badURL:
  case Code::other:
    break;
  }
  return APIClientError::underlyingError(std::make_exception_ptr(std::runtime_error(error.message)));
}

/// The address for the log: scheme, host and path; the query and any copy of the session token are left out.
std::string loggableAddress(const std::string& url) {
  std::string text = url.substr(0, url.find('?'));
  if (auto session = APIClient::getUserMeta(); session && !session->accessToken.empty()) {
    for (std::size_t at = text.find(session->accessToken); at != std::string::npos;
         at = text.find(session->accessToken, at)) {
      text.replace(at, session->accessToken.size(), "<token>");
    }
  }
  return text;
}

class DataTask final : public URLSessionDataTask {
public:
  explicit DataTask(std::shared_ptr<HTTPTask> task) : task_(std::move(task)) {}
  void cancel() override { task_->cancel(); }
  std::uint64_t taskIdentifier() const override { return task_->taskIdentifier(); }

private:
  std::shared_ptr<HTTPTask> task_;
};

} // namespace

void detail::reportSessionExpired() {
  std::shared_ptr<ApiClientSessionDelegate> delegate = APIClient::sessionDelegate();
  Logger::print("The server rejected the session", LogType::info);
  if (delegate) {
    delegate->sessionDidExpire();
  }
}

APIClient::APIClient(std::shared_ptr<URLSession> urlSession, std::shared_ptr<NetworkingHelper> networkingHelper)
    : urlSession_(urlSession ? std::move(urlSession) : sharedURLSession()),
      networkingHelper_(networkingHelper ? std::move(networkingHelper) : std::make_shared<NetworkingHelper>()) {}

APIClientSetupResult APIClient::setup(APIClientConfig apiClientConfig, std::shared_ptr<CertPinnable> certPinner) {
  {
    std::lock_guard lock(state().mutex);
    state().config = apiClientConfig;
    state().certPinner = std::move(certPinner);
  }
  const std::int64_t userID = getUserMeta() ? getUserMeta()->userID : 0;
  APIClientSetupResult result{apiClientConfig, getUserAgentJson(apiClientConfig.appVersion, userID),
                              apiClientConfig.appVersion};
  return result;
}

std::optional<APIClientConfig> APIClient::apiClientConfig() {
  std::lock_guard lock(state().mutex);
  return state().config;
}

std::optional<APIClientEnvironment> APIClient::getEnvironment() {
  std::lock_guard lock(state().mutex);
  if (!state().config) {
    return std::nullopt;
  }
  return state().config->apiClientEnvironment;
}

std::optional<UserMeta> APIClient::setUserMeta(UserMeta userMeta) {
  std::lock_guard lock(state().mutex);
  return std::exchange(state().userMeta, std::move(userMeta));
}

std::optional<UserMeta> APIClient::invalidateSession() {
  std::lock_guard lock(state().mutex);
  return std::exchange(state().userMeta, std::nullopt);
}

std::optional<UserMeta> APIClient::getUserMeta() {
  std::lock_guard lock(state().mutex);
  return state().userMeta;
}

void APIClient::setSessionDelegate(std::weak_ptr<ApiClientSessionDelegate> delegate) {
  std::lock_guard lock(state().mutex);
  state().sessionDelegate = std::move(delegate);
}

std::shared_ptr<ApiClientSessionDelegate> APIClient::sessionDelegate() {
  std::lock_guard lock(state().mutex);
  return state().sessionDelegate.lock();
}

std::optional<std::string> APIClient::getAuthorizationHeader() {
  auto config = apiClientConfig();
  if (!config || config->getAuthorization().empty()) {
    return std::nullopt;
  }
  return config->getAuthorization();
}

std::string APIClient::getUserAgentJson(const std::string& appVersion, std::int64_t userID) const {
  auto config = apiClientConfig();
  nlohmann::json agent = {
      {"platform", config ? config->platform : std::string("ios")},
      {"appVersion", appVersion},
      {"deviceName", networkingHelper_->getDeviceName()},
      {"osVersion", networkingHelper_->getOperatingSystem()},
      {"deviceId", networkingHelper_->getUUID(std::nullopt, "")},
      {"userId", std::to_string(userID)},
  };
  return agent.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<URLRequest> APIClient::getURLRequest(const APIRequestable& request) const {
  auto built = makeURLRequest(request);
  if (!built) {
    return std::nullopt;
  }
  return std::move(*built);
}

std::shared_ptr<URLSessionDataTask> APIClient::send(const APIRequestable& request, APIResponseCompletion completion) {
  auto built = makeURLRequest(request);
  if (!built) {
    Logger::print(std::string("Request not sent: ") + built.error().what(), LogType::error);
    if (completion) {
      completion(std::unexpected(std::move(built.error())));
    }
    return nullptr;
  }
  HTTPRequest http;
  http.method = built->httpMethod;
  http.url = built->url;
  http.headers = std::move(built->headers);
  http.body = std::move(built->httpBody).takeVector();
  http.timeout = built->timeoutInterval;

  std::vector<std::string> pins;
  {
    std::lock_guard lock(state().mutex);
    if (state().certPinner) {
      if (auto url = foundation::URL::fromString(http.url); url && url->host()) {
        pins = state().certPinner->pinnedPublicKeys(*url->host());
      }
    }
  }

  std::string logLine = http.method + " " + loggableAddress(http.url);
  if (const std::string shown = request.loggableEndpoint(), sent = request.endpoint(); shown != sent) {
    logLine =
        http.method + " " + loggableAddress(http.url.substr(0, http.url.find('/', http.url.find("://") + 3))) + shown;
  }
  const auto started = std::chrono::steady_clock::now();
  auto task = urlSession_->send(
      std::move(http), pins,
      [completion = std::move(completion), logLine = std::move(logLine), started](HTTPResult result) {
        const auto elapsed =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
        if (!result) {
          if (result.error().code == TransportError::Code::cancelled) {
            return; // a cancelled request answers nobody
          }
          Logger::print(logLine + " failed: " + result.error().message, LogType::error);
          if (completion) {
            completion(std::unexpected(clientError(result.error())));
          }
          return;
        }
        if (Logger::isEnabled(LogType::debug)) {
          Logger::print(logLine + " -> " + std::to_string(result->statusCode) + " (" + std::to_string(elapsed.count()) +
                            " ms)",
                        LogType::debug);
        }
        if (completion) {
          completion(
              APIResponse{result->statusCode, std::move(result->headers), foundation::Data(std::move(result->body))});
        }
      });
  return std::make_shared<DataTask>(std::move(task));
}

std::shared_ptr<URLSessionDataTask> APIClient::fetchMedia(const APIRequestable& request,
                                                          std::function<void(MediaResult)> completion) {
  return send(request, [completion = std::move(completion)](APIResponseResult result) {
    if (completion) {
      completion(detail::mediaResult(std::move(result)));
    }
  });
}

void APIClient::resetForTesting() {
  std::lock_guard lock(state().mutex);
  state().config.reset();
  state().certPinner.reset();
  state().userMeta.reset();
  state().sessionDelegate.reset();
}

} // namespace networking
