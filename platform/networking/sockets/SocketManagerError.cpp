#include "platform/networking/sockets/SocketManageable.h"

namespace networking {

std::string SocketManagerError::localizedDescription() const {
  switch (kind_) {
  case Kind::invalidURL:
    return "The socket address is not a valid WebSocket URL";
  case Kind::closedByClient:
    return "The socket was closed by the client";
  case Kind::insecureConnectionRefused:
    return "An unencrypted socket connection is allowed only to this device";
  case Kind::pinningFailed:
    return "The server's certificate does not match the pinned keys";
  case Kind::notConnected:
    return "The socket is not connected";
  case Kind::alreadyConnected:
    return "The socket is already connected";
  case Kind::secureConnectionFailed:
    return "A secure connection to the server could not be made: " + message_;
  case Kind::connectionFailed:
    return "The socket could not connect: " + message_;
  case Kind::connectionLost:
    return "The socket connection was lost: " + message_;
  case Kind::closedByServer:
    return "The socket was closed by the server (code " + std::to_string(closeCode_.value_or(0)) +
           (message_.empty() ? ")" : ", " + message_ + ")");
  }
  return "Socket error";
}

} // namespace networking
