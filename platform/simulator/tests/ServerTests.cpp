// The page server: the token guards the page and the WebSocket, the Origin must be the page's own, messages go
// both ways.
#include "platform/foundation/RunLoop.h"
#include "platform/simulator/HostServer.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include <gtest/gtest.h>

#include <chrono>

using namespace simulator;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
namespace net = boost::asio;
using tcp = net::ip::tcp;

namespace {

class ServerTest : public testing::Test {
protected:
  void SetUp() override { port = server.start(); }
  HostServer server{"<html>page</html>", "0123456789abcdef0123456789abcdef"};
  std::uint16_t port = 0;
  net::io_context ioc;

  http::response<http::string_body> get(const std::string& target) {
    beast::tcp_stream stream(ioc);
    stream.connect(tcp::endpoint(net::ip::make_address("127.0.0.1"), port));
    http::request<http::empty_body> request(http::verb::get, target, 11);
    request.set(http::field::host, "127.0.0.1:" + std::to_string(port));
    http::write(stream, request);
    beast::flat_buffer buffer;
    http::response<http::string_body> response;
    http::read(stream, buffer, response);
    return response;
  }

  /// Opens the WebSocket with `target` and `origin`; the error of the handshake.
  beast::error_code open(websocket::stream<tcp::socket>& ws, const std::string& target, const std::string& origin) {
    ws.next_layer().connect(tcp::endpoint(net::ip::make_address("127.0.0.1"), port));
    ws.set_option(websocket::stream_base::decorator(
        [origin](websocket::request_type& r) { r.set(http::field::origin, origin); }));
    beast::error_code ec;
    ws.handshake("127.0.0.1:" + std::to_string(port), target, ec);
    return ec;
  }

  std::string origin() const { return "http://127.0.0.1:" + std::to_string(port); }
};

TEST_F(ServerTest, ThePageNeedsTheToken) {
  EXPECT_EQ(server.url(), "http://127.0.0.1:" + std::to_string(port) + "/?token=0123456789abcdef0123456789abcdef");
  const auto page = get("/?token=0123456789abcdef0123456789abcdef");
  EXPECT_EQ(page.result(), http::status::ok);
  EXPECT_EQ(page.body(), "<html>page</html>");
  EXPECT_EQ(page[http::field::cache_control], "no-store");
  EXPECT_EQ(get("/").result(), http::status::forbidden);
  EXPECT_EQ(get("/?token=0123456789abcdef0123456789abcdee").result(), http::status::forbidden);
  EXPECT_EQ(get("/elsewhere?token=0123456789abcdef0123456789abcdef").result(), http::status::not_found);
}

TEST_F(ServerTest, AWebSocketWithAWrongTokenOrOriginIsRefused) {
  struct Case {
    const char* what;
    std::string target;
    std::string origin;
  };
  const std::vector<Case> refused{
      {"no token", "/ws", origin()},
      {"wrong token", "/ws?token=ffffffffffffffffffffffffffffffff", origin()},
      {"a short token", "/ws?token=0123", origin()},
      {"another site's page", "/ws?token=0123456789abcdef0123456789abcdef", "https://example.com"},
      {"another local page", "/ws?token=0123456789abcdef0123456789abcdef", "http://127.0.0.1:1"},
      {"no Origin", "/ws?token=0123456789abcdef0123456789abcdef", ""},
  };
  for (const Case& c : refused) {
    websocket::stream<tcp::socket> ws(ioc);
    EXPECT_TRUE(open(ws, c.target, c.origin)) << c.what;
  }
  EXPECT_TRUE(server.takeIncoming().empty()) << "no refused page got through";
}

TEST_F(ServerTest, MessagesTravelBothWaysForThePagesOwnOrigin) {
  std::atomic<int> wakes{0};
  server.setWakeUp([&] { ++wakes; });
  websocket::stream<tcp::socket> ws(ioc);
  ASSERT_FALSE(open(ws, "/ws?token=0123456789abcdef0123456789abcdef", origin()));
  ws.write(net::buffer(std::string(R"({"type":"key","key":"text","text":"a"})")));

  std::vector<Incoming> got;
  ASSERT_TRUE(foundation::RunLoop::main().runUntil([&] {
    for (auto& in : server.takeIncoming()) {
      got.push_back(std::move(in));
    }
    return got.size() >= 2;
  }));
  EXPECT_EQ(got[0].kind, Incoming::Kind::opened);
  EXPECT_EQ(got[1].kind, Incoming::Kind::text);
  EXPECT_EQ(got[1].text, R"({"type":"key","key":"text","text":"a"})");
  EXPECT_GE(wakes.load(), 2);
  EXPECT_EQ(server.openClients(), 1U);

  server.sendBinary({'F', 1, 2});
  server.sendText("hello");
  beast::flat_buffer buffer;
  ws.read(buffer);
  EXPECT_TRUE(ws.got_binary());
  EXPECT_EQ(buffer.size(), 3U);
  buffer.consume(buffer.size());
  ws.read(buffer);
  EXPECT_TRUE(ws.got_text());
  EXPECT_EQ(beast::buffers_to_string(buffer.data()), "hello");

  // A page reached through a forwarded port keeps working: its Origin is its own Host, whatever the port.
  EXPECT_TRUE(isSameOrigin("http://localhost:9000", "localhost:9000"));
  EXPECT_FALSE(isSameOrigin("http://localhost:9000", "localhost:9001"));
  EXPECT_FALSE(isSameOrigin("", ""));
}

} // namespace
