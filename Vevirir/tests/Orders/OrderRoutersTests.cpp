#include "Vevirir/Orders/ModifyAPIRouter.h"
#include "Vevirir/Orders/OrderAPIRouter.h"
#include "Vevirir/Orders/OrderActionsAPIRouter.h"
#include "Vevirir/Orders/PastOrdersAPIRouter.h"
#include "Vevirir/Orders/ViewOrdersAPIRouter.h"
#include "Vevirir/tests/Orders/RouterTestSupport.h"
#include "platform/foundation/JSONDecoder.h"
#include "platform/networking/URLRequest.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace vevirir;
using namespace vevirir::test;
using foundation::Decimal;
using networking::APIClientEnvironment;
using networking::APIRequestable;
using networking::HTTPMethod;
using networking::HTTPRequestBodyContentType;
using networking::QueryParameters;

namespace {

Decimal dec(const char* text) {
  return Decimal::parse(text).value();
}

OrderReqModel regular() {
  return OrderReqModel("B", "NSE", "E", Product::intraday, "2885", 10, OrderType::limit, dec("2950.05"), std::nullopt);
}
BOReqModel bracket() {
  return BOReqModel("S", "NSE", "E", "2885", 5, OrderType::limit, dec("101.5"), std::nullopt, dec("5"), dec("2.5"));
}
COReqModel cover() {
  return COReqModel("B", "BSE", "E", "500325", 3, OrderType::market, dec("0"), dec("2400.5"));
}
MarginQueryParams margin() {
  return MarginQueryParams(dec("101.5"), dec("0"), 20, Product::cover, "E", "NSE", "2885", TransactionType::sell);
}

// A pending cover order of the order book.
Order coverOrder() {
  Order order;
  order.orderNumber = "112308123456";
  order.transactionType = TransactionType::buy;
  order.exchange = "NSE";
  order.segment = "E";
  order.product = Product::cover;
  order.securityId = "2885";
  order.quantity = 100;
  order.remainingQuantity = 60;
  order.validity = "DAY";
  order.orderType = OrderType::limit;
  order.tradedPrice = 2950.05;
  order.triggerPrice = 2900;
  order.marketFlag = "N";
  order.serialNumber = 3;
  order.groupId = 7;
  order.marketType = "NL";
  order.orderStatus = RMSOrderType::pending;
  order.legNo = "1";
  order.algoOrderNumber = "ALGO-9";
  return order;
}

using Hosts = std::array<const char*, 4>; // production, staging, develop, preprod
constexpr Hosts orderB{"order.duduv.test", "order-staging.duduv.test", "order-develop.duduv.test",
                       "order-staging.duduv.test"};
constexpr Hosts orderA{"order.duduv.test", "order-staging.duduv.test", "order-staging.duduv.test",
                       "order-staging.duduv.test"};
constexpr Hosts primaryA{"equity.duduv.test", "equity-staging.duduv.test", "equity-staging.duduv.test",
                         "equity-staging.duduv.test"};
constexpr Hosts primaryB{"equity.duduv.test", "equity-staging.duduv.test", "equity-develop.duduv.test",
                         "equity-staging.duduv.test"};

constexpr const char* kRegularBody =
    R"({"source":"I","txn_type":"B","exchange":"NSE","segment":"E","product":"I","security_id":"2885",)"
    R"("quantity":10,"validity":"DAY","order_type":"LMT","price":2950.05)";
constexpr const char* kBracketBody =
    R"({"exchange":"NSE","order_type":"LMT","price":101.5,"product":"B","profit_value":5,"quantity":5,)"
    R"("security_id":"2885","segment":"E","source":"I","stoploss_value":2.5)";
constexpr const char* kCoverBody =
    R"({"source":"I","txn_type":"B","exchange":"BSE","segment":"E","product":"V","security_id":"500325",)"
    R"("quantity":3,"price":0,"validity":"DAY","order_type":"MKT","trigger_price":2400.5)";

std::string withAmo(const char* body, bool amo, const char* tail = "") {
  return std::string(body) + (amo ? R"(,"off_mkt_flag":true)" : "") + tail + "}";
}
std::string bracketWithAmo(bool amo) {
  return std::string(kBracketBody) + (amo ? R"(,"off_mkt_flag":true)" : "") + R"(,"validity":"DAY","txn_type":"S"})";
}

struct RouterCase {
  const char* name;
  std::function<std::unique_ptr<APIRequestable>()> make;
  HTTPMethod method;
  std::string path;
  Hosts hosts;
  std::size_t position; // 0 plain, 1 query, 2 body
  std::optional<QueryParameters> query;
  std::optional<std::string> body;
  std::optional<HTTPRequestBodyContentType> contentType;
};

template <class R>
std::function<std::unique_ptr<APIRequestable>()> maker(std::function<R()> f) {
  return [f] { return std::make_unique<R>(f()); };
}

std::vector<RouterCase> routerCases() {
  const auto json = HTTPRequestBodyContentType::json;
  const auto action = *OrderActionModel::fromOrderDetails(coverOrder());
  const std::string actionBody =
      R"({"exchange":"NSE","group_id":7,"mkt_type":"NL","off_mkt_flag":"false","order_no":"112308123456",)"
      R"("order_type":"LMT","price":2950.05,"product":"V","quantity":60,"security_id":"2885","segment":"E",)"
      R"("serial_no":3,"source":"I","trigger_price":2900,"txn_type":"B","validity":"DAY","leg_no":"1"})";
  std::vector<RouterCase> cases;
  for (const bool amo : {false, true}) {
    cases.push_back({amo ? "placeRegularOrder amo" : "placeRegularOrder",
                     maker<OrderAPIRouter>([amo] { return OrderAPIRouter::placeRegularOrder(regular(), amo); }),
                     HTTPMethod::post, "/order/txn/v1/place/regular", orderB, 2, std::nullopt,
                     withAmo(kRegularBody, amo), json});
    cases.push_back({amo ? "placeBracketOrder amo" : "placeBracketOrder",
                     maker<OrderAPIRouter>([amo] { return OrderAPIRouter::placeBracketOrder(bracket(), amo); }),
                     HTTPMethod::post, "/order/txn/v1/place/bracket", orderB, 2, std::nullopt, bracketWithAmo(amo),
                     json});
    cases.push_back({amo ? "placeCoverOrder amo" : "placeCoverOrder",
                     maker<OrderAPIRouter>([amo] { return OrderAPIRouter::placeCoverOrder(cover(), amo); }),
                     HTTPMethod::post, "/order/txn/v1/place/cover", orderB, 2, std::nullopt, withAmo(kCoverBody, amo),
                     json});
    cases.push_back({amo ? "modifyRegularOrder amo" : "modifyRegularOrder",
                     maker<ModifyAPIRouter>([amo] { return ModifyAPIRouter::modifyRegularOrder(regular(), amo); }),
                     HTTPMethod::post, "/order/txn/v1/modify/regular", orderA, 2, std::nullopt,
                     withAmo(kRegularBody, amo), json});
    cases.push_back({amo ? "modifyBracketOrder amo" : "modifyBracketOrder",
                     maker<ModifyAPIRouter>([amo] { return ModifyAPIRouter::modifyBracketOrder(bracket(), amo); }),
                     HTTPMethod::post, "/order/txn/v1/modify/bracket", orderA, 2, std::nullopt, bracketWithAmo(amo),
                     json});
    cases.push_back({amo ? "modifyCoverOrder amo" : "modifyCoverOrder",
                     maker<ModifyAPIRouter>([amo] { return ModifyAPIRouter::modifyCoverOrder(cover(), amo); }),
                     HTTPMethod::post, "/order/txn/v1/modify/cover", orderA, 2, std::nullopt, withAmo(kCoverBody, amo),
                     json});
  }
  cases.push_back({"marginCalculator", maker<OrderAPIRouter>([] { return OrderAPIRouter::marginCalculator(margin()); }),
                   HTTPMethod::get, "/margin/calculator/api/v1/order", primaryA, 1,
                   QueryParameters{{"source", "I"},
                                   {"price", "101.5"},
                                   {"trigger_price", "0"},
                                   {"quantity", "20"},
                                   {"product", "V"},
                                   {"segment", "E"},
                                   {"exchange", "NSE"},
                                   {"security_id", "2885"},
                                   {"txn_type", "S"}},
                   std::nullopt, std::nullopt});
  cases.push_back({"marketStatus", maker<OrderAPIRouter>([] { return OrderAPIRouter::marketStatus(); }),
                   HTTPMethod::get, "/exchange/mkt/v2/status", primaryA, 0, std::nullopt, std::nullopt, json});
  cases.push_back({"cancelOrder",
                   maker<OrderActionsAPIRouter>([action] { return OrderActionsAPIRouter::cancelOrder(action); }),
                   HTTPMethod::post, "/order/txn/v1/cancel/regular", orderA, 2, std::nullopt, actionBody, json});
  cases.push_back({"exitOrder",
                   maker<OrderActionsAPIRouter>([action] { return OrderActionsAPIRouter::exitOrder(action); }),
                   HTTPMethod::post, "/order/txn/v1/exit/cover", orderA, 2, std::nullopt, actionBody, json});
  cases.push_back(
      {"tradeDetails",
       maker<ViewOrdersAPIRouter>([] { return ViewOrdersAPIRouter::tradeDetails("112308123456", "E", ""); }),
       HTTPMethod::get, "/order/info/v1/tradedetails", orderB, 1,
       QueryParameters{{"order_no", "112308123456"}, {"segment", "E"}, {"leg_no", ""}}, std::nullopt, json});
  cases.push_back(
      {"pastOrderTradeDetails", maker<ViewOrdersAPIRouter>([] {
         return ViewOrdersAPIRouter::pastOrderTradeDetails("112308123456", "2", "1", "100");
       }),
       HTTPMethod::get, "/order/info/past/v1/tradedetails", primaryB, 1,
       QueryParameters{{"order_no", "112308123456"}, {"leg_no", "2"}, {"page_num", "1"}, {"page_size", "100"}},
       std::nullopt, json});
  cases.push_back({"viewOrders", maker<ViewOrdersAPIRouter>([] { return ViewOrdersAPIRouter::viewOrders(); }),
                   HTTPMethod::get, "/order/info/v1/orderbook", orderB, 0, std::nullopt, std::nullopt, std::nullopt});
  cases.push_back({"pastOrders", maker<PastOrdersAPIRouter>([] { return PastOrdersAPIRouter::pastOrders(12, 50); }),
                   HTTPMethod::get, "/order/info/past/v1/search", primaryA, 1,
                   QueryParameters{{"page_num", "12"}, {"page_size", "50"}}, std::nullopt, std::nullopt});
  return cases;
}

class OrderRouters : public ::testing::Test {
protected:
  void TearDown() override { networking::APIClient::resetForTesting(); }
};

} // namespace

TEST_F(OrderRouters, EveryCaseNamesItsMethodPathHostQueryAndBody) {
  for (const auto& c : routerCases()) {
    SCOPED_TRACE(c.name);
    const auto router = c.make();
    EXPECT_EQ(router->method(), c.method);
    EXPECT_EQ(router->endpoint(), c.path);
    const auto shape = shapeOf(router->requestType());
    EXPECT_EQ(shape.position, c.position);
    EXPECT_EQ(shape.query, c.query);
    EXPECT_EQ(shape.body, c.body);
    EXPECT_EQ(shape.contentType, c.contentType);
    // The client's defaults stay.
    EXPECT_TRUE(router->headers().empty());
    EXPECT_EQ(router->timeout(), 60.0);
    EXPECT_FALSE(router->custom());
    EXPECT_EQ(router->networkServiceQoS(), networking::NetworkServiceType::defaultType);

    for (std::size_t e = 0; e < kEnvironments.size(); ++e) {
      setEnvironment(kEnvironments[e]);
      EXPECT_EQ(router->customHost(), e < 4 ? c.hosts[e] : "") << "environment " << e;
    }
  }
}

TEST_F(OrderRouters, TheClientSendsTheRoutersRequestAsDescribed) {
  setEnvironment(APIClientEnvironment::develop);
  for (const auto& c : routerCases()) {
    SCOPED_TRACE(c.name);
    const auto request = networking::makeURLRequest(*c.make());
    ASSERT_TRUE(request) << request.error().what();
    EXPECT_EQ(request->httpMethod, networking::rawValue(c.method));
    std::string url = std::string("https://") + c.hosts[2] + c.path;
    if (c.query) {
      char separator = '?';
      for (const auto& [key, value] : *c.query) {
        url += separator + key + "=" + value;
        separator = '&';
      }
    }
    EXPECT_EQ(request->url, url);
    EXPECT_EQ(request->httpBody.stringView(), c.body.value_or(""));
    if (c.body) {
      EXPECT_EQ(request->value("Content-Type"), "application/json");
    }
  }
}

TEST_F(OrderRouters, AfterMarketFlagIsSetOnTheSentCopyOnly) {
  auto model = regular();
  model.offMarketFlag = false;
  const auto amo = OrderAPIRouter::placeRegularOrder(model, true);
  EXPECT_EQ(shapeOf(amo.requestType()).body, withAmo(kRegularBody, true));
  EXPECT_EQ(std::get<OrderAPIRouter::PlaceRegularOrder>(amo.value()).model.offMarketFlag, false);
  EXPECT_EQ(model.offMarketFlag, false);

  // Not after-market: the caller's own flag goes out as it is.
  const auto normal = ModifyAPIRouter::modifyRegularOrder(model, false);
  EXPECT_EQ(shapeOf(normal.requestType()).body, withAmo(kRegularBody, false, R"(,"off_mkt_flag":false)"));
}

TEST_F(OrderRouters, MarginQueryAlwaysCarriesEveryKey) {
  const MarginQueryParams blank(dec("250"), dec("101.05"), -3, Product::delivery, "", "BSE", "", TransactionType::buy);
  EXPECT_EQ(blank.queryParamDict(), (QueryParameters{{"source", "I"},
                                                     {"price", "250"},
                                                     {"trigger_price", "101.05"},
                                                     {"quantity", "-3"},
                                                     {"product", "C"},
                                                     {"segment", ""},
                                                     {"exchange", "BSE"},
                                                     {"security_id", ""},
                                                     {"txn_type", "B"}}));
}

TEST_F(OrderRouters, ExitPathFollowsTheProductCancelPathNever) {
  const std::pair<Product, const char*> cases[] = {
      {Product::delivery, "/order/txn/v1/exit/regular"},  {Product::intraday, "/order/txn/v1/exit/regular"},
      {Product::overnight, "/order/txn/v1/exit/regular"}, {Product::bracket, "/order/txn/v1/exit/bracket"},
      {Product::cover, "/order/txn/v1/exit/cover"},
  };
  for (const auto& [product, path] : cases) {
    auto order = coverOrder();
    order.product = product;
    const auto model = OrderActionModel::fromOrderDetails(order).value();
    EXPECT_EQ(OrderActionsAPIRouter::exitOrder(model).endpoint(), path);
    EXPECT_EQ(OrderActionsAPIRouter::cancelOrder(model).endpoint(), "/order/txn/v1/cancel/regular");
  }
}
