// Accepts TLS connections and relays each, decrypted, to the server's plain listener on loopback.
#pragma once

#include "sandbox/TLS.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include <cstdint>
#include <memory>

namespace sandbox::detail {

class TLSListener {
public:
  /// Binds `listenOn` at once; throws `std::runtime_error` when it cannot, or when the identity does not load.
  TLSListener(boost::asio::io_context& ioc, const TLSIdentity& identity, const boost::asio::ip::tcp::endpoint& listenOn,
              boost::asio::ip::tcp::endpoint backend);
  ~TLSListener();

  std::uint16_t port() const;
  /// Starts accepting (on the I/O thread's context).
  void start();
  /// Stops accepting; relays already open go on (on the I/O thread).
  void close();

private:
  struct State;
  std::shared_ptr<State> state_;
};

} // namespace sandbox::detail
