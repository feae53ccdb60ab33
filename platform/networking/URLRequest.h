// A request as it goes on the wire, built from a router.
#pragma once

#include "platform/networking/APIClientError.h"
#include "platform/networking/APIRequestable.h"

#include <chrono>
#include <cstdint>
#include <expected>
#include <string>
#include <utility>
#include <vector>

namespace networking {

struct URLRequest {
  std::string url;
  std::string httpMethod = "GET";
  /// In the order they are sent.
  std::vector<std::pair<std::string, std::string>> headers;
  foundation::Data httpBody;
  std::chrono::milliseconds timeoutInterval{60'000};
  NetworkServiceType networkServiceType = NetworkServiceType::defaultType;

  /// The first value of a header, the name compared without regard to case.
  std::optional<std::string> value(std::string_view headerName) const;
};

/// Builds the request the client sends for `request`, with the process's configuration and credentials:
/// `<scheme>://<customHost, or the environment's host><endpoint>?<query>` (or the custom URL), the router's
/// headers, the body and its Content-Type, then `Authorization: Bearer <token>` and `X-User-Id: <id>` when a
/// session exists (for a custom URL only when it asks for the session token).
std::expected<URLRequest, APIClientError> makeURLRequest(const APIRequestable& request);

} // namespace networking
