#include "sandbox/Server.h"
#include "sandbox/Form.h"
#include "sandbox/internal/TLSListener.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <nlohmann/json.hpp>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <future>
#include <map>
#include <mutex>
#include <ranges>
#include <stdexcept>
#include <thread>

namespace sandbox {

namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
namespace net = boost::asio;
using tcp = net::ip::tcp;

namespace {

constexpr std::size_t bodyLimit = 64 * 1024 * 1024;
constexpr auto idleTimeout = std::chrono::seconds(60);

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

std::string errorJSON(std::string_view message) {
  return nlohmann::json{{"error", message}}.dump();
}

Request toRequest(const http::request<http::string_body>& message, std::uint64_t connectionId) {
  Request request;
  request.method = std::string(message.method_string());
  request.target = std::string(message.target());
  const auto question = request.target.find('?');
  request.path = request.target.substr(0, question);
  request.query = question == std::string::npos ? std::string() : request.target.substr(question + 1);
  for (const auto& field : message) {
    request.headers.emplace_back(std::string(field.name_string()), std::string(field.value()));
  }
  request.body = message.body();
  request.connectionId = connectionId;
  return request;
}

/// The segments of a path between its slashes; "/a/b/" gives "", "a", "b", "".
std::vector<std::string_view> segmentsOf(std::string_view path) {
  std::vector<std::string_view> segments;
  for (std::size_t start = 0;;) {
    const auto slash = path.find('/', start);
    segments.push_back(path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
    if (slash == std::string_view::npos) {
      return segments;
    }
    start = slash + 1;
  }
}

bool isPlaceholder(std::string_view segment) {
  return segment.size() > 2 && segment.front() == '{' && segment.back() == '}';
}

/// The placeholders' values when `path` fits `pattern`, segment by segment.
std::optional<std::map<std::string, std::string>> matchPath(std::string_view pattern, std::string_view path) {
  const auto patternSegments = segmentsOf(pattern);
  const auto pathSegments = segmentsOf(path);
  if (patternSegments.size() != pathSegments.size()) {
    return std::nullopt;
  }
  std::map<std::string, std::string> parameters;
  for (std::size_t i = 0; i < patternSegments.size(); ++i) {
    const auto expected = patternSegments[i];
    if (!isPlaceholder(expected)) {
      if (expected != pathSegments[i]) {
        return std::nullopt;
      }
      continue;
    }
    if (pathSegments[i].empty()) {
      return std::nullopt;
    }
    parameters[std::string(expected.substr(1, expected.size() - 2))] = percentDecode(pathSegments[i], false);
  }
  return parameters;
}

} // namespace

std::string Request::pathParameter(const std::string& name) const {
  const auto found = pathParameters.find(name);
  return found == pathParameters.end() ? std::string() : found->second;
}

std::optional<std::string> headerValue(const Headers& headers, std::string_view name) {
  for (const auto& [key, value] : headers) {
    if (equalsIgnoringCase(key, name)) {
      return value;
    }
  }
  return std::nullopt;
}

Response Response::json(int status, std::string jsonText) {
  Response response;
  response.status = status;
  response.headers.emplace_back("Content-Type", "application/json");
  response.body = std::move(jsonText);
  return response;
}

Response Response::notFound() {
  return json(404, errorJSON("not found"));
}

class HttpSession;
class WebSocketSession;
using Core = detail::ServerCore;

struct detail::ServerCore : std::enable_shared_from_this<detail::ServerCore> {
  ServerOptions options;

  // Guards everything below up to the I/O objects.
  mutable std::mutex mutex;
  mutable std::condition_variable logChanged;
  bool running = false;
  struct Route {
    std::string method;
    std::string path;
    bool pattern = false;
    AsyncHandler handler;
  };
  // Requests taken whose reply has not been written yet; `stop` waits for them (see `drained`).
  std::size_t inFlight = 0;
  std::condition_variable drained;
  std::vector<Route> routes;
  std::map<std::string, WebSocketHandlers> webSockets;
  std::vector<Request> log;
  std::uint16_t boundPort = 0;

  // Touched only on the I/O thread once it runs. Sessions live as long as an operation of theirs is pending,
  // or while they wait for a handler's reply (then `awaitingReply` holds them), never longer than `ioc`.
  std::unique_ptr<net::io_context> ioc;
  // Keeps the I/O thread running while nothing is pending (a handler holding its reply once the listener closed).
  std::optional<net::executor_work_guard<net::io_context::executor_type>> keepRunning;
  std::unique_ptr<tcp::acceptor> acceptor;
  std::unique_ptr<TLSListener> tlsListener;
  std::map<std::uint64_t, std::shared_ptr<HttpSession>> awaitingReply;
  std::uint64_t nextConnectionId = 1;
  std::thread thread;

  explicit ServerCore(ServerOptions opts) : options(std::move(opts)) {}

  // Runs `work` on the I/O thread, unless the server has stopped.
  void post(std::function<void()> work) {
    std::lock_guard lock(mutex);
    if (running && ioc) {
      net::post(*ioc, std::move(work));
    }
  }

  void record(const Request& request) {
    {
      std::lock_guard lock(mutex);
      log.push_back(request);
    }
    logChanged.notify_all();
    if (options.onRequest) {
      options.onRequest(request);
    }
  }

  // The handler for a request with the placeholders it matched, or the error status when there is none.
  std::variant<std::pair<AsyncHandler, std::map<std::string, std::string>>, int>
  findRoute(const std::string& method, const std::string& path) const {
    std::lock_guard lock(mutex);
    bool pathKnown = false;
    // Exact paths first, then patterns; the latest route of a method and path wins, so a test can stand in for a
    // built-in endpoint.
    for (const bool patterns : {false, true}) {
      for (const Route& route : std::ranges::reverse_view(routes)) {
        if (route.pattern != patterns) {
          continue;
        }
        auto parameters =
            patterns ? matchPath(route.path, path)
                     : (route.path == path ? std::optional(std::map<std::string, std::string>()) : std::nullopt);
        if (!parameters) {
          continue;
        }
        if (route.method == method) {
          return std::pair{route.handler, std::move(*parameters)};
        }
        pathKnown = true;
      }
    }
    return pathKnown ? 405 : 404;
  }

  void requestTaken() {
    std::lock_guard lock(mutex);
    ++inFlight;
  }

  void replyWritten() {
    {
      std::lock_guard lock(mutex);
      --inFlight;
    }
    drained.notify_all();
  }

  std::optional<WebSocketHandlers> findWebSocket(const std::string& path) const {
    std::lock_guard lock(mutex);
    if (auto found = webSockets.find(path); found != webSockets.end()) {
      return found->second;
    }
    return std::nullopt;
  }

  void doAccept();
};

class WebSocketSession : public std::enable_shared_from_this<WebSocketSession> {
public:
  WebSocketSession(beast::tcp_stream stream, std::shared_ptr<Core> core, WebSocketHandlers handlers);

  void accept(http::request<http::string_body> upgrade, Request request);
  void queueBinary(std::vector<std::uint8_t> message) {
    if (ended_ || closeRequested_) {
      return;
    }
    outbox_.push_back(std::move(message));
    if (!writing_) {
      doWrite();
    }
  }
  void drop() {
    if (ended_) {
      return;
    }
    beast::error_code ignored;
    beast::get_lowest_layer(ws_).socket().shutdown(tcp::socket::shutdown_both, ignored);
    beast::get_lowest_layer(ws_).socket().close(ignored);
  }
  void requestClose() {
    if (ended_ || closeRequested_) {
      return;
    }
    closeRequested_ = true;
    if (!writing_) {
      doWrite();
    }
  }

private:
  void doRead() {
    ws_.async_read(buffer_, [self = shared_from_this()](beast::error_code ec, std::size_t) {
      if (ec) {
        self->finish();
        return;
      }
      if (self->ws_.got_binary() && self->handlers_.onBinary) {
        const auto data = self->buffer_.data();
        const auto* bytes = static_cast<const std::uint8_t*>(data.data());
        self->handlers_.onBinary(self->handle_, std::vector<std::uint8_t>(bytes, bytes + data.size()));
      }
      self->buffer_.consume(self->buffer_.size());
      self->doRead();
    });
  }

  void doWrite() {
    if (outbox_.empty()) {
      if (closeRequested_) {
        writing_ = true;
        ws_.async_close(websocket::close_code::normal, [self = shared_from_this()](beast::error_code) {});
      }
      return;
    }
    writing_ = true;
    ws_.binary(true);
    ws_.async_write(net::buffer(outbox_.front()), [self = shared_from_this()](beast::error_code ec, std::size_t) {
      self->writing_ = false;
      if (ec) {
        return;
      }
      self->outbox_.pop_front();
      self->doWrite();
    });
  }

  void finish() {
    if (ended_) {
      return;
    }
    ended_ = true;
    outbox_.clear();
    if (handlers_.onClose) {
      handlers_.onClose(handle_);
    }
  }

  websocket::stream<beast::tcp_stream> ws_;
  beast::flat_buffer buffer_;
  std::shared_ptr<Core> core_;
  WebSocketHandlers handlers_;
  std::shared_ptr<WebSocketConnection> handle_;
  std::deque<std::vector<std::uint8_t>> outbox_;
  bool writing_ = false;
  bool closeRequested_ = false;
  bool ended_ = false;
};

namespace {

/// What handlers hold: it reaches the session only through the I/O thread, so no session outlives the server.
class WebSocketHandle final : public WebSocketConnection {
public:
  WebSocketHandle(std::shared_ptr<Core> core, Request request) : core_(std::move(core)), request_(std::move(request)) {}

  void attach(std::weak_ptr<WebSocketSession> s) { session_ = std::move(s); }

  void sendBinary(std::vector<std::uint8_t> message) override {
    core_->post([weak = session_, message = std::move(message)]() mutable {
      if (auto s = weak.lock()) {
        s->queueBinary(std::move(message));
      }
    });
  }
  void close() override {
    core_->post([weak = session_] {
      if (auto s = weak.lock()) {
        s->requestClose();
      }
    });
  }
  void drop() override {
    core_->post([weak = session_] {
      if (auto s = weak.lock()) {
        s->drop();
      }
    });
  }
  const Request& upgradeRequest() const override { return request_; }

private:
  std::shared_ptr<Core> core_;
  std::weak_ptr<WebSocketSession> session_;
  Request request_;
};

} // namespace

class HttpSession : public std::enable_shared_from_this<HttpSession> {
public:
  HttpSession(tcp::socket socket, std::shared_ptr<Core> core)
      : stream_(std::move(socket)), core_(std::move(core)), connectionId_(core_->nextConnectionId++) {}

  void run() { doRead(); }

  void reply(std::uint64_t requestNumber, Response response) {
    if (requestNumber != currentRequest_) {
      return;
    }
    ++currentRequest_;
    auto message =
        std::make_shared<http::response<http::string_body>>(static_cast<http::status>(response.status), version_);
    for (auto& [name, value] : response.headers) {
      message->set(name, value);
    }
    message->body() = std::move(response.body);
    message->keep_alive(keepAlive_);
    message->prepare_payload();
    http::async_write(stream_, *message, [self = shared_from_this(), message](beast::error_code ec, std::size_t) {
      self->core_->replyWritten();
      if (ec) {
        return;
      }
      if (!message->keep_alive()) {
        beast::error_code ignored;
        self->stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
        return;
      }
      self->doRead();
    });
  }

private:
  void doRead() {
    parser_.emplace();
    parser_->body_limit(bodyLimit);
    stream_.expires_after(idleTimeout);
    http::async_read(stream_, buffer_, *parser_, [self = shared_from_this()](beast::error_code ec, std::size_t) {
      if (!ec) {
        self->onRequest(self->parser_->release());
      }
    });
  }

  void onRequest(http::request<http::string_body> message) {
    stream_.expires_never();
    Request request = toRequest(message, connectionId_);
    core_->record(request);
    keepAlive_ = message.keep_alive();
    version_ = message.version();

    if (websocket::is_upgrade(message)) {
      if (auto handlers = core_->findWebSocket(request.path)) {
        auto session = std::make_shared<WebSocketSession>(std::move(stream_), core_, std::move(*handlers));
        session->accept(std::move(message), std::move(request));
        return;
      }
    }

    const std::uint64_t requestNumber = currentRequest_;
    core_->requestTaken();
    auto route = core_->findRoute(request.method, request.path);
    if (const int* status = std::get_if<int>(&route)) {
      reply(requestNumber, Response::json(*status, errorJSON(*status == 404 ? "not found" : "method not allowed")));
      return;
    }
    // Held until the reply is sent; the responder reaches it by number, on the I/O thread.
    core_->awaitingReply[connectionId_] = shared_from_this();
    auto fired = std::make_shared<std::atomic<bool>>(false);
    Responder responder = [weakCore = std::weak_ptr<Core>(core_), id = connectionId_, requestNumber,
                           fired](Response response) {
      auto strongCore = weakCore.lock();
      if (!strongCore || fired->exchange(true)) {
        return;
      }
      Core* c = strongCore.get();
      c->post([c, id, requestNumber, response = std::move(response)]() mutable {
        auto found = c->awaitingReply.find(id);
        if (found == c->awaitingReply.end()) {
          return;
        }
        auto session = std::move(found->second);
        c->awaitingReply.erase(found);
        session->reply(requestNumber, std::move(response));
      });
    };
    auto& [handler, parameters] = std::get<0>(route);
    request.pathParameters = std::move(parameters);
    try {
      handler(request, responder);
    } catch (const std::exception& error) {
      responder(Response::json(500, errorJSON(error.what())));
    }
  }

  beast::tcp_stream stream_;
  beast::flat_buffer buffer_;
  std::optional<http::request_parser<http::string_body>> parser_;
  std::shared_ptr<Core> core_;
  std::uint64_t connectionId_;
  std::uint64_t currentRequest_ = 0;
  bool keepAlive_ = true;
  unsigned version_ = 11;
};

WebSocketSession::WebSocketSession(beast::tcp_stream stream, std::shared_ptr<Core> core, WebSocketHandlers handlers)
    : ws_(std::move(stream)), core_(std::move(core)), handlers_(std::move(handlers)) {}

void WebSocketSession::accept(http::request<http::string_body> upgrade, Request request) {
  auto webSocketHandle = std::make_shared<WebSocketHandle>(core_, std::move(request));
  webSocketHandle->attach(weak_from_this());
  handle_ = webSocketHandle;
  beast::get_lowest_layer(ws_).expires_never();
  ws_.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
  ws_.async_accept(upgrade, [self = shared_from_this()](beast::error_code ec) {
    if (ec) {
      return;
    }
    if (self->handlers_.onOpen) {
      self->handlers_.onOpen(self->handle_);
    }
    self->doRead();
  });
}

void detail::ServerCore::doAccept() {
  acceptor->async_accept([this](beast::error_code ec, tcp::socket socket) {
    if (!acceptor->is_open()) {
      return;
    }
    if (!ec) {
      // Feed messages and replies are small and must leave at once: with Nagle's algorithm a message waits for
      // the peer's delayed ACK of the one before, which held a paced price feed back by up to 7 ms.
      beast::error_code ignored;
      socket.set_option(tcp::no_delay(true), ignored);
      std::make_shared<HttpSession>(std::move(socket), shared_from_this())->run();
    }
    doAccept();
  });
}

} // namespace sandbox

namespace sandbox {

Server::Server(ServerOptions options) : core_(std::make_shared<detail::ServerCore>(std::move(options))) {}

Server::~Server() {
  stop();
}

void Server::route(std::string method, std::string path, Handler handler) {
  routeAsync(std::move(method), std::move(path),
             [handler = std::move(handler)](const Request& request, Responder respond) { respond(handler(request)); });
}

void Server::routeAsync(std::string method, std::string path, AsyncHandler handler) {
  const bool pattern = std::ranges::any_of(segmentsOf(path), isPlaceholder);
  std::lock_guard lock(core_->mutex);
  core_->routes.push_back({std::move(method), std::move(path), pattern, std::move(handler)});
}

void Server::webSocket(std::string path, WebSocketHandlers handlers) {
  std::lock_guard lock(core_->mutex);
  core_->webSockets[std::move(path)] = std::move(handlers);
}

std::uint16_t Server::start() {
  std::lock_guard lock(core_->mutex);
  if (core_->running) {
    return core_->boundPort;
  }
  auto ioc = std::make_unique<net::io_context>(1);
  auto acceptor = std::make_unique<tcp::acceptor>(*ioc);
  beast::error_code ec;
  const auto address = net::ip::make_address(core_->options.address, ec);
  if (ec) {
    throw std::runtime_error("sandbox: bad address " + core_->options.address);
  }
  // With TLS the plain listener moves to a free port behind the TLS one.
  const tcp::endpoint endpoint(address, core_->options.tls ? 0 : core_->options.port);
  acceptor->open(endpoint.protocol(), ec);
  if (!ec) {
    acceptor->set_option(net::socket_base::reuse_address(true), ec);
  }
  if (!ec) {
    acceptor->bind(endpoint, ec);
  }
  if (!ec) {
    acceptor->listen(net::socket_base::max_listen_connections, ec);
  }
  if (ec) {
    throw std::runtime_error("sandbox: cannot listen on " + core_->options.address + ":" +
                             std::to_string(core_->options.port) + ": " + ec.message());
  }
  core_->boundPort = acceptor->local_endpoint().port();
  if (core_->options.tls) {
    core_->tlsListener = std::make_unique<detail::TLSListener>(
        *ioc, *core_->options.tls, tcp::endpoint(address, core_->options.port), tcp::endpoint(address, core_->boundPort));
    core_->boundPort = core_->tlsListener->port();
    core_->tlsListener->start();
  }
  core_->keepRunning.emplace(ioc->get_executor());
  core_->ioc = std::move(ioc);
  core_->acceptor = std::move(acceptor);
  core_->running = true;
  core_->doAccept();
  core_->thread = std::thread([c = core_.get()] { c->ioc->run(); });
  return core_->boundPort;
}

void Server::stop() {
  {
    std::lock_guard lock(core_->mutex);
    if (!core_->running) {
      return;
    }
  }
  drain();
  {
    std::lock_guard lock(core_->mutex);
    core_->running = false;
  }
  core_->ioc->stop();
  if (core_->thread.joinable()) {
    core_->thread.join();
  }
  // Connections go with the I/O objects; a session never outlives the context it was made on.
  core_->awaitingReply.clear();
  core_->keepRunning.reset();
  core_->tlsListener.reset();
  core_->acceptor.reset();
  std::unique_ptr<net::io_context> ioc;
  {
    std::lock_guard lock(core_->mutex);
    ioc = std::move(core_->ioc);
  }
  ioc.reset();
}

void Server::drain() {
  // No new connections from here on; the ones open still get the replies they wait for.
  auto closed = std::make_shared<std::promise<void>>();
  core_->post([c = core_.get(), closed] {
    beast::error_code ignored;
    c->acceptor->close(ignored);
    if (c->tlsListener) {
      c->tlsListener->close();
    }
    closed->set_value();
  });
  closed->get_future().wait();
  std::unique_lock lock(core_->mutex);
  if (core_->inFlight == 0) {
    return;
  }
  const std::size_t waiting = core_->inFlight;
  if (core_->options.onDrain) {
    lock.unlock();
    core_->options.onDrain(waiting);
    lock.lock();
  }
  core_->drained.wait_for(lock, core_->options.drainTimeout, [c = core_.get()] { return c->inFlight == 0; });
}

std::uint16_t Server::port() const {
  std::lock_guard lock(core_->mutex);
  return core_->boundPort;
}

std::vector<Request> Server::requestLog() const {
  std::lock_guard lock(core_->mutex);
  return core_->log;
}

bool Server::waitForRequests(std::size_t count, std::chrono::milliseconds timeout) const {
  std::unique_lock lock(core_->mutex);
  return core_->logChanged.wait_for(lock, timeout, [&] { return core_->log.size() >= count; });
}

void Server::clearRequestLog() {
  std::lock_guard lock(core_->mutex);
  core_->log.clear();
}

} // namespace sandbox
