// The sandbox's HTTP and WebSocket server: routes by method and path, keeps a log of every request,
// and runs on one I/O thread of its own. Tests start it in-process on an ephemeral loopback port.
#pragma once

#include "sandbox/TLS.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sandbox {

namespace detail {
struct ServerCore;
} // namespace detail

using Headers = std::vector<std::pair<std::string, std::string>>;

/// The first value of a header, the name compared without regard to case.
std::optional<std::string> headerValue(const Headers& headers, std::string_view name);

struct Request {
  std::string method;
  /// As sent on the request line: path and query.
  std::string target;
  std::string path;
  /// The part after '?', without it.
  std::string query;
  Headers headers;
  std::string body;
  /// Requests that arrived on one connection share this number.
  std::uint64_t connectionId = 0;
  /// The segments a route's `{name}` placeholders matched, percent-decoded, by name.
  std::map<std::string, std::string> pathParameters;

  std::optional<std::string> header(std::string_view name) const { return headerValue(headers, name); }
  /// The segment matched by `{name}`; empty when the route has no such placeholder.
  std::string pathParameter(const std::string& name) const;
};

struct Response {
  int status = 200;
  Headers headers;
  std::string body;

  /// A reply with `Content-Type: application/json`.
  static Response json(int status, std::string jsonText);
  /// 404 with `{"error": "not found"}`, as for a path no route knows.
  static Response notFound();
};

/// Sends the reply to one request. Callable from any thread, later than the handler's return; the first call
/// wins and later ones do nothing. A reply after the server stopped or the client left goes nowhere.
using Responder = std::function<void(Response)>;
/// Runs on the server's I/O thread and must not block; a reply that has to wait belongs in an `AsyncHandler`.
using Handler = std::function<Response(const Request&)>;
using AsyncHandler = std::function<void(const Request&, Responder)>;

/// The server's side of one WebSocket connection. Usable from any thread; does nothing once the connection
/// or the server has ended.
class WebSocketConnection {
public:
  virtual ~WebSocketConnection() = default;
  /// Queues one binary message; messages leave in the order queued.
  virtual void sendBinary(std::vector<std::uint8_t> message) = 0;
  /// Sends a normal close after the queued messages.
  virtual void close() = 0;
  /// Ends the connection at once, without a close handshake (a lost connection, for tests).
  virtual void drop() = 0;
  virtual const Request& upgradeRequest() const = 0;
};

/// Callbacks of a WebSocket path, each on the server's I/O thread. `onClose` comes once per connection,
/// whichever side ended it. Text messages are not part of the feeds and are dropped.
struct WebSocketHandlers {
  std::function<void(const std::shared_ptr<WebSocketConnection>&)> onOpen;
  std::function<void(const std::shared_ptr<WebSocketConnection>&, std::vector<std::uint8_t>)> onBinary;
  std::function<void(const std::shared_ptr<WebSocketConnection>&)> onClose;
};

struct ServerOptions {
  std::string address = "127.0.0.1";
  /// 0 picks a free port.
  std::uint16_t port = 0;
  /// Called on the I/O thread as each request arrives (an access log); must not block.
  std::function<void(const Request&)> onRequest;
  /// Serve HTTPS and wss:// with this certificate instead of plain HTTP and ws://. The TLS listener takes the
  /// port; it relays each connection to a plain listener on an ephemeral port of the same address.
  std::optional<TLSIdentity> tls;
  /// How long `stop` waits for replies still in flight (requests taken whose reply has not been written).
  std::chrono::milliseconds drainTimeout{2000};
  /// Called once when `stop` starts waiting for replies in flight, with how many there are (a log line).
  std::function<void(std::size_t inFlight)> onDrain;
};

class Server {
public:
  explicit Server(ServerOptions options = {});
  /// Stops the server.
  ~Server();
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

  /// Routes may be added before or after `start`; a later route for the same method and path replaces the
  /// earlier one. A path that no route knows gets 404; a known path with another method gets 405.
  /// A segment written `{name}` matches any one non-empty segment (see `Request::pathParameter`); a route
  /// without placeholders wins over one with them.
  void route(std::string method, std::string path, Handler handler);
  void routeAsync(std::string method, std::string path, AsyncHandler handler);
  /// Upgrades requests for `path` to WebSocket connections.
  void webSocket(std::string path, WebSocketHandlers handlers);

  /// Binds, listens and starts the I/O thread; returns the bound port. Throws `std::runtime_error` when the
  /// address cannot be bound.
  std::uint16_t start();
  /// Stops taking connections, waits up to `ServerOptions::drainTimeout` for the replies still in flight to be
  /// written, then closes every connection and joins the I/O thread. Idempotent.
  void stop();
  std::uint16_t port() const;

  /// Every HTTP request received so far (WebSocket upgrades included), oldest first.
  std::vector<Request> requestLog() const;
  /// Waits until the log holds at least `count` requests; false when `timeout` passes first.
  bool waitForRequests(std::size_t count, std::chrono::milliseconds timeout) const;
  void clearRequestLog();

private:
  /// Closes the listeners and waits, within the bound, until no reply is in flight.
  void drain();

  std::shared_ptr<detail::ServerCore> core_;
};

} // namespace sandbox
