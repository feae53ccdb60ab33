// The WebSocket client behind the live feeds: wss:// (or ws:// to loopback), binary messages, one thread per socket.
#pragma once

#include "platform/networking/HTTPTransport.h"
#include "platform/networking/sockets/SocketManageable.h"

#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace networking {

struct URLRequest;

/// How sockets reach and trust their servers; the same settings as the HTTP transport's.
struct SocketManagerConfiguration {
  /// Keyed by host name, compared without regard to case. The connection keeps the URL's host name for the
  /// Host header, the TLS server name and the certificate check.
  std::map<std::string, HostRoute> hostMap;
  /// Public-key pins ("sha256//<base64>" of the server's SubjectPublicKeyInfo); any one matching lets the
  /// connection through. Empty: no pinning, the trusted certificates alone decide.
  std::vector<std::string> pinnedPublicKeys;
  /// A PEM file of the certificates to trust instead of the system's. Empty: the system's.
  std::string trustedCertificatesFile;
};

namespace detail {
struct SocketCore;
} // namespace detail

/// One WebSocket connection at a time to the request's URL; `connect()` again after an end opens a new one.
/// The request's headers go with the upgrade; its time-out bounds each opening; method and body are not used.
///
/// - `connect()` opens within the request's time-out; then `socketConnectionEstablished()`. A failed opening
///   ends with one `socketDisconnected(error:)`; so does every open connection, whichever side ends it.
/// - Each message arrives whole in one `socketDataReceived(data:)`, in the order sent.
/// - `disconnect()` sends what was already written, closes, and reports `closedByClient` at once; nothing
///   from that connection follows.
/// - `write` while not open and `connect()` while open or opening report `errorReceived(error:)` and change
///   nothing.
/// - wss:// checks the server's certificate and host name against the trusted certificates, then the pins.
///   Plain ws:// is refused unless the address connected to (after the host map) is loopback.
///
/// Delegate callbacks run on the socket's own thread, one at a time, never after the destructor returns.
class NativeSocketManager final : public SocketManageable {
public:
  /// With the process-wide configuration (`setDefaultConfiguration`).
  explicit NativeSocketManager(const URLRequest& urlRequest);
  NativeSocketManager(const URLRequest& urlRequest, SocketManagerConfiguration configuration);
  /// Drops the connection without a report and joins the socket's thread (from inside one of its own
  /// callbacks, the thread ends once that callback returns).
  ~NativeSocketManager() override;
  NativeSocketManager(const NativeSocketManager&) = delete;
  NativeSocketManager& operator=(const NativeSocketManager&) = delete;

  std::shared_ptr<SocketManagerDelegate> delegate() const override;
  void setDelegate(std::weak_ptr<SocketManagerDelegate> delegate) override;
  void write(foundation::Data data) override;
  void disconnect() override;
  void connect() override;

  /// The thread the delegate callbacks run on.
  std::thread::id callbackThreadID() const;

  /// The configuration of sockets made without one.
  static void setDefaultConfiguration(SocketManagerConfiguration configuration);
  static SocketManagerConfiguration defaultConfiguration();

private:
  std::shared_ptr<detail::SocketCore> core_;
};

} // namespace networking
