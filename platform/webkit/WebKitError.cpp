#include "platform/webkit/WebKitError.h"

#include <utility>

namespace webkit {

namespace {

WebKitError::Code codeFor(networking::TransportError::Code code) {
  using T = networking::TransportError::Code;
  using C = WebKitError::Code;
  switch (code) {
  case T::cancelled:
    return C::cancelled;
  case T::timedOut:
    return C::timedOut;
  case T::cannotFindHost:
    return C::cannotFindHost;
  case T::cannotConnect:
    return C::cannotConnectToHost;
  case T::connectionLost:
    return C::networkConnectionLost;
  case T::insecureConnectionRefused:
    return C::insecureConnectionRefused;
  case T::pinningFailed:
  case T::secureConnectionFailed:
    return C::secureConnectionFailed;
  case T::badURL:
    return C::badURL;
  case T::other:
    return C::other;
  }
  return C::other;
}

std::string describe(WebKitError::Code code) {
  using C = WebKitError::Code;
  switch (code) {
  case C::cancelled:
    return "cancelled";
  case C::timedOut:
    return "The request timed out.";
  case C::cannotFindHost:
    return "A server with the specified hostname could not be found.";
  case C::cannotConnectToHost:
    return "Could not connect to the server.";
  case C::networkConnectionLost:
    return "The network connection was lost.";
  case C::insecureConnectionRefused:
    return "The resource could not be loaded because the connection is not secure.";
  case C::secureConnectionFailed:
    return "A secure connection to the server could not be made.";
  case C::badURL:
    return "unsupported URL";
  case C::badServerResponse:
    return "The server did not return the page.";
  case C::javaScriptNotSupported:
    return "not supported";
  case C::other:
    return "The page could not be loaded.";
  }
  return "The page could not be loaded.";
}

WebKitError make(WebKitError::Code code, std::string failingURL) {
  return WebKitError{code, describe(code), std::move(failingURL), std::nullopt};
}

} // namespace

WebKitError WebKitError::fromTransport(const networking::TransportError& error, std::string failingURL) {
  return make(codeFor(error.code), std::move(failingURL));
}

WebKitError WebKitError::fromStatus(int statusCode, std::string failingURL) {
  WebKitError error = make(Code::badServerResponse, std::move(failingURL));
  error.localizedDescription = "The server answered with status " + std::to_string(statusCode) + ".";
  error.statusCode = statusCode;
  return error;
}

WebKitError WebKitError::badURL(std::string failingURL) {
  return make(Code::badURL, std::move(failingURL));
}

WebKitError WebKitError::cancelled(std::string failingURL) {
  return make(Code::cancelled, std::move(failingURL));
}

WebKitError WebKitError::javaScriptNotSupported() {
  return make(Code::javaScriptNotSupported, {});
}

} // namespace webkit
