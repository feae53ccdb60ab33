// The HTTP layer under the API client: one connection pool and one I/O thread that runs every request.
#pragma once

#include <chrono>
#include <cstdint>
#include <expected>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace networking {

using HTTPHeaders = std::vector<std::pair<std::string, std::string>>;

/// The first value of a header, the name compared without regard to case.
std::optional<std::string> headerValue(const HTTPHeaders& headers, std::string_view name);

struct HTTPRequest {
  /// The verb as sent: "GET", "POST", "PUT", "DELETE", ...
  std::string method = "GET";
  /// An absolute http or https address.
  std::string url;
  /// Sent in this order. Nothing is added except what HTTP itself needs (Host, Content-Length, Accept).
  HTTPHeaders headers;
  std::vector<std::uint8_t> body;
  /// For the whole exchange; zero means none.
  std::chrono::milliseconds timeout{60'000};
};

struct HTTPResponse {
  int statusCode = 0;
  /// The final response's headers, as received.
  HTTPHeaders headers;
  std::vector<std::uint8_t> body;

  std::optional<std::string> header(std::string_view name) const { return headerValue(headers, name); }
};

struct TransportError {
  enum class Code {
    cancelled,
    timedOut,
    cannotFindHost,
    cannotConnect,
    connectionLost,
    /// Plain HTTP to an address that is not loopback.
    insecureConnectionRefused,
    /// The server's public key matches none of the pins.
    pinningFailed,
    /// TLS could not be set up or the certificate is not trusted.
    secureConnectionFailed,
    badURL,
    other,
  };
  Code code = Code::other;
  /// For logs and diagnostics; never holds header values or bodies.
  std::string message;
};

using HTTPResult = std::expected<HTTPResponse, TransportError>;
using HTTPCompletion = std::function<void(HTTPResult)>;

namespace detail {
struct TaskState;
struct TransportCore;
} // namespace detail

/// One request in flight.
class HTTPTask {
public:
  explicit HTTPTask(std::shared_ptr<detail::TaskState> state);

  /// Stops the request, from any thread. Unless its completion has already begun, the completion then runs
  /// once, on the I/O thread, with `TransportError::Code::cancelled`. Cancelling again does nothing.
  void cancel();
  std::uint64_t taskIdentifier() const;

private:
  std::shared_ptr<detail::TaskState> state_;
};

/// Where to connect instead of the address a host name resolves to. The request keeps its host name
/// (Host header, TLS server name and certificate checks).
struct HostRoute {
  /// An IP address or host name.
  std::string address;
  /// The port to use; absent keeps the URL's port.
  std::optional<std::uint16_t> port;
};

struct HTTPTransportConfiguration {
  /// Keyed by host name, compared without regard to case.
  std::map<std::string, HostRoute> hostMap;
  /// Public-key pins ("sha256//<base64>"); any one matching the server's key lets the request through.
  /// Empty: no pinning, the trusted certificates alone decide.
  std::vector<std::string> pinnedPublicKeys;
  /// A PEM file of the certificates to trust instead of the system's. Empty: the system's.
  std::string trustedCertificatesFile;
};

/// Runs requests on one I/O thread over one shared connection pool (connections are kept alive and reused).
/// Every request's completion is called exactly once, on that thread, unless the transport is destroyed first
/// (then pending requests complete with `cancelled` during destruction). HTTPS checks the server against the
/// system's trusted certificates; plain HTTP is refused unless the address connected to (after the host map)
/// is loopback. Redirects are not followed.
class HTTPTransport {
public:
  explicit HTTPTransport(HTTPTransportConfiguration configuration = {});
  /// Completes what is pending with `cancelled` and joins the I/O thread. When released inside one of its own
  /// completions, the rest completes on the I/O thread once that completion returns.
  ~HTTPTransport();
  HTTPTransport(const HTTPTransport&) = delete;
  HTTPTransport& operator=(const HTTPTransport&) = delete;

  /// Starts `request`; callable from any thread.
  std::shared_ptr<HTTPTask> send(HTTPRequest request, HTTPCompletion completion);

  std::thread::id ioThreadID() const;

private:
  std::shared_ptr<detail::TransportCore> core_;
};

} // namespace networking
