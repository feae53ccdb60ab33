#include "platform/networking/URLSession.h"

namespace networking {

namespace {
struct SharedSession {
  std::mutex mutex;
  URLSessionConfiguration configuration;
  std::shared_ptr<URLSession> session;
};
SharedSession& sharedState() {
  static SharedSession state;
  return state;
}
} // namespace

URLSession::URLSession(URLSessionConfiguration configuration) : configuration_(std::move(configuration)) {}

URLSession::~URLSession() = default;

std::shared_ptr<URLSession> URLSession::shared() {
  auto& state = sharedState();
  std::lock_guard lock(state.mutex);
  if (!state.session) {
    state.session = std::make_shared<URLSession>(state.configuration);
  }
  return state.session;
}

bool URLSession::setSharedConfiguration(URLSessionConfiguration configuration) {
  auto& state = sharedState();
  std::lock_guard lock(state.mutex);
  if (state.session) {
    return false;
  }
  state.configuration = std::move(configuration);
  return true;
}

HTTPTransport& URLSession::transport(const std::vector<std::string>& pinnedPublicKeys) {
  std::lock_guard lock(mutex_);
  auto& slot = transports_[pinnedPublicKeys];
  if (!slot) {
    HTTPTransportConfiguration configuration;
    configuration.hostMap = configuration_.hostMap;
    configuration.pinnedPublicKeys = pinnedPublicKeys;
    slot = std::make_unique<HTTPTransport>(std::move(configuration));
  }
  return *slot;
}

std::shared_ptr<HTTPTask> URLSession::send(HTTPRequest request, const std::vector<std::string>& pinnedPublicKeys,
                                           HTTPCompletion completion) {
  return transport(pinnedPublicKeys).send(std::move(request), std::move(completion));
}

} // namespace networking
