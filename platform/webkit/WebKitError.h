// Why a navigation or a script evaluation failed.
#pragma once

#include "platform/networking/HTTPTransport.h"

#include <optional>
#include <string>

namespace webkit {

struct WebKitError {
  enum class Code {
    /// The navigation was stopped (`stopLoading`, or replaced by another one).
    cancelled,
    timedOut,
    cannotFindHost,
    cannotConnectToHost,
    networkConnectionLost,
    /// Plain HTTP to an address that is not loopback.
    insecureConnectionRefused,
    secureConnectionFailed,
    /// Not an absolute http or https address.
    badURL,
    /// The server answered with a status that is not a success (`statusCode`).
    badServerResponse,
    /// Scripts do not run in this web view.
    javaScriptNotSupported,
    other,
  };
  Code code = Code::other;
  std::string localizedDescription;
  /// The address the failed navigation asked for; empty for script evaluation.
  std::string failingURL;
  /// The HTTP status of a `badServerResponse`.
  std::optional<int> statusCode;

  static WebKitError fromTransport(const networking::TransportError& error, std::string failingURL);
  static WebKitError fromStatus(int statusCode, std::string failingURL);
  static WebKitError badURL(std::string failingURL);
  static WebKitError cancelled(std::string failingURL);
  static WebKitError javaScriptNotSupported();
};

} // namespace webkit
