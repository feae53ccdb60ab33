// The WebSocket client against real loopback servers: the sandbox, and a raw one that misbehaves on purpose.
#include "platform/networking/sockets/NativeSocketManager.h"
#include "platform/networking/tests/sockets/SocketTestSupport.h"
#include "sandbox/Sandbox.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <gtest/gtest.h>

using namespace networking;
using namespace socket_test;
using Kind = SocketManagerError::Kind;

namespace {

namespace net = boost::asio;
namespace websocket = boost::beast::websocket;
using tcp = net::ip::tcp;

// Counts what the sandbox sees of each connection end.
class Counter {
public:
  void add() {
    {
      std::lock_guard lock(mutex);
      ++value;
    }
    changed.notify_all();
  }
  bool waitFor(int count) {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, waitLimit, [&] { return value >= count; });
  }

private:
  std::mutex mutex;
  std::condition_variable changed;
  int value = 0;
};

class NativeSocketManagerTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Closes the connection once the client says anything.
    sandbox::WebSocketHandlers closing;
    closing.onBinary = [](const std::shared_ptr<sandbox::WebSocketConnection>& connection, std::vector<std::uint8_t>) {
      connection->close();
    };
    backend.server().webSocket("/ws/closing", closing);
    sandbox::WebSocketHandlers watched;
    watched.onClose = [this](const std::shared_ptr<sandbox::WebSocketConnection>&) { serverSawClose.add(); };
    backend.server().webSocket("/ws/watched", watched);
    port = backend.start();
  }

  std::string url(const std::string& path) const { return "ws://127.0.0.1:" + std::to_string(port) + path; }

  // A socket to `path` on the sandbox, reporting to `recorder`.
  std::unique_ptr<NativeSocketManager> socketTo(const std::string& path,
                                                SocketManagerConfiguration configuration = {}) {
    auto socket = std::make_unique<NativeSocketManager>(requestFor(url(path)), std::move(configuration));
    socket->setDelegate(recorder);
    return socket;
  }

  // One echo round trip: what arrives after it was caused before it (one thread delivers everything in order).
  void roundTrip(NativeSocketManager& socket, const std::string& text) {
    const auto before = recorder->events().size();
    socket.write(bytes(text));
    ASSERT_TRUE(recorder->waitForCount(before + 1));
    const auto last = recorder->events().back();
    ASSERT_EQ(last.kind, Event::Kind::data);
    EXPECT_EQ(last.data, bytes(text));
  }

  // What the sandbox's handlers touch is declared first, so it outlives the sandbox's thread.
  Counter serverSawClose;
  std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
  sandbox::Sandbox backend{*sandbox::loadFixtures(sandbox::defaultFixturesFolder())};
  std::uint16_t port = 0;
};

TEST_F(NativeSocketManagerTest, EchoesBinaryMessagesWholeAndInOrderOnTheSocketsThread) {
  auto socket = socketTo("/ws/echo");
  socket->connect();
  ASSERT_TRUE(recorder->waitForCount(1));
  ASSERT_EQ(recorder->kinds(), std::vector<std::string>{"established"});

  std::vector<foundation::Data> sent = {bytes("first"), foundation::Data(), bytes(std::string(1, '\0'))};
  std::vector<std::uint8_t> large(3 * 1024 * 1024 + 17);
  for (std::size_t i = 0; i < large.size(); ++i) {
    large[i] = static_cast<std::uint8_t>(i * 31 + i / 256);
  }
  sent.emplace_back(large);
  for (int i = 0; i < 20; ++i) {
    sent.push_back(bytes("packet " + std::to_string(i)));
  }
  for (const auto& message : sent) {
    socket->write(message);
  }
  ASSERT_TRUE(recorder->waitForCount(1 + sent.size()));

  const auto events = recorder->events();
  ASSERT_EQ(events.size(), 1 + sent.size());
  for (std::size_t i = 0; i < sent.size(); ++i) {
    ASSERT_EQ(events[i + 1].kind, Event::Kind::data) << i;
    EXPECT_EQ(events[i + 1].data, sent[i]) << "message " << i;
  }
  for (const auto& event : events) {
    EXPECT_EQ(event.thread, socket->callbackThreadID());
  }
  EXPECT_NE(socket->callbackThreadID(), std::this_thread::get_id());
}

TEST_F(NativeSocketManagerTest, ServerCloseIsReportedOnceWithItsCode) {
  auto socket = socketTo("/ws/closing");
  socket->connect();
  ASSERT_TRUE(recorder->waitForCount(1));
  socket->write(bytes("bye"));
  ASSERT_TRUE(recorder->waitForCount(2));
  EXPECT_EQ(recorder->events()[1].error, SocketManagerError::closedByServer(1000, ""));

  // The same socket opens again; nothing more of the first connection shows up in between.
  socket->connect();
  ASSERT_TRUE(recorder->waitForCount(3));
  socket->write(bytes("again"));
  ASSERT_TRUE(recorder->waitForCount(4));
  EXPECT_EQ(recorder->kinds(),
            (std::vector<std::string>{"established", "disconnected", "established", "disconnected"}));
}

TEST_F(NativeSocketManagerTest, ClientDisconnectIsReportedOnceAsClosedByClient) {
  auto socket = socketTo("/ws/watched");
  socket->connect();
  ASSERT_TRUE(recorder->waitForCount(1));
  socket->disconnect();
  ASSERT_TRUE(serverSawClose.waitFor(1)); // the server saw a close, not just a vanished client
  ASSERT_TRUE(recorder->waitForCount(2));
  EXPECT_EQ(recorder->events()[1].error, SocketManagerError::closedByClient());
  socket->disconnect(); // nothing left to close: no report

  auto echo = socketTo("/ws/echo");
  echo->connect();
  ASSERT_TRUE(recorder->waitForCount(3));
  roundTrip(*echo, "after");
  EXPECT_EQ(recorder->kinds(), (std::vector<std::string>{"established", "disconnected", "established", "data"}));
}

TEST_F(NativeSocketManagerTest, DisconnectWhileOpeningEndsTheOpeningAndTheSocketOpensAgain) {
  auto socket = socketTo("/ws/echo");
  socket->connect();
  socket->disconnect();
  ASSERT_TRUE(recorder->waitForCount(1));
  EXPECT_EQ(recorder->events()[0].error, SocketManagerError::closedByClient());

  socket->connect();
  ASSERT_TRUE(recorder->waitForCount(2));
  roundTrip(*socket, "reopened");
  EXPECT_EQ(recorder->kinds(), (std::vector<std::string>{"disconnected", "established", "data"}));
}

TEST_F(NativeSocketManagerTest, MessagesWrittenBeforeDisconnectStillGoOut) {
  struct Sink {
    std::mutex mutex;
    std::vector<std::vector<std::uint8_t>> received;
    Counter arrived;
  };
  auto sunk = std::make_shared<Sink>(); // the handler keeps it for as long as the sandbox runs
  sandbox::WebSocketHandlers sink;
  sink.onBinary = [sunk](const std::shared_ptr<sandbox::WebSocketConnection>&, std::vector<std::uint8_t> message) {
    {
      std::lock_guard lock(sunk->mutex);
      sunk->received.push_back(std::move(message));
    }
    sunk->arrived.add();
  };
  backend.server().webSocket("/ws/sink", sink);
  auto socket = socketTo("/ws/sink");
  socket->connect();
  ASSERT_TRUE(recorder->waitForCount(1));
  socket->write(bytes("one"));
  socket->write(bytes("two"));
  socket->disconnect();
  ASSERT_TRUE(sunk->arrived.waitFor(2));
  std::lock_guard lock(sunk->mutex);
  EXPECT_EQ(sunk->received, (std::vector<std::vector<std::uint8_t>>{{'o', 'n', 'e'}, {'t', 'w', 'o'}}));
}

TEST_F(NativeSocketManagerTest, ErrorsChangeNothing) {
  auto socket = socketTo("/ws/echo");
  socket->write(bytes("too early"));
  socket->connect();
  socket->connect(); // while opening
  ASSERT_TRUE(recorder->waitForCount(3));
  socket->connect(); // while open
  ASSERT_TRUE(recorder->waitForCount(4));
  roundTrip(*socket, "still open");

  const auto events = recorder->events();
  ASSERT_EQ(recorder->kinds(), (std::vector<std::string>{"error", "error", "established", "error", "data"}));
  EXPECT_EQ(events[0].error, SocketManagerError::notConnected());
  EXPECT_EQ(events[1].error, SocketManagerError::alreadyConnected());
  EXPECT_EQ(events[3].error, SocketManagerError::alreadyConnected());
}

struct FailedOpening {
  const char* name;
  // Builds the URL from the sandbox's port and a port nobody listens on.
  std::function<std::string(std::uint16_t sandboxPort, std::uint16_t closedPort)> url;
  SocketManagerConfiguration configuration;
  Kind expected;
};

std::uint16_t closedPort() {
  net::io_context ioc;
  tcp::acceptor acceptor(ioc, tcp::endpoint(net::ip::make_address("127.0.0.1"), 0));
  return acceptor.local_endpoint().port(); // closed again when the acceptor goes
}

TEST_F(NativeSocketManagerTest, FailedOpeningsEndOnceWithTheirReason) {
  const auto text = [](std::uint16_t p) { return std::to_string(p); };
  const std::vector<FailedOpening> cases = {
      {"connection refused",
       [&](auto, auto closed) { return "ws://127.0.0.1:" + text(closed) + "/ws/echo"; },
       {},
       Kind::connectionFailed},
      {"no WebSocket at that path",
       [&](auto sandboxPort, auto) { return "ws://127.0.0.1:" + text(sandboxPort) + "/nowhere"; },
       {},
       Kind::connectionFailed},
      {"plain ws to a public name",
       [](auto, auto) { return std::string("ws://feed.duduv.example/ws/echo"); },
       {},
       Kind::insecureConnectionRefused},
      {"plain ws to a public address",
       [](auto, auto) { return std::string("ws://10.20.30.40:9000/ws/echo"); },
       {},
       Kind::insecureConnectionRefused},
      {"plain ws mapped to a public address", [](auto, auto) { return std::string("ws://127.0.0.1/ws/echo"); },
       SocketManagerConfiguration{{{"127.0.0.1", HostRoute{"10.20.30.40", 80}}}, {}, {}},
       Kind::insecureConnectionRefused},
      {"not a WebSocket URL",
       [](auto, auto) { return std::string("https://127.0.0.1/ws/echo"); },
       {},
       Kind::invalidURL},
  };
  const auto refused = closedPort();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto events = std::make_shared<Recorder>();
    NativeSocketManager socket(requestFor(c.url(port, refused)), c.configuration);
    socket.setDelegate(events);
    socket.connect();
    ASSERT_TRUE(events->waitForCount(1));
    socket.write(bytes("after")); // answered after anything the failed opening still had to say
    ASSERT_TRUE(events->waitForCount(2));
    const auto seen = events->events();
    ASSERT_EQ(events->kinds(), (std::vector<std::string>{"disconnected", "error"}));
    EXPECT_EQ(seen[0].error->kind(), c.expected) << seen[0].error->localizedDescription();
    EXPECT_EQ(seen[1].error, SocketManagerError::notConnected());
  }
}

TEST_F(NativeSocketManagerTest, HostMapLetsAProductionNameReachTheSandboxWithTheRequestsHeaders) {
  SocketManagerConfiguration configuration;
  configuration.hostMap["Prices.Duduv.Example"] = HostRoute{"127.0.0.1", port};
  auto request = requestFor("ws://prices.duduv.example/ws/echo?v=2");
  request.headers = {{"X-Feed-Client", "ios"}};
  NativeSocketManager socket(request, configuration);
  socket.setDelegate(recorder);
  socket.connect();
  ASSERT_TRUE(recorder->waitForCount(1));
  ASSERT_EQ(recorder->kinds(), std::vector<std::string>{"established"});
  roundTrip(socket, "mapped");

  const auto upgrade = backend.server().requestLog().back();
  EXPECT_EQ(upgrade.target, "/ws/echo?v=2");
  EXPECT_EQ(upgrade.header("Host"), "prices.duduv.example");
  EXPECT_EQ(upgrade.header("X-Feed-Client"), "ios");
}

// Upgrades one connection, starts a 1000-byte binary message, sends a tenth of it and drops the connection.
class DroppingServer {
public:
  DroppingServer() : acceptor(ioc, tcp::endpoint(net::ip::make_address("127.0.0.1"), 0)) {
    acceptor.async_accept([this](boost::system::error_code ec, tcp::socket socket) {
      if (ec) {
        return;
      }
      ws = std::make_unique<websocket::stream<tcp::socket>>(std::move(socket));
      ws->async_accept([this](boost::system::error_code ec) {
        if (ec) {
          return;
        }
        frame = {0x82, 126, 0x03, 0xE8}; // final binary frame, 16-bit length 1000
        frame.resize(4 + 100, 0x5A);
        net::async_write(ws->next_layer(), net::buffer(frame), [this](boost::system::error_code, std::size_t) {
          boost::system::error_code ignored;
          ws->next_layer().close(ignored);
        });
      });
    });
    thread = std::thread([this] { ioc.run(); });
  }
  ~DroppingServer() {
    ioc.stop();
    thread.join();
  }
  std::uint16_t port() const { return acceptor.local_endpoint().port(); }

private:
  net::io_context ioc;
  tcp::acceptor acceptor;
  std::unique_ptr<websocket::stream<tcp::socket>> ws;
  std::vector<std::uint8_t> frame;
  std::thread thread;
};

TEST(NativeSocketManagerDropTest, AConnectionDroppedMidMessageEndsOnceAsLostWithNoPartialMessage) {
  DroppingServer server;
  auto recorder = std::make_shared<Recorder>();
  NativeSocketManager socket(requestFor("ws://127.0.0.1:" + std::to_string(server.port()) + "/"),
                             SocketManagerConfiguration{});
  socket.setDelegate(recorder);
  socket.connect();
  ASSERT_TRUE(recorder->waitForCount(2));
  socket.write(bytes("after"));
  ASSERT_TRUE(recorder->waitForCount(3));
  const auto events = recorder->events();
  ASSERT_EQ(recorder->kinds(), (std::vector<std::string>{"established", "disconnected", "error"}));
  EXPECT_EQ(events[1].error->kind(), Kind::connectionLost);
  EXPECT_EQ(events[2].error, SocketManagerError::notConnected());
}

// The delegate may let go of the socket from inside a callback, as a connection manager being torn down does.
class Releaser : public Recorder {
public:
  std::unique_ptr<NativeSocketManager> socket;
  void socketDisconnected(const SocketManagerError& error) override {
    socket.reset();
    Recorder::socketDisconnected(error);
  }
};

TEST_F(NativeSocketManagerTest, TheSocketCanBeReleasedInsideItsOwnCallback) {
  auto releaser = std::make_shared<Releaser>();
  releaser->socket =
      std::make_unique<NativeSocketManager>(requestFor(url("/ws/closing")), SocketManagerConfiguration{});
  releaser->socket->setDelegate(releaser);
  releaser->socket->connect();
  ASSERT_TRUE(releaser->waitForCount(1));
  releaser->socket->write(bytes("bye"));
  ASSERT_TRUE(releaser->waitForCount(2));
  EXPECT_EQ(releaser->kinds(), (std::vector<std::string>{"established", "disconnected"}));
}

TEST_F(NativeSocketManagerTest, SocketsMadeWithoutAConfigurationUseTheProcessWideOne) {
  const auto saved = NativeSocketManager::defaultConfiguration();
  SocketManagerConfiguration configuration;
  configuration.hostMap["feed.duduv.example"] = HostRoute{"127.0.0.1", port};
  NativeSocketManager::setDefaultConfiguration(configuration);
  NativeSocketManager socket(requestFor("ws://feed.duduv.example/ws/echo"));
  NativeSocketManager::setDefaultConfiguration(saved);
  socket.setDelegate(recorder);
  socket.connect();
  ASSERT_TRUE(recorder->waitForCount(1));
  EXPECT_EQ(recorder->kinds(), std::vector<std::string>{"established"});
}

} // namespace
