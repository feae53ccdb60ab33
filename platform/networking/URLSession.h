// The process's connection pools: HTTP transports keyed by the pins they enforce, sharing one host map.
#pragma once

#include "platform/networking/HTTPTransport.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace networking {

struct URLSessionConfiguration {
  /// Host name to address: lets the production names reach the sandbox on loopback.
  std::map<std::string, HostRoute> hostMap;
};

class URLSession {
public:
  explicit URLSession(URLSessionConfiguration configuration = {});
  ~URLSession();
  URLSession(const URLSession&) = delete;
  URLSession& operator=(const URLSession&) = delete;

  /// The process-wide session, made on first use with the shared configuration.
  static std::shared_ptr<URLSession> shared();
  /// The configuration of the shared session; only takes effect before its first use (returns false after).
  static bool setSharedConfiguration(URLSessionConfiguration configuration);

  /// Sends over the transport that enforces exactly `pinnedPublicKeys` (empty: no pinning).
  std::shared_ptr<HTTPTask> send(HTTPRequest request, const std::vector<std::string>& pinnedPublicKeys,
                                 HTTPCompletion completion);

  const URLSessionConfiguration& configuration() const { return configuration_; }

private:
  HTTPTransport& transport(const std::vector<std::string>& pinnedPublicKeys);

  URLSessionConfiguration configuration_;
  std::mutex mutex_;
  std::map<std::vector<std::string>, std::unique_ptr<HTTPTransport>> transports_;
};

} // namespace networking
