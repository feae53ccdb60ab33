// The order endpoints' refusals and the matcher's rules, without the app's client.
#include "sandbox/Sandbox.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <thread>

namespace http = boost::beast::http;
namespace net = boost::asio;
using tcp = net::ip::tcp;
using nlohmann::json;
using namespace sandbox;

namespace {

struct Reply {
  int status = 0;
  json body;
};

class OrderEndpointsTest : public ::testing::Test {
protected:
  void SetUp() override { port = backend.start(); }

  Reply send(http::verb method, const std::string& target, std::string body = {}, bool session = true) {
    net::io_context ioc;
    tcp::socket socket(ioc);
    socket.connect(tcp::endpoint(net::ip::make_address("127.0.0.1"), port));
    http::request<http::string_body> request(method, target, 11);
    request.set(http::field::host, "order.duduv.test");
    if (session) {
      const auto& user = backend.fixtures().demoUser;
      request.set(http::field::authorization, "Bearer " + user.accessToken);
      request.set("X-User-Id", std::to_string(user.userID));
    }
    request.body() = std::move(body);
    request.prepare_payload();
    http::write(socket, request);
    boost::beast::flat_buffer buffer;
    http::response<http::string_body> response;
    http::read(socket, buffer, response);
    return Reply{static_cast<int>(response.result_int()), json::parse(response.body(), nullptr, false)};
  }

  static std::string order(json changes) {
    json body{{"source", "I"},          {"txn_type", "B"}, {"exchange", "NSE"}, {"segment", "E"},      {"product", "I"},
              {"security_id", "10001"}, {"quantity", 1},   {"validity", "DAY"}, {"order_type", "LMT"}, {"price", 1000}};
    for (auto& [key, value] : changes.items()) {
      if (value.is_null()) {
        body.erase(key);
      } else {
        body[key] = value;
      }
    }
    return body.dump();
  }

  Fixtures seed = *loadFixtures(defaultFixturesFolder());
  Sandbox backend{seed};
  std::uint16_t port = 0;
};

} // namespace

TEST_F(OrderEndpointsTest, MalformedOrdersAreRefusedWithoutAnOrder) {
  const std::pair<const char*, json> cases[] = {
      {"/order/txn/v1/place/regular", json{{"security_id", "999"}}},
      {"/order/txn/v1/place/regular", json{{"security_id", 10001}}},
      {"/order/txn/v1/place/regular", json{{"txn_type", "X"}}},
      {"/order/txn/v1/place/regular", json{{"quantity", 0}}},
      {"/order/txn/v1/place/regular", json{{"quantity", "1"}}},
      {"/order/txn/v1/place/regular", json{{"price", "1000"}}},
      {"/order/txn/v1/place/regular", json{{"price", nullptr}}},
      {"/order/txn/v1/place/regular", json{{"order_type", "SL"}}}, // no trigger price
      {"/order/txn/v1/place/regular", json{{"order_type", "LMT"}, {"price", 0}}},
      {"/order/txn/v1/place/regular", json{{"product", "B"}}}, // bracket on the regular path
      {"/order/txn/v1/place/bracket", json{{"product", "I"}}},
      {"/order/txn/v1/place/regular", json{{"off_mkt_flag", "true"}}}, // a text, not a boolean
      {"/order/txn/v1/modify/regular", json{{"order_no", "1"}}},       // no such order
  };
  for (const auto& [path, changes] : cases) {
    const auto reply = send(http::verb::post, path, order(changes));
    EXPECT_TRUE(reply.status == 400 || (reply.status == 200 && reply.body["status"] == "FAILURE"))
        << path << " " << changes.dump() << " -> " << reply.status;
  }
  EXPECT_EQ(send(http::verb::post, "/order/txn/v1/place/regular", "not json").status, 400);
  EXPECT_EQ(send(http::verb::post, "/order/txn/v1/cancel/regular", "{}").status, 400);
  EXPECT_TRUE(backend.orders().orders().empty());
}

TEST_F(OrderEndpointsTest, EveryOrderEndpointNeedsTheSession) {
  const std::pair<http::verb, const char*> endpoints[] = {
      {http::verb::post, "/order/txn/v1/place/regular"},    {http::verb::post, "/order/txn/v1/place/bracket"},
      {http::verb::post, "/order/txn/v1/place/cover"},      {http::verb::post, "/order/txn/v1/modify/regular"},
      {http::verb::post, "/order/txn/v1/modify/bracket"},   {http::verb::post, "/order/txn/v1/modify/cover"},
      {http::verb::post, "/order/txn/v1/cancel/regular"},   {http::verb::post, "/order/txn/v1/exit/regular"},
      {http::verb::post, "/order/txn/v1/exit/bracket"},     {http::verb::post, "/order/txn/v1/exit/cover"},
      {http::verb::get, "/order/info/v1/orderbook"},        {http::verb::get, "/order/info/v1/tradedetails"},
      {http::verb::get, "/order/info/past/v1/search"},      {http::verb::get, "/order/info/past/v1/tradedetails"},
      {http::verb::get, "/margin/calculator/api/v1/order"}, {http::verb::get, "/exchange/mkt/v2/status"},
  };
  for (const auto& [method, path] : endpoints) {
    EXPECT_EQ(send(method, path, order({}), false).status, 401) << path;
  }
  EXPECT_TRUE(backend.orders().orders().empty());
}

TEST_F(OrderEndpointsTest, QueriesAreCheckedAndPaged) {
  EXPECT_EQ(send(http::verb::get, "/order/info/past/v1/search?page_num=0&page_size=50").status, 400);
  EXPECT_EQ(send(http::verb::get, "/order/info/past/v1/search?page_num=1").status, 400);
  EXPECT_EQ(send(http::verb::get, "/order/info/past/v1/search?page_num=x&page_size=5").status, 400);
  const auto beyond = send(http::verb::get, "/order/info/past/v1/search?page_num=99&page_size=50");
  EXPECT_EQ(beyond.status, 200);
  EXPECT_EQ(beyond.body["data"]["total_count"], 60);
  EXPECT_TRUE(beyond.body["data"]["results"].empty());
  EXPECT_EQ(send(http::verb::get, "/order/info/v1/tradedetails?segment=E").status, 400);
  EXPECT_EQ(send(http::verb::get, "/margin/calculator/api/v1/order?source=I&price=1").status, 400);
  const auto margin =
      send(http::verb::get, "/margin/calculator/api/v1/order?source=I&price=0&trigger_price=0&quantity=3&product=C&"
                            "segment=E&exchange=NSE&security_id=10001&txn_type=B");
  ASSERT_EQ(margin.status, 200);
  EXPECT_DOUBLE_EQ(margin.body["data"]["t_total_margin"].get<double>(), 3189.9); // 3 x 1063.30 at the market
}

TEST(OrderMatcherTest, ObserversHearEveryChangeInOrderFromAnyThread) {
  const Fixtures seed = *loadFixtures(defaultFixturesFolder());
  auto prices = std::make_shared<FixturePriceSource>(seed);
  OrderMatcher matcher(seed, prices, [] { return std::string("2024-03-15 09:15:00"); });
  std::vector<std::string> heard;
  matcher.addObserver([&](const SandboxOrder& order) { heard.push_back(order.orderNo + " " + order.status); });

  const ScripKey key{"BSE", 530001}; // last price 1063.2
  OrderTerms terms{"B", "BSE", "E", "M", 530001, 5, "DAY", "LMT", 1050, std::nullopt, false};
  const auto first = matcher.place(terms);
  terms.txnType = "S";
  terms.price = 1070;
  const auto second = matcher.place(terms);
  ASSERT_TRUE(first.accepted && second.accepted);
  // Moves from another thread (a price simulator's) run the matcher there.
  std::thread mover([&] {
    prices->setPrice(key, 1049);
    prices->setPrice(key, 1071);
  });
  mover.join();
  EXPECT_EQ(heard, (std::vector<std::string>{first.orderNo + " Pending", second.orderNo + " Pending",
                                             first.orderNo + " Traded", second.orderNo + " Traded"}));
  EXPECT_EQ(matcher.order(first.orderNo)->orderTime, "2024-03-15 09:15:00");
  // Both blocked a fifth of their value; a fill keeps it used.
  EXPECT_DOUBLE_EQ(matcher.availableBalance(), seed.funds.availableBalance - 1050 - 1070);

  // A matcher that is gone is told of no later move.
  auto short_lived = std::make_unique<OrderMatcher>(seed, prices);
  short_lived.reset();
  EXPECT_TRUE(prices->setPrice(key, 1000));
  EXPECT_FALSE(prices->setPrice({"NSE", 1}, 1000));
}
