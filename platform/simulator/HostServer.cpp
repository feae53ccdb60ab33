#include "platform/simulator/HostServer.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include <cstdio>
#include <deque>
#include <future>
#include <map>
#include <mutex>
#include <random>
#include <stdexcept>
#include <thread>

namespace simulator {

namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
namespace net = boost::asio;
using tcp = net::ip::tcp;

namespace {

std::string randomToken() {
  std::random_device device;
  static constexpr char hex[] = "0123456789abcdef";
  std::string token;
  for (int i = 0; i < 8; ++i) {
    const std::uint32_t word = device();
    for (int shift = 0; shift < 32; shift += 8) {
      token += hex[(word >> (shift + 4)) & 0xf];
      token += hex[(word >> shift) & 0xf];
    }
  }
  return token.substr(0, 32);
}

// Compares without stopping at the first difference, so the time taken says nothing about the token.
bool tokensMatch(const std::string& given, const std::string& expected) {
  if (given.size() != expected.size()) {
    return false;
  }
  unsigned char diff = 0;
  for (std::size_t i = 0; i < given.size(); ++i) {
    diff |= static_cast<unsigned char>(given[i] ^ expected[i]);
  }
  return diff == 0;
}

// The "token" parameter of a request target ("/ws?token=abc").
std::string tokenOf(std::string_view target) {
  const auto q = target.find('?');
  if (q == std::string_view::npos) {
    return {};
  }
  std::string_view query = target.substr(q + 1);
  while (!query.empty()) {
    const auto amp = query.find('&');
    const std::string_view pair = query.substr(0, amp);
    if (pair.starts_with("token=")) {
      return std::string(pair.substr(6));
    }
    if (amp == std::string_view::npos) {
      break;
    }
    query.remove_prefix(amp + 1);
  }
  return {};
}

std::string_view pathOf(std::string_view target) {
  return target.substr(0, target.find('?'));
}

} // namespace

bool isSameOrigin(const std::string& origin, const std::string& host) {
  return !host.empty() && origin == "http://" + host;
}

namespace detail {

class Session;

// Sessions and queued work reach the core by plain pointer: the core outlives its I/O context's handlers.
struct ServerCore {
  std::string page;
  std::string token;
  net::io_context ioc{1};
  std::unique_ptr<tcp::acceptor> acceptor;
  std::thread thread;
  std::uint16_t port = 0;
  bool running = false;

  mutable std::mutex mutex;
  std::deque<Incoming> inbox;
  std::function<void()> wakeUp;
  std::map<std::uint64_t, std::weak_ptr<Session>> sessions; // server thread only
  std::size_t open = 0;                                     // under mutex
  std::uint64_t nextClient = 1;

  void deliver(Incoming in) {
    std::function<void()> wake;
    {
      std::lock_guard lock(mutex);
      if (in.kind == Incoming::Kind::opened) {
        ++open;
      } else if (in.kind == Incoming::Kind::closed) {
        --open;
      }
      inbox.push_back(std::move(in));
      wake = wakeUp;
    }
    if (wake) {
      wake();
    }
  }

  void doAccept();
};

/// A page's WebSocket: text in (to the inbox), text and binary out (queued, one write at a time).
class Session : public std::enable_shared_from_this<Session> {
public:
  Session(tcp::socket socket, ServerCore* core, std::uint64_t id) : ws_(std::move(socket)), core_(core), id_(id) {}

  void accept(http::request<http::string_body> upgrade) {
    ws_.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
    ws_.read_message_max(64 * 1024); // the page sends small JSON messages only
    ws_.async_accept(upgrade, [self = shared_from_this()](beast::error_code ec) {
      if (ec) {
        return;
      }
      self->core_->sessions[self->id_] = self;
      self->core_->deliver({self->id_, Incoming::Kind::opened, {}});
      self->opened_ = true;
      self->doRead();
    });
  }

  bool idle() const { return !writing_ && outbox_.empty(); }

  void send(std::shared_ptr<const std::string> text, std::shared_ptr<const std::vector<std::uint8_t>> bytes) {
    outbox_.push_back({std::move(text), std::move(bytes)});
    if (!writing_) {
      doWrite();
    }
  }

private:
  struct Out {
    std::shared_ptr<const std::string> text;
    std::shared_ptr<const std::vector<std::uint8_t>> bytes;
  };

  void doRead() {
    ws_.async_read(buffer_, [self = shared_from_this()](beast::error_code ec, std::size_t) {
      if (ec) {
        self->finish();
        return;
      }
      if (self->ws_.got_text()) {
        self->core_->deliver({self->id_, Incoming::Kind::text, beast::buffers_to_string(self->buffer_.data())});
      }
      self->buffer_.consume(self->buffer_.size());
      self->doRead();
    });
  }

  void doWrite() {
    if (outbox_.empty()) {
      writing_ = false;
      return;
    }
    writing_ = true;
    const Out& out = outbox_.front();
    ws_.text(out.text != nullptr);
    auto done = [self = shared_from_this()](beast::error_code ec, std::size_t) {
      self->outbox_.pop_front();
      if (ec) {
        self->outbox_.clear();
        self->writing_ = false;
        return;
      }
      self->doWrite();
    };
    if (out.text) {
      ws_.async_write(net::buffer(*out.text), std::move(done));
    } else {
      ws_.async_write(net::buffer(*out.bytes), std::move(done));
    }
  }

  void finish() {
    if (opened_) {
      opened_ = false;
      core_->sessions.erase(id_);
      core_->deliver({id_, Incoming::Kind::closed, {}});
    }
  }

  websocket::stream<beast::tcp_stream> ws_;
  beast::flat_buffer buffer_;
  ServerCore* core_;
  std::uint64_t id_;
  std::deque<Out> outbox_;
  bool writing_ = false;
  bool opened_ = false;
};

/// One HTTP connection: the page, or the upgrade to the page's WebSocket.
class HttpSession : public std::enable_shared_from_this<HttpSession> {
public:
  HttpSession(tcp::socket socket, ServerCore* core) : stream_(std::move(socket)), core_(core) {}

  void run() {
    stream_.expires_after(std::chrono::seconds(30));
    http::async_read(stream_, buffer_, request_, [self = shared_from_this()](beast::error_code ec, std::size_t) {
      if (!ec) {
        self->onRequest();
      }
    });
  }

private:
  void onRequest() {
    stream_.expires_never();
    const std::string target(request_.target());
    const bool tokenOK = tokensMatch(tokenOf(target), core_->token);
    if (pathOf(target) == "/ws" && websocket::is_upgrade(request_)) {
      const std::string origin(request_[http::field::origin]);
      const std::string host(request_[http::field::host]);
      if (!tokenOK || !isSameOrigin(origin, host)) {
        std::fprintf(stderr, "simulator: refused a WebSocket (%s)\n", tokenOK ? "wrong Origin" : "wrong token");
        reply(http::status::forbidden, "text/plain", "forbidden\n");
        return;
      }
      auto session = std::make_shared<Session>(stream_.release_socket(), core_, core_->nextClient++);
      session->accept(std::move(request_));
      return;
    }
    if (request_.method() != http::verb::get || pathOf(target) != "/") {
      reply(http::status::not_found, "text/plain", "not found\n");
      return;
    }
    if (!tokenOK) {
      reply(http::status::forbidden, "text/plain", "forbidden: open the address the simulator printed\n");
      return;
    }
    reply(http::status::ok, "text/html; charset=utf-8", core_->page);
  }

  void reply(http::status status, const char* type, std::string body) {
    auto response = std::make_shared<http::response<http::string_body>>(status, request_.version());
    response->set(http::field::content_type, type);
    response->set(http::field::cache_control, "no-store");
    response->set("Referrer-Policy", "no-referrer");
    response->set("X-Content-Type-Options", "nosniff");
    response->body() = std::move(body);
    response->keep_alive(false);
    response->prepare_payload();
    http::async_write(stream_, *response, [self = shared_from_this(), response](beast::error_code, std::size_t) {
      beast::error_code ignored;
      self->stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
    });
  }

  beast::tcp_stream stream_;
  beast::flat_buffer buffer_;
  http::request<http::string_body> request_;
  ServerCore* core_;
};

void ServerCore::doAccept() {
  acceptor->async_accept([self = this](beast::error_code ec, tcp::socket socket) {
    if (!self->acceptor->is_open()) {
      return;
    }
    if (!ec) {
      beast::error_code ignored;
      socket.set_option(tcp::no_delay(true), ignored);
      std::make_shared<HttpSession>(std::move(socket), self)->run();
    }
    self->doAccept();
  });
}

} // namespace detail

HostServer::HostServer(std::string page, std::string token) : core_(std::make_shared<detail::ServerCore>()) {
  core_->page = std::move(page);
  core_->token = token.empty() ? randomToken() : std::move(token);
}

HostServer::~HostServer() {
  stop();
}

std::uint16_t HostServer::start(std::uint16_t port) {
  if (core_->running) {
    return core_->port;
  }
  core_->acceptor = std::make_unique<tcp::acceptor>(core_->ioc);
  const tcp::endpoint endpoint(net::ip::make_address("127.0.0.1"), port);
  beast::error_code ec;
  core_->acceptor->open(endpoint.protocol(), ec);
  if (!ec) {
    core_->acceptor->set_option(net::socket_base::reuse_address(true), ec);
  }
  if (!ec) {
    core_->acceptor->bind(endpoint, ec);
  }
  if (!ec) {
    core_->acceptor->listen(net::socket_base::max_listen_connections, ec);
  }
  if (ec) {
    throw std::runtime_error("simulator: cannot listen on 127.0.0.1:" + std::to_string(port) + ": " + ec.message());
  }
  core_->port = core_->acceptor->local_endpoint().port();
  core_->running = true;
  core_->doAccept();
  core_->thread = std::thread([core = core_.get()] { core->ioc.run(); });
  return core_->port;
}

void HostServer::stop() {
  if (!core_->running) {
    return;
  }
  core_->running = false;
  net::post(core_->ioc, [core = core_.get()] {
    beast::error_code ignored;
    core->acceptor->close(ignored);
    core->sessions.clear();
    core->ioc.stop();
  });
  core_->thread.join();
}

bool HostServer::flush(std::chrono::milliseconds timeout) {
  if (!core_->running) {
    return true;
  }
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (true) {
    auto drained = std::make_shared<std::promise<bool>>();
    auto answer = drained->get_future();
    net::post(core_->ioc, [core = core_.get(), drained] {
      bool idle = true;
      for (auto& [id, weak] : core->sessions) {
        if (auto s = weak.lock()) {
          idle = idle && s->idle();
        }
      }
      drained->set_value(idle);
    });
    if (answer.wait_until(deadline) != std::future_status::ready) {
      return false;
    }
    if (answer.get()) {
      return true;
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2)); // a write is on its way
  }
}

std::uint16_t HostServer::port() const {
  return core_->port;
}

const std::string& HostServer::token() const {
  return core_->token;
}

std::string HostServer::url() const {
  return "http://127.0.0.1:" + std::to_string(core_->port) + "/?token=" + core_->token;
}

std::vector<Incoming> HostServer::takeIncoming() {
  std::lock_guard lock(core_->mutex);
  std::vector<Incoming> out(std::make_move_iterator(core_->inbox.begin()), std::make_move_iterator(core_->inbox.end()));
  core_->inbox.clear();
  return out;
}

void HostServer::setWakeUp(std::function<void()> wakeUp) {
  std::lock_guard lock(core_->mutex);
  core_->wakeUp = std::move(wakeUp);
}

void HostServer::sendText(std::string text) {
  auto shared = std::make_shared<const std::string>(std::move(text));
  net::post(core_->ioc, [core = core_.get(), shared] {
    for (auto& [id, weak] : core->sessions) {
      if (auto s = weak.lock()) {
        s->send(shared, nullptr);
      }
    }
  });
}

void HostServer::sendBinary(std::vector<std::uint8_t> bytes) {
  auto shared = std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
  net::post(core_->ioc, [core = core_.get(), shared] {
    for (auto& [id, weak] : core->sessions) {
      if (auto s = weak.lock()) {
        s->send(nullptr, shared);
      }
    }
  });
}

std::size_t HostServer::openClients() const {
  std::lock_guard lock(core_->mutex);
  return core_->open;
}

} // namespace simulator
