// The simulator's web server: one page over HTTP and the page's WebSocket, on 127.0.0.1 only. Both need the
// random token of the URL (another local user must not drive the app), and the WebSocket's Origin must be the
// page's own (no other web page can open it from the user's browser).
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace simulator {

namespace detail {
struct ServerCore;
}

/// What a page sent, in arrival order.
struct Incoming {
  enum class Kind { opened, text, closed };
  std::uint64_t client = 0;
  Kind kind = Kind::text;
  std::string text;
};

class HostServer {
public:
  /// `page` is the HTML served at "/"; an empty `token` draws a random one (128 bits).
  explicit HostServer(std::string page, std::string token = {});
  ~HostServer();
  HostServer(const HostServer&) = delete;
  HostServer& operator=(const HostServer&) = delete;

  /// Listens on 127.0.0.1:`port` (0: a free port) and serves on a thread of its own; returns the port.
  std::uint16_t start(std::uint16_t port = 0);
  void stop();
  std::uint16_t port() const;
  const std::string& token() const;
  /// The page's address with the token: http://127.0.0.1:<port>/?token=<token>.
  std::string url() const;

  /// What pages sent since the last call (any thread).
  std::vector<Incoming> takeIncoming();
  /// Called on the server's thread whenever something arrives (the main loop wakes up).
  void setWakeUp(std::function<void()> wakeUp);

  /// To every open page (any thread).
  void sendText(std::string text);
  void sendBinary(std::vector<std::uint8_t> bytes);
  std::size_t openClients() const;
  /// Waits (up to `timeout`) until everything sent so far has been written to the pages; false on timeout.
  bool flush(std::chrono::milliseconds timeout);

private:
  std::shared_ptr<detail::ServerCore> core_;
};

/// The Origin check: a page may connect only from its own origin, "http://" followed by the Host it asked for.
bool isSameOrigin(const std::string& origin, const std::string& host);

} // namespace simulator
