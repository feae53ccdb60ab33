#include "sandbox/Fixtures.h"
#include "sandbox/Sandbox.h"
#include "sandbox/Server.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <gtest/gtest.h>

#include <condition_variable>
#include <fstream>
#include <mutex>
#include <thread>

namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
namespace net = boost::asio;
using tcp = net::ip::tcp;
using namespace sandbox;
using namespace std::chrono_literals;

namespace {

// A blocking HTTP/1.1 client on one connection, so tests can see what the server does with keep-alive.
class Client {
public:
  explicit Client(std::uint16_t port) : socket(ioc) {
    socket.connect(tcp::endpoint(net::ip::make_address("127.0.0.1"), port));
  }

  http::response<http::string_body> send(http::verb method, const std::string& target, std::string body = {},
                                         std::vector<std::pair<std::string, std::string>> headers = {}) {
    http::request<http::string_body> request(method, target, 11);
    request.set(http::field::host, "127.0.0.1");
    for (auto& [name, value] : headers) {
      request.set(name, value);
    }
    request.body() = std::move(body);
    request.prepare_payload();
    http::write(socket, request);
    http::response<http::string_body> response;
    http::read(socket, buffer, response);
    return response;
  }

private:
  net::io_context ioc;
  tcp::socket socket;
  beast::flat_buffer buffer;
};

// Collects values from the server's thread and lets the test wait for them.
template <typename T>
class Inbox {
public:
  void push(T value) {
    {
      std::lock_guard lock(mutex);
      items.push_back(std::move(value));
    }
    changed.notify_all();
  }
  bool waitForCount(std::size_t count, std::chrono::milliseconds timeout = 5s) {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, timeout, [&] { return items.size() >= count; });
  }
  std::vector<T> snapshot() {
    std::lock_guard lock(mutex);
    return items;
  }

private:
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<T> items;
};

class ServerTest : public ::testing::Test {
protected:
  void SetUp() override {
    server.route("GET", "/echo", [](const Request& request) {
      return Response::json(200, "{\"path\":\"" + request.path + "\",\"query\":\"" + request.query + "\"}");
    });
    server.route("POST", "/echo", [](const Request& request) {
      Response response;
      response.status = 201;
      response.headers = {{"Content-Type", "text/plain"}, {"X-Seen-Length", std::to_string(request.body.size())}};
      response.body = request.body;
      return response;
    });
    port = server.start();
    ASSERT_NE(port, 0);
  }

  static ServerOptions options() {
    ServerOptions options;
    options.drainTimeout = 200ms; // a reply that never comes holds `stop` this long
    return options;
  }

  Server server{options()};
  std::uint16_t port = 0;
};

TEST_F(ServerTest, RoutesAndRepliesAndLogsEveryRequest) {
  Client client(port);
  auto get = client.send(http::verb::get, "/echo?symbol=INFY&x=1", {}, {{"X-Trace", "abc"}});
  EXPECT_EQ(get.result_int(), 200);
  EXPECT_EQ(get[http::field::content_type], "application/json");
  EXPECT_EQ(get.body(), R"({"path":"/echo","query":"symbol=INFY&x=1"})");

  auto post = client.send(http::verb::post, "/echo", "{\"qty\":5}", {{"Content-Type", "application/json"}});
  EXPECT_EQ(post.result_int(), 201);
  EXPECT_EQ(post["X-Seen-Length"], "9");
  EXPECT_EQ(post.body(), "{\"qty\":5}");

  const auto log = server.requestLog();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].method, "GET");
  EXPECT_EQ(log[0].target, "/echo?symbol=INFY&x=1");
  EXPECT_EQ(log[0].header("x-trace"), "abc");
  EXPECT_EQ(log[1].method, "POST");
  EXPECT_EQ(log[1].path, "/echo");
  EXPECT_EQ(log[1].body, "{\"qty\":5}");
  EXPECT_EQ(log[1].header("Content-Type"), "application/json");

  server.clearRequestLog();
  EXPECT_TRUE(server.requestLog().empty());
}

TEST_F(ServerTest, UnknownPathAndWrongMethodAreJSONErrors) {
  Client client(port);
  struct Case {
    http::verb method;
    const char* target;
    int status;
  };
  for (const Case& c : {Case{http::verb::get, "/missing", 404}, Case{http::verb::delete_, "/echo", 405}}) {
    auto response = client.send(c.method, c.target);
    EXPECT_EQ(response.result_int(), c.status) << c.target;
    EXPECT_EQ(response[http::field::content_type], "application/json");
  }
}

TEST_F(ServerTest, KeepsConnectionsAlive) {
  Client first(port);
  first.send(http::verb::get, "/echo");
  first.send(http::verb::get, "/echo");
  Client second(port);
  second.send(http::verb::get, "/echo");
  const auto log = server.requestLog();
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[0].connectionId, log[1].connectionId);
  EXPECT_NE(log[0].connectionId, log[2].connectionId);
}

TEST_F(ServerTest, AsyncHandlerRepliesFromAnotherThread) {
  Inbox<Responder> pending;
  server.routeAsync("GET", "/later", [&](const Request&, Responder respond) { pending.push(std::move(respond)); });
  std::thread replier([&] {
    ASSERT_TRUE(pending.waitForCount(1));
    auto respond = pending.snapshot().front();
    respond(Response::json(202, "{\"late\":true}"));
    respond(Response::json(500, "{}")); // only the first reply counts
  });
  Client client(port);
  auto response = client.send(http::verb::get, "/later");
  replier.join();
  EXPECT_EQ(response.result_int(), 202);
  EXPECT_EQ(response.body(), "{\"late\":true}");
  // The connection still serves the next request.
  EXPECT_EQ(client.send(http::verb::get, "/echo").result_int(), 200);
  server.stop(); // before `pending` goes
}

TEST_F(ServerTest, StopsAfterTheBoundWhenAHeldReplyNeverComes) {
  Inbox<Responder> pending;
  server.routeAsync("GET", "/stall", [&](const Request&, Responder respond) { pending.push(std::move(respond)); });
  std::thread caller([&] {
    Client client(port);
    EXPECT_THROW(client.send(http::verb::get, "/stall"), boost::system::system_error);
  });
  ASSERT_TRUE(pending.waitForCount(1));
  server.stop();
  caller.join();
  pending.snapshot().front()(Response::json(200, "{}")); // harmless after the stop
  server.stop();
}

TEST(ServerDrainTest, StopWaitsForRepliesStillInFlightAndTakesNoNewConnections) {
  Inbox<Responder> pending;
  Inbox<std::size_t> draining;
  ServerOptions options;
  options.drainTimeout = 10s;
  options.onDrain = [&](std::size_t inFlight) { draining.push(inFlight); };
  Server server(options);
  server.routeAsync("GET", "/slow", [&](const Request&, Responder respond) { pending.push(std::move(respond)); });
  const auto port = server.start();

  std::optional<http::response<http::string_body>> reply;
  std::thread caller([&] { reply = Client(port).send(http::verb::get, "/slow"); });
  ASSERT_TRUE(pending.waitForCount(1));
  std::thread stopper([&] { server.stop(); });
  ASSERT_TRUE(draining.waitForCount(1));
  EXPECT_EQ(draining.snapshot().front(), 1u);
  EXPECT_THROW(Client{port}, boost::system::system_error); // the listener is closed while draining
  pending.snapshot().front()(Response::json(200, "{\"late\":true}"));
  caller.join();
  stopper.join();
  ASSERT_TRUE(reply.has_value());
  EXPECT_EQ(reply->result_int(), 200);
  EXPECT_EQ(reply->body(), "{\"late\":true}");
}

TEST_F(ServerTest, PathPatternsMatchOneSegmentEachAndExactPathsComeFirst) {
  server.route("GET", "/user/{id}/passcode", [](const Request& request) {
    return Response::json(200, "{\"id\":\"" + request.pathParameter("id") + "\"}");
  });
  server.route("GET", "/user/me/passcode", [](const Request&) { return Response::json(200, "{\"exact\":true}"); });
  server.route("DELETE", "/token/{token}/", [](const Request& request) {
    return Response::json(200, "{\"token\":\"" + request.pathParameter("token") + "\"}");
  });
  struct Case {
    http::verb method;
    const char* target;
    int status;
    const char* body;
  };
  const Case cases[] = {
      {http::verb::get, "/user/42/passcode", 200, "{\"id\":\"42\"}"},
      {http::verb::get, "/user/me/passcode", 200, "{\"exact\":true}"},
      {http::verb::get, "/user/a%2Fb/passcode?x=1", 200, "{\"id\":\"a/b\"}"},
      {http::verb::get, "/user//passcode", 404, nullptr},
      {http::verb::get, "/user/1/2/passcode", 404, nullptr},
      {http::verb::post, "/user/42/passcode", 405, nullptr},
      {http::verb::delete_, "/token/t%2B1/", 200, "{\"token\":\"t+1\"}"},
      {http::verb::delete_, "/token/t1", 404, nullptr},
  };
  Client client(port);
  for (const Case& c : cases) {
    const auto response = client.send(c.method, c.target);
    EXPECT_EQ(response.result_int(), c.status) << c.target;
    if (c.body) {
      EXPECT_EQ(response.body(), c.body) << c.target;
    }
  }
}

TEST_F(ServerTest, WebSocketCarriesBinaryMessagesBothWaysAndClosesFromTheServer) {
  Inbox<std::vector<std::uint8_t>> received;
  Inbox<std::shared_ptr<WebSocketConnection>> opened;
  Inbox<int> closed;
  WebSocketHandlers handlers;
  handlers.onOpen = [&](const std::shared_ptr<WebSocketConnection>& connection) { opened.push(connection); };
  handlers.onBinary = [&](const std::shared_ptr<WebSocketConnection>& connection, std::vector<std::uint8_t> message) {
    received.push(message);
    std::reverse(message.begin(), message.end());
    connection->sendBinary(std::move(message));
  };
  handlers.onClose = [&](const std::shared_ptr<WebSocketConnection>&) { closed.push(1); };
  server.webSocket("/feed", handlers);

  net::io_context ioc;
  websocket::stream<tcp::socket> ws(ioc);
  ws.next_layer().connect(tcp::endpoint(net::ip::make_address("127.0.0.1"), port));
  ws.handshake("127.0.0.1", "/feed?client=test");
  ASSERT_TRUE(opened.waitForCount(1));
  EXPECT_EQ(opened.snapshot().front()->upgradeRequest().query, "client=test");

  const std::vector<std::uint8_t> packet = {35, 0xBC, 0x01, 0x00, 0xFF};
  ws.binary(true);
  ws.write(net::buffer(packet));
  beast::flat_buffer buffer;
  ws.read(buffer);
  EXPECT_TRUE(ws.got_binary());
  const auto* bytes = static_cast<const std::uint8_t*>(buffer.data().data());
  EXPECT_EQ(std::vector<std::uint8_t>(bytes, bytes + buffer.size()),
            (std::vector<std::uint8_t>{0xFF, 0x00, 0x01, 0xBC, 35}));
  ASSERT_TRUE(received.waitForCount(1));
  EXPECT_EQ(received.snapshot().front(), packet);

  // Server-pushed messages arrive whole and in order, then the server's close.
  auto connection = opened.snapshot().front();
  connection->sendBinary({1, 2, 3});
  connection->sendBinary(std::vector<std::uint8_t>(70000, 7));
  connection->close();
  buffer.clear();
  ws.read(buffer);
  EXPECT_EQ(buffer.size(), 3u);
  buffer.clear();
  ws.read(buffer);
  EXPECT_EQ(buffer.size(), 70000u);
  buffer.clear();
  beast::error_code ec;
  ws.read(buffer, ec);
  EXPECT_EQ(ec, websocket::error::closed);
  EXPECT_EQ(ws.reason().code, websocket::close_code::normal);
  ASSERT_TRUE(closed.waitForCount(1));
  EXPECT_EQ(server.requestLog().back().path, "/feed");

  server.stop();
  connection->sendBinary({9}); // the server is gone: nothing happens
  EXPECT_EQ(closed.snapshot().size(), 1u);
}

TEST(FixturesTest, LoadsTheDemoUser) {
  auto fixtures = loadFixtures(defaultFixturesFolder());
  ASSERT_TRUE(fixtures.has_value()) << fixtures.error();
  EXPECT_GT(fixtures->demoUser.userID, 0);
  EXPECT_FALSE(fixtures->demoUser.accessToken.empty());
  EXPECT_FALSE(fixtures->demoUser.username.empty());
}

TEST(FixturesTest, ReportsMissingAndBrokenFiles) {
  const auto folder = std::filesystem::path(std::getenv("DUDUV_HOME")) / "fixtures";
  std::filesystem::create_directories(folder);
  std::filesystem::remove(folder / "demo-user.json");
  auto missing = loadFixtures(folder);
  ASSERT_FALSE(missing.has_value());
  EXPECT_NE(missing.error().find("demo-user.json"), std::string::npos);

  std::ofstream(folder / "demo-user.json") << "{\"userID\": \"not a number\"}";
  auto broken = loadFixtures(folder);
  ASSERT_FALSE(broken.has_value());
  EXPECT_NE(broken.error().find("demo-user.json"), std::string::npos);
  std::filesystem::remove_all(folder);
}

TEST(SandboxTest, ServesHealthOnAnEphemeralPort) {
  Sandbox sandbox(*loadFixtures(defaultFixturesFolder()));
  const auto port = sandbox.start();
  EXPECT_EQ(sandbox.baseURL(), "http://127.0.0.1:" + std::to_string(port));
  Client client(port);
  auto response = client.send(http::verb::get, "/health");
  EXPECT_EQ(response.result_int(), 200);
  EXPECT_EQ(response.body(), "{\"status\":\"ok\"}");
}

TEST(SandboxTest, SessionEndpointsAnswer401WithoutTheDemoCredentials) {
  Sandbox sandbox(*loadFixtures(defaultFixturesFolder()));
  sandbox.routeWithSession("GET", "/private", [](const Request&) { return Response::json(200, "{\"ok\":true}"); });
  const auto port = sandbox.start();
  const DemoUser& user = sandbox.fixtures().demoUser;
  const std::string bearer = "Bearer " + user.accessToken;
  const std::string userID = std::to_string(user.userID);
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> headers;
    int status;
  };
  const std::vector<Case> cases = {
      {"both credentials", {{"Authorization", bearer}, {"X-User-Id", userID}}, 200},
      {"no credentials", {}, 401},
      {"token only", {{"Authorization", bearer}}, 401},
      {"wrong token", {{"Authorization", bearer + "x"}, {"X-User-Id", userID}}, 401},
      {"other user", {{"Authorization", bearer}, {"X-User-Id", userID + "1"}}, 401},
      {"token without scheme", {{"Authorization", user.accessToken}, {"X-User-Id", userID}}, 401},
  };
  Client client(port);
  for (const Case& c : cases) {
    auto response = client.send(http::verb::get, "/private", {}, c.headers);
    EXPECT_EQ(response.result_int(), c.status) << c.name;
  }
}

} // namespace
