#include "platform/networking/sockets/NativeSocketManager.h"
#include "platform/foundation/URL.h"
#include "platform/networking/URLRequest.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>

#include <arpa/inet.h>
#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <deque>
#include <expected>
#include <mutex>

namespace networking {

namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
namespace net = boost::asio;
namespace ssl = net::ssl;
using tcp = net::ip::tcp;

namespace {

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

std::string lowercased(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

bool isIPAddress(const std::string& host) {
  in_addr v4{};
  in6_addr v6{};
  return inet_pton(AF_INET, host.c_str(), &v4) == 1 || inet_pton(AF_INET6, host.c_str(), &v6) == 1;
}

/// The same rule as the HTTP transport's: loopback literals and "localhost", never a name that merely resolves there.
bool isLoopback(const std::string& host) {
  if (equalsIgnoringCase(host, "localhost")) {
    return true;
  }
  in_addr v4{};
  if (inet_pton(AF_INET, host.c_str(), &v4) == 1) {
    return (ntohl(v4.s_addr) >> 24) == 127;
  }
  in6_addr v6{};
  return inet_pton(AF_INET6, host.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
}

/// "sha256//<base64>" of the certificate's SubjectPublicKeyInfo, the form curl's pinning takes.
std::string publicKeyPin(X509* certificate) {
  EVP_PKEY* key = X509_get0_pubkey(certificate);
  if (!key) {
    return {};
  }
  const int length = i2d_PUBKEY(key, nullptr);
  if (length <= 0) {
    return {};
  }
  std::vector<unsigned char> der(static_cast<std::size_t>(length));
  unsigned char* out = der.data();
  i2d_PUBKEY(key, &out);
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int digestLength = 0;
  if (EVP_Digest(der.data(), der.size(), digest, &digestLength, EVP_sha256(), nullptr) != 1) {
    return {};
  }
  std::string encoded(4 * ((digestLength + 2) / 3) + 1, '\0');
  const int written =
      EVP_EncodeBlock(reinterpret_cast<unsigned char*>(encoded.data()), digest, static_cast<int>(digestLength));
  encoded.resize(static_cast<std::size_t>(std::max(written, 0)));
  return "sha256//" + encoded;
}

std::mutex defaultsMutex;
SocketManagerConfiguration& defaults() {
  static SocketManagerConfiguration configuration;
  return configuration;
}

/// Where and how one socket connects, worked out once from its request.
struct Endpoint {
  bool secure = false;
  // The URL's host: TLS server name, certificate check, Host header.
  std::string host;
  // Where the TCP connection goes (after the host map).
  std::string connectAddress;
  std::uint16_t connectPort = 0;
  std::string hostHeader;
  std::string target;
  std::chrono::milliseconds timeout{60'000};
  // Sent with the upgrade request.
  std::vector<std::pair<std::string, std::string>> headers;
};

std::expected<Endpoint, SocketManagerError> endpointFor(const URLRequest& request,
                                                        const SocketManagerConfiguration& configuration) {
  const auto parsed = foundation::URL::fromString(request.url);
  if (!parsed) {
    return std::unexpected(SocketManagerError::invalidURL());
  }
  const auto& url = *parsed;
  const std::string scheme = lowercased(url.scheme().value_or(""));
  const auto host = url.host();
  if ((scheme != "ws" && scheme != "wss") || !host || host->empty()) {
    return std::unexpected(SocketManagerError::invalidURL());
  }
  Endpoint endpoint;
  endpoint.secure = scheme == "wss";
  endpoint.host = *host;
  const std::uint16_t defaultPort = endpoint.secure ? 443 : 80;
  const auto urlPort = url.port();
  if (urlPort && (*urlPort <= 0 || *urlPort > 65535)) {
    return std::unexpected(SocketManagerError::invalidURL());
  }
  const std::uint16_t port = urlPort ? static_cast<std::uint16_t>(*urlPort) : defaultPort;
  const bool ipv6 = host->find(':') != std::string::npos;
  endpoint.hostHeader = (ipv6 ? "[" + *host + "]" : *host) + (urlPort ? ":" + std::to_string(port) : "");
  const auto& path = url.components().percentEncodedPath();
  endpoint.target = path.empty() ? "/" : path;
  if (const auto query = url.query()) {
    endpoint.target += "?" + *query;
  }

  endpoint.connectAddress = *host;
  endpoint.connectPort = port;
  for (const auto& [name, route] : configuration.hostMap) {
    if (equalsIgnoringCase(name, *host)) {
      endpoint.connectAddress = route.address;
      if (endpoint.connectAddress.size() >= 2 && endpoint.connectAddress.front() == '[' &&
          endpoint.connectAddress.back() == ']') {
        endpoint.connectAddress = endpoint.connectAddress.substr(1, endpoint.connectAddress.size() - 2);
      }
      endpoint.connectPort = route.port.value_or(port);
      break;
    }
  }
  if (!endpoint.secure && !isLoopback(endpoint.connectAddress)) {
    return std::unexpected(SocketManagerError::insecureConnectionRefused());
  }
  if (request.timeoutInterval.count() > 0) {
    endpoint.timeout = request.timeoutInterval;
  }
  endpoint.headers = request.headers;
  return endpoint;
}

} // namespace

namespace detail {

class Session;

struct SocketCore {
  // Declared first so it goes last: connections still held by its handlers close while it exists.
  net::io_context ioc{1};
  net::executor_work_guard<net::io_context::executor_type> work = net::make_work_guard(ioc);
  std::thread thread;

  SocketManagerConfiguration configuration;
  std::expected<Endpoint, SocketManagerError> endpoint;
  // Shared with the sessions, which may outlive this member while the context's handlers go.
  std::shared_ptr<ssl::context> tlsContext;
  std::string tlsContextProblem;

  std::atomic<bool> stopped{false};
  mutable std::mutex delegateMutex;
  std::weak_ptr<SocketManagerDelegate> delegate;

  // I/O thread only: the connection open or opening, if any.
  std::shared_ptr<Session> session;

  SocketCore(const URLRequest& request, SocketManagerConfiguration config)
      : configuration(std::move(config)), endpoint(endpointFor(request, configuration)) {
    if (endpoint && endpoint->secure) {
      makeTLSContext();
    }
  }

  void makeTLSContext() {
    tlsContext = std::make_shared<ssl::context>(ssl::context::tls_client);
    tlsContext->set_options(ssl::context::default_workarounds | ssl::context::no_sslv2 | ssl::context::no_sslv3 |
                            ssl::context::no_tlsv1 | ssl::context::no_tlsv1_1);
    tlsContext->set_verify_mode(ssl::verify_peer);
    beast::error_code ec;
    if (configuration.trustedCertificatesFile.empty()) {
      tlsContext->set_default_verify_paths(ec);
    } else {
      tlsContext->load_verify_file(configuration.trustedCertificatesFile, ec);
    }
    if (ec) {
      tlsContextProblem = "cannot load the trusted certificates: " + ec.message();
    }
  }

  std::shared_ptr<SocketManagerDelegate> currentDelegate() const {
    std::lock_guard lock(delegateMutex);
    return delegate.lock();
  }

  template <typename Call>
  void report(Call&& call) {
    if (stopped) {
      return;
    }
    if (auto target = currentDelegate()) {
      call(*target);
    }
  }

  void reportEnd(const SocketManagerError& error) {
    report([&](SocketManagerDelegate& d) { d.socketDisconnected(error); });
  }
  void reportError(const SocketManagerError& error) {
    report([&](SocketManagerDelegate& d) { d.errorReceived(error); });
  }

  // Handlers live inside `ioc`, so they never outlive the core and hold it plainly.
  template <typename Work>
  void post(Work&& work) {
    net::post(ioc, [core = this, work = std::forward<Work>(work)]() mutable { work(*core); });
  }

  // I/O thread.
  void startConnection();
  void sendMessage(foundation::Data data);
  void closeConnection();

  // From the session, on the I/O thread; ignored unless it is the current one.
  void sessionOpened(const Session* from) {
    if (session.get() == from) {
      report([](SocketManagerDelegate& d) { d.socketConnectionEstablished(); });
    }
  }
  void sessionReceived(const Session* from, foundation::Data data) {
    if (session.get() == from) {
      report([&](SocketManagerDelegate& d) { d.socketDataReceived(std::move(data)); });
    }
  }
  void sessionEnded(const Session* from, const SocketManagerError& error) {
    if (session.get() == from) {
      auto ended = std::move(session);
      reportEnd(error);
    }
  }
};

/// One connection from opening to end. Lives while an operation of its own is pending; never outlives `ioc`.
class Session : public std::enable_shared_from_this<Session> {
public:
  virtual ~Session() = default;
  virtual void start() = 0;
  virtual void send(foundation::Data data) = 0;
  /// Sends what is queued, then closes; an opening is abandoned. Reports nothing.
  virtual void shutdown() = 0;
  bool isOpen() const { return open_; }

protected:
  bool open_ = false;
};

template <bool Secure>
class WebSocketSession final : public Session {
  using Inner = std::conditional_t<Secure, beast::ssl_stream<beast::tcp_stream>, beast::tcp_stream>;

public:
  WebSocketSession(SocketCore& core, const Endpoint& endpoint) requires(!Secure)
      : core_(core), endpoint_(endpoint), resolver_(core.ioc), ws_(core.ioc) {}
  WebSocketSession(SocketCore& core, const Endpoint& endpoint, std::shared_ptr<ssl::context> context) requires Secure
      : core_(core),
        endpoint_(endpoint),
        tlsContext_(std::move(context)),
        resolver_(core.ioc),
        ws_(core.ioc, *tlsContext_) {}

  void start() override {
    resolver_.async_resolve(endpoint_.connectAddress, std::to_string(endpoint_.connectPort),
                           [self = shared()](beast::error_code ec, tcp::resolver::results_type results) {
                             self->onResolve(ec, std::move(results));
                           });
  }

  void send(foundation::Data data) override {
    outbox_.push_back(std::move(data));
    if (!writing_) {
      writeNext();
    }
  }

  void shutdown() override {
    if (closing_) {
      return;
    }
    closing_ = true;
    if (!open_) {
      beast::error_code ignored;
      resolver_.cancel();
      beast::get_lowest_layer(ws_).socket().close(ignored);
      return;
    }
    if (!writing_) {
      writeNext();
    }
  }

private:
  std::shared_ptr<WebSocketSession> shared() { return std::static_pointer_cast<WebSocketSession>(shared_from_this()); }

  void fail(SocketManagerError error) {
    beast::error_code ignored;
    beast::get_lowest_layer(ws_).socket().close(ignored);
    core_.sessionEnded(this, error);
  }

  void onResolve(beast::error_code ec, tcp::resolver::results_type results) {
    if (closing_) {
      return;
    }
    if (ec) {
      fail(SocketManagerError::connectionFailed("cannot find host " + endpoint_.connectAddress + ": " + ec.message()));
      return;
    }
    beast::get_lowest_layer(ws_).expires_after(endpoint_.timeout);
    beast::get_lowest_layer(ws_).async_connect(
        results, [self = shared()](beast::error_code ec, const tcp::endpoint&) { self->onConnect(ec); });
  }

  void onConnect(beast::error_code ec) {
    if (closing_) {
      return;
    }
    if (ec) {
      fail(SocketManagerError::connectionFailed(ec == beast::error::timeout ? "timed out" : ec.message()));
      return;
    }
    // Feed messages are small and must leave at once, not wait for the server's delayed ACK of the one before.
    beast::error_code ignored;
    beast::get_lowest_layer(ws_).socket().set_option(tcp::no_delay(true), ignored);
    if constexpr (Secure) {
      SSL* handle = ws_.next_layer().native_handle();
      // The server name to ask for, and the name (or address) its certificate must carry.
      bool named = true;
      if (isIPAddress(endpoint_.host)) {
        named = X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(handle), endpoint_.host.c_str()) == 1;
      } else {
        named = SSL_set_tlsext_host_name(handle, endpoint_.host.c_str()) == 1 &&
                SSL_set1_host(handle, endpoint_.host.c_str()) == 1;
      }
      if (!named) {
        fail(SocketManagerError::secureConnectionFailed("cannot check the server's name " + endpoint_.host));
        return;
      }
      ws_.next_layer().async_handshake(ssl::stream_base::client,
                                      [self = shared()](beast::error_code ec) { self->onTLSHandshake(ec); });
    } else {
      upgrade();
    }
  }

  void onTLSHandshake([[maybe_unused]] beast::error_code ec) {
    if (closing_) {
      return;
    }
    if constexpr (Secure) {
      SSL* handle = ws_.next_layer().native_handle();
      if (ec) {
        const long verification = SSL_get_verify_result(handle);
        fail(SocketManagerError::secureConnectionFailed(ec == beast::error::timeout ? std::string("timed out")
                                                        : verification != X509_V_OK
                                                            ? X509_verify_cert_error_string(verification)
                                                            : ec.message()));
        return;
      }
      if (!core_.configuration.pinnedPublicKeys.empty()) {
        X509* certificate = SSL_get1_peer_certificate(handle);
        const std::string pin = certificate ? publicKeyPin(certificate) : std::string();
        X509_free(certificate);
        const auto& pins = core_.configuration.pinnedPublicKeys;
        if (pin.empty() || std::find(pins.begin(), pins.end(), pin) == pins.end()) {
          fail(SocketManagerError::pinningFailed());
          return;
        }
      }
      upgrade();
    }
  }

  void upgrade() {
    beast::get_lowest_layer(ws_).expires_never();
    websocket::stream_base::timeout timeouts{};
    timeouts.handshake_timeout = endpoint_.timeout;
    timeouts.idle_timeout = websocket::stream_base::none();
    timeouts.keep_alive_pings = false;
    ws_.set_option(timeouts);
    if (!endpoint_.headers.empty()) {
      ws_.set_option(websocket::stream_base::decorator([headers = endpoint_.headers](websocket::request_type& request) {
        for (const auto& [name, value] : headers) {
          request.insert(name, value);
        }
      }));
    }
    ws_.async_handshake(upgradeResponse_, endpoint_.hostHeader, endpoint_.target,
                       [self = shared()](beast::error_code ec) { self->onUpgrade(ec); });
  }

  void onUpgrade(beast::error_code ec) {
    if (closing_) {
      return;
    }
    if (ec) {
      std::string what = ec == beast::error::timeout ? std::string("timed out") : ec.message();
      if (ec == websocket::error::upgrade_declined) {
        what += " (HTTP " + std::to_string(upgradeResponse_.result_int()) + ")";
      }
      fail(SocketManagerError::connectionFailed(what));
      return;
    }
    open_ = true;
    ws_.binary(true);
    core_.sessionOpened(this);
    readNext();
  }

  void readNext() {
    ws_.async_read(buffer_, [self = shared()](beast::error_code ec, std::size_t) { self->onRead(ec); });
  }

  void onRead(beast::error_code ec) {
    if (ec) {
      open_ = false;
      // A close frame that arrived ends the connection as the server's close, even when the teardown after it
      // (the TLS close_notify, the TCP end) went wrong: what follows the close frame depends on packet timing.
      if (ec == websocket::error::closed || ws_.reason().code != websocket::close_code::none) {
        const auto& reason = ws_.reason();
        core_.sessionEnded(this,
                          SocketManagerError::closedByServer(static_cast<std::uint16_t>(reason.code),
                                                             std::string(reason.reason.data(), reason.reason.size())));
      } else {
        core_.sessionEnded(this, SocketManagerError::connectionLost(ec.message()));
      }
      return;
    }
    const auto bytes = buffer_.cdata();
    foundation::Data message(bytes.data(), bytes.size());
    buffer_.consume(buffer_.size());
    core_.sessionReceived(this, std::move(message));
    readNext();
  }

  void writeNext() {
    if (!open_) {
      return;
    }
    if (outbox_.empty()) {
      if (closing_ && !closeSent_) {
        closeSent_ = true;
        writing_ = true;
        ws_.async_close(websocket::close_code::normal, [self = shared()](beast::error_code) {});
      }
      return;
    }
    writing_ = true;
    ws_.async_write(net::buffer(outbox_.front().bytes(), outbox_.front().size()),
                   [self = shared()](beast::error_code ec, std::size_t) {
                     self->writing_ = false;
                     if (ec) {
                       // The read side sees the same failure and reports the end.
                       self->outbox_.clear();
                       return;
                     }
                     self->outbox_.pop_front();
                     self->writeNext();
                   });
  }

  SocketCore& core_;
  Endpoint endpoint_;
  std::shared_ptr<ssl::context> tlsContext_;
  tcp::resolver resolver_;
  websocket::stream<Inner> ws_;
  beast::flat_buffer buffer_;
  http::response<http::string_body> upgradeResponse_;
  std::deque<foundation::Data> outbox_;
  bool writing_ = false;
  bool closing_ = false;
  bool closeSent_ = false;
};

void SocketCore::startConnection() {
  if (session) {
    reportError(SocketManagerError::alreadyConnected());
    return;
  }
  if (!endpoint) {
    reportEnd(endpoint.error());
    return;
  }
  if (endpoint->secure) {
    if (!tlsContextProblem.empty()) {
      reportEnd(SocketManagerError::secureConnectionFailed(tlsContextProblem));
      return;
    }
    session = std::make_shared<WebSocketSession<true>>(*this, *endpoint, tlsContext);
  } else {
    session = std::make_shared<WebSocketSession<false>>(*this, *endpoint);
  }
  session->start();
}

void SocketCore::sendMessage(foundation::Data data) {
  if (!session || !session->isOpen()) {
    reportError(SocketManagerError::notConnected());
    return;
  }
  session->send(std::move(data));
}

void SocketCore::closeConnection() {
  if (!session) {
    return;
  }
  auto closing = std::move(session);
  closing->shutdown();
  reportEnd(SocketManagerError::closedByClient());
}

} // namespace detail

NativeSocketManager::NativeSocketManager(const URLRequest& urlRequest)
    : NativeSocketManager(urlRequest, defaultConfiguration()) {}

NativeSocketManager::NativeSocketManager(const URLRequest& urlRequest, SocketManagerConfiguration configuration)
    : core_(std::make_shared<detail::SocketCore>(urlRequest, std::move(configuration))) {
  core_->thread = std::thread([c = core_] {
    pthread_setname_np(pthread_self(), "duduv-socket");
    c->ioc.run();
  });
}

NativeSocketManager::~NativeSocketManager() {
  core_->stopped = true;
  core_->work.reset();
  core_->ioc.stop();
  if (std::this_thread::get_id() == core_->thread.get_id()) {
    // Released inside one of its own callbacks: the thread ends, and takes the core along, once it returns.
    core_->thread.detach();
  } else {
    core_->thread.join();
  }
}

std::shared_ptr<SocketManagerDelegate> NativeSocketManager::delegate() const {
  return core_->currentDelegate();
}

void NativeSocketManager::setDelegate(std::weak_ptr<SocketManagerDelegate> delegate) {
  std::lock_guard lock(core_->delegateMutex);
  core_->delegate = std::move(delegate);
}

void NativeSocketManager::write(foundation::Data data) {
  core_->post([data = std::move(data)](detail::SocketCore& c) mutable { c.sendMessage(std::move(data)); });
}

void NativeSocketManager::disconnect() {
  core_->post([](detail::SocketCore& c) { c.closeConnection(); });
}

void NativeSocketManager::connect() {
  core_->post([](detail::SocketCore& c) { c.startConnection(); });
}

std::thread::id NativeSocketManager::callbackThreadID() const {
  return core_->thread.get_id();
}

void NativeSocketManager::setDefaultConfiguration(SocketManagerConfiguration configuration) {
  std::lock_guard lock(defaultsMutex);
  defaults() = std::move(configuration);
}

SocketManagerConfiguration NativeSocketManager::defaultConfiguration() {
  std::lock_guard lock(defaultsMutex);
  return defaults();
}

} // namespace networking
