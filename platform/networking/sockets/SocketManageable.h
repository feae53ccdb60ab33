// What the live feeds need of a WebSocket: open, send whole binary messages, receive them whole, close.
#pragma once

#include "platform/foundation/Data.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace networking {

/// Why a socket failed or ended. Values compare equal when their kind and payload are equal.
class SocketManagerError {
public:
  enum class Kind {
    /// The request's URL is not a ws:// or wss:// address with a host.
    invalidURL,
    /// `disconnect()` ended the connection.
    closedByClient,
    /// Plain ws:// to an address that is not loopback; nothing was sent.
    insecureConnectionRefused,
    /// The server's public key matches none of the pins.
    pinningFailed,
    /// `write` while no connection is open; the message was not sent.
    notConnected,
    /// `connect()` while a connection is open or opening; that connection carries on.
    alreadyConnected,
    /// TLS could not be set up or the server's certificate is not trusted (payload: what failed).
    secureConnectionFailed,
    /// The connection could not be opened: host not found, refused, timed out, upgrade declined (payload).
    connectionFailed,
    /// An open connection broke without a close handshake (payload: what happened).
    connectionLost,
    /// The server closed the connection (payload: close code and reason).
    closedByServer,
  };

  static SocketManagerError invalidURL() { return SocketManagerError(Kind::invalidURL); }
  static SocketManagerError closedByClient() { return SocketManagerError(Kind::closedByClient); }
  static SocketManagerError insecureConnectionRefused() { return SocketManagerError(Kind::insecureConnectionRefused); }
  static SocketManagerError pinningFailed() { return SocketManagerError(Kind::pinningFailed); }
  static SocketManagerError notConnected() { return SocketManagerError(Kind::notConnected); }
  static SocketManagerError alreadyConnected() { return SocketManagerError(Kind::alreadyConnected); }
  static SocketManagerError secureConnectionFailed(std::string message) {
    return SocketManagerError(Kind::secureConnectionFailed, std::move(message));
  }
  static SocketManagerError connectionFailed(std::string message) {
    return SocketManagerError(Kind::connectionFailed, std::move(message));
  }
  static SocketManagerError connectionLost(std::string message) {
    return SocketManagerError(Kind::connectionLost, std::move(message));
  }
  static SocketManagerError closedByServer(std::uint16_t code, std::string reason) {
    return SocketManagerError(Kind::closedByServer, std::move(reason), code);
  }

  Kind kind() const { return kind_; }
  /// The failure's text (`secureConnectionFailed`, `connectionFailed`, `connectionLost`) or the server's close
  /// reason (`closedByServer`); empty for the other kinds.
  const std::string& message() const { return message_; }
  /// The WebSocket close code of `closedByServer`.
  std::optional<std::uint16_t> closeCode() const { return closeCode_; }

  std::string localizedDescription() const;

  bool operator==(const SocketManagerError&) const = default;

private:
  explicit SocketManagerError(Kind kind, std::string message = {}, std::optional<std::uint16_t> code = std::nullopt)
      : kind_(kind), message_(std::move(message)), closeCode_(code) {}

  Kind kind_;
  std::string message_;
  std::optional<std::uint16_t> closeCode_;
};

/// The owner of a socket hears of it through these. Which thread they run on is the socket's choice
/// (`NativeSocketManager`: its own thread, one callback at a time).
class SocketManagerDelegate {
public:
  virtual ~SocketManagerDelegate() = default;

  /// The connection asked for by `connect()` is open; messages can be written.
  virtual void socketConnectionEstablished() = 0;
  /// One whole message, as the server sent it.
  virtual void socketDataReceived(foundation::Data data) = 0;
  /// The connection, or the attempt to open it, has ended; once per `connect()` that was accepted.
  /// After `disconnect()` the error is `closedByClient`.
  virtual void socketDisconnected(const SocketManagerError& error) = 0;
  /// A failure that leaves the connection as it was (open, opening or closed).
  virtual void errorReceived(const SocketManagerError& error) = 0;
};

/// A WebSocket client. Every operation may be called from any thread and returns at once; what it leads to
/// reaches the delegate later.
class SocketManageable {
public:
  virtual ~SocketManageable() = default;

  /// Held weakly: the delegate usually owns the socket.
  virtual std::shared_ptr<SocketManagerDelegate> delegate() const = 0;
  virtual void setDelegate(std::weak_ptr<SocketManagerDelegate> delegate) = 0;

  /// Sends the bytes unchanged as one binary message.
  virtual void write(foundation::Data data) = 0;
  /// Closes the connection, or stops the opening; the end is reported as `closedByClient`.
  virtual void disconnect() = 0;
  /// Starts opening a connection.
  virtual void connect() = 0;
};

} // namespace networking
