// The order routers through the real API client against the in-process sandbox over loopback.
#include "Vevirir/Common/APIConstants.h"
#include "Vevirir/Common/SharedResponseModels.h"
#include "Vevirir/Margin/MarginResponseModel.h"
#include "Vevirir/Orders/ModifyAPIRouter.h"
#include "Vevirir/Orders/OrderAPIRouter.h"
#include "Vevirir/Orders/OrderActionsAPIRouter.h"
#include "Vevirir/Orders/OrderResponseModel.h"
#include "Vevirir/Orders/PastOrdersAPIRouter.h"
#include "Vevirir/Orders/PastOrdersResponseModel.h"
#include "Vevirir/Orders/TradeDetail.h"
#include "Vevirir/Orders/ViewOrdersAPIRouter.h"
#include "platform/foundation/Decimal.h"
#include "platform/foundation/JSONValue.h"
#include "platform/networking/APIClient.h"
#include "sandbox/Sandbox.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

using namespace vevirir;
using foundation::Decimal;
using networking::APIClient;
using networking::APIClientError;
using networking::APIClientResponseModel;

namespace {

using namespace std::chrono_literals;

template <class T>
using Reply = std::expected<T, APIClientError>;

// ARVCEM on NSE, last price 1063.3 in the fixtures.
const sandbox::ScripKey kScrip{"NSE", 10001};

Decimal dec(const char* text) {
  return Decimal::parse(text).value();
}

OrderReqModel regular(const char* side, Product product, OrderType type, const char* price,
                      std::optional<Decimal> trigger = std::nullopt, std::int64_t quantity = 2) {
  return OrderReqModel(side, "NSE", "E", product, "10001", quantity, type, dec(price), trigger);
}

class OrderSandboxTest : public ::testing::Test {
protected:
  void SetUp() override {
    APIClient::resetForTesting();
    const auto port = backend.start();
    networking::URLSessionConfiguration configuration;
    for (const auto host : {APIConstants::EQProductionBaseURLs::orderProductionBaseURL,
                            APIConstants::EQProductionBaseURLs::primaryProductionBaseURL}) {
      configuration.hostMap[std::string(host)] = networking::HostRoute{"127.0.0.1", port};
    }
    client = std::make_shared<APIClient>(std::make_shared<networking::URLSession>(configuration));
    networking::APIClientConfig config;
    config.httpScheme = "http";
    config.apiClientEnvironment = networking::APIClientEnvironment::production;
    client->setup(config, nullptr);
    const auto& user = backend.fixtures().demoUser;
    client->setUserMeta(networking::UserMeta{user.accessToken, user.userID});
    backend.orders().addObserver([this](const sandbox::SandboxOrder& order) {
      std::lock_guard lock(eventsMutex);
      events.emplace_back(order.orderNo, order.status);
    });
  }
  void TearDown() override {
    client.reset();
    APIClient::resetForTesting();
  }

  // Runs the router and waits for its decoded reply.
  template <class T>
  Reply<T> run(const networking::APIRequestable& router) {
    struct Box {
      std::mutex mutex;
      std::condition_variable done;
      std::optional<Reply<T>> reply;
    };
    auto box = std::make_shared<Box>();
    client->execute(router, std::type_identity<T>{}, networking::JSONDecodingHandler(), [box](Reply<T> reply) {
      {
        std::lock_guard lock(box->mutex);
        box->reply.emplace(std::move(reply));
      }
      box->done.notify_all();
    });
    std::unique_lock lock(box->mutex);
    if (!box->done.wait_for(lock, 10s, [&] { return box->reply.has_value(); })) {
      throw std::runtime_error("no reply in time");
    }
    return std::move(*box->reply);
  }

  OrderResponseModel place(const OrderAPIRouter& router) {
    auto reply = run<OrderResponseModel>(router);
    EXPECT_TRUE(reply) << reply.error().what();
    return reply.value_or(OrderResponseModel());
  }

  std::vector<Order> orderBook() {
    auto reply = run<APIClientResponseModel<std::vector<Order>>>(ViewOrdersAPIRouter::viewOrders());
    EXPECT_TRUE(reply) << reply.error().what();
    return reply && reply->data ? *reply->data : std::vector<Order>{};
  }

  Order bookEntry(const std::string& orderNo) {
    for (auto& order : orderBook()) {
      if (order.orderNumber == orderNo) {
        return order;
      }
    }
    ADD_FAILURE() << "no order " << orderNo;
    return Order();
  }

  std::vector<std::string> statusesOf(const std::string& orderNo) {
    std::lock_guard lock(eventsMutex);
    std::vector<std::string> statuses;
    for (const auto& [number, status] : events) {
      if (number == orderNo) {
        statuses.push_back(status);
      }
    }
    return statuses;
  }

  sandbox::Request lastRequest() { return backend.server().requestLog().back(); }

  sandbox::Sandbox backend{*sandbox::loadFixtures(sandbox::defaultFixturesFolder())};
  std::shared_ptr<APIClient> client;
  std::mutex eventsMutex;
  std::vector<std::pair<std::string, std::string>> events;
};

} // namespace

TEST_F(OrderSandboxTest, MarketOrderFillsAtTheLastPriceAndShowsInTheBookWithItsTrade) {
  const auto reply =
      place(OrderAPIRouter::placeRegularOrder(regular("B", Product::intraday, OrderType::market, "0"), false));
  ASSERT_TRUE(reply.isSuccess()) << reply.message().value_or("");
  EXPECT_FALSE(reply.isLowFundsError());
  const std::string orderNo = reply.data().value().at(0).orderNo.value();

  const auto sent = lastRequest();
  EXPECT_EQ(sent.path, "/order/txn/v1/place/regular");
  EXPECT_EQ(sent.header("Host").value_or("").substr(0, 16), "order.duduv.test");
  EXPECT_EQ(sent.body, R"({"source":"I","txn_type":"B","exchange":"NSE","segment":"E","product":"I",)"
                       R"("security_id":"10001","quantity":2,"validity":"DAY","order_type":"MKT","price":0})");

  const Order order = bookEntry(orderNo);
  EXPECT_EQ(order.orderStatus, RMSOrderType::traded);
  EXPECT_EQ(order.avgTradedPrice, 1063.3);
  EXPECT_EQ(order.tradedQuantity, 2);
  EXPECT_EQ(statusesOf(orderNo), (std::vector<std::string>{"Pending", "Traded"}));

  const auto trades =
      run<APIClientResponseModel<std::vector<TradeDetail>>>(ViewOrdersAPIRouter::tradeDetails(orderNo, "E", ""));
  ASSERT_TRUE(trades) << trades.error().what();
  ASSERT_EQ(trades->data->size(), 1u);
  EXPECT_EQ(trades->data->front().quantity, 2);
  EXPECT_EQ(trades->data->front().tradedPrice, 1063.3);
}

TEST_F(OrderSandboxTest, LimitOrderFillsWhenThePriceCrossesAndAnOpenOrderCancels) {
  const auto buy =
      place(OrderAPIRouter::placeRegularOrder(regular("B", Product::delivery, OrderType::limit, "1000"), false));
  const auto sell =
      place(OrderAPIRouter::placeRegularOrder(regular("S", Product::delivery, OrderType::limit, "1200"), false));
  ASSERT_TRUE(buy.isSuccess() && sell.isSuccess());
  const std::string buyNo = *buy.data()->at(0).orderNo;
  const std::string sellNo = *sell.data()->at(0).orderNo;
  EXPECT_EQ(bookEntry(buyNo).orderStatus, RMSOrderType::pending);

  backend.prices().setPrice(kScrip, 1000.05);
  EXPECT_EQ(bookEntry(buyNo).orderStatus, RMSOrderType::pending);
  backend.prices().setPrice(kScrip, 999.5);
  const Order filled = bookEntry(buyNo);
  EXPECT_EQ(filled.orderStatus, RMSOrderType::traded);
  EXPECT_EQ(filled.avgTradedPrice, 999.5);
  EXPECT_EQ(bookEntry(sellNo).orderStatus, RMSOrderType::pending);

  const auto model = OrderActionModel::fromOrderDetails(bookEntry(sellNo));
  ASSERT_TRUE(model);
  const auto cancelled = run<BaseDerirudivResponseModel>(OrderActionsAPIRouter::cancelOrder(*model));
  ASSERT_TRUE(cancelled) << cancelled.error().what();
  EXPECT_TRUE(cancelled->isSuccess());
  EXPECT_EQ(bookEntry(sellNo).orderStatus, RMSOrderType::cancelled);
  EXPECT_EQ(statusesOf(sellNo), (std::vector<std::string>{"Pending", "Cancelled"}));

  // A second cancel finds the order closed.
  const auto again = run<BaseDerirudivResponseModel>(OrderActionsAPIRouter::cancelOrder(*model));
  ASSERT_TRUE(again);
  EXPECT_FALSE(again->isSuccess());
}

TEST_F(OrderSandboxTest, StopLossTriggersAtItsTriggerPrice) {
  const auto reply = place(OrderAPIRouter::placeRegularOrder(
      regular("S", Product::intraday, OrderType::stopLoss, "1040", dec("1050")), false));
  ASSERT_TRUE(reply.isSuccess()) << reply.message().value_or("");
  const std::string orderNo = *reply.data()->at(0).orderNo;
  backend.prices().setPrice(kScrip, 1055);
  EXPECT_EQ(bookEntry(orderNo).orderStatus, RMSOrderType::pending);
  backend.prices().setPrice(kScrip, 1049.9);
  EXPECT_EQ(bookEntry(orderNo).orderStatus, RMSOrderType::traded);
  EXPECT_EQ(statusesOf(orderNo), (std::vector<std::string>{"Pending", "Triggered", "Traded"}));

  const auto slm = place(OrderAPIRouter::placeRegularOrder(
      regular("B", Product::intraday, OrderType::stopLossMarket, "0", dec("1060")), false));
  const std::string slmNo = *slm.data()->at(0).orderNo;
  backend.prices().setPrice(kScrip, 1061);
  EXPECT_EQ(bookEntry(slmNo).avgTradedPrice, 1061);
}

TEST_F(OrderSandboxTest, LowFundsAreRefusedWithTheOrderManagementCode) {
  backend.orders().setAvailableBalance(1000);
  const auto reply = place(
      OrderAPIRouter::placeRegularOrder(regular("B", Product::delivery, OrderType::limit, "1060", {}, 10), false));
  EXPECT_FALSE(reply.isSuccess());
  EXPECT_TRUE(reply.isLowFundsError());
  EXPECT_TRUE(reply.errorDescription());
  const std::string orderNo = *reply.data()->at(0).orderNo;
  EXPECT_EQ(bookEntry(orderNo).orderStatus, RMSOrderType::rejected);
  EXPECT_EQ(statusesOf(orderNo), (std::vector<std::string>{"Rejected"}));
  EXPECT_EQ(backend.orders().availableBalance(), 1000);
}

TEST_F(OrderSandboxTest, AfterMarketOrderWaitsIsModifiedAndExited) {
  const auto reply =
      place(OrderAPIRouter::placeRegularOrder(regular("B", Product::delivery, OrderType::limit, "1000"), true));
  ASSERT_TRUE(reply.isSuccess());
  EXPECT_NE(lastRequest().body.find(R"("off_mkt_flag":true)"), std::string::npos);
  const std::string orderNo = *reply.data()->at(0).orderNo;
  backend.prices().setPrice(kScrip, 990);
  Order order = bookEntry(orderNo);
  EXPECT_EQ(order.orderStatus, RMSOrderType::pendingAmo);

  auto changed = regular("B", Product::delivery, OrderType::limit, "995", std::nullopt, 3);
  changed.updateModifyDetails(*order.marketType, orderNo, *order.serialNumber, *order.groupId);
  const auto modified = run<OrderResponseModel>(ModifyAPIRouter::modifyRegularOrder(changed, true));
  ASSERT_TRUE(modified) << modified.error().what();
  EXPECT_TRUE(modified->isSuccess()) << modified->message().value_or("");
  order = bookEntry(orderNo);
  EXPECT_EQ(order.orderStatus, RMSOrderType::modifiedAmo);
  EXPECT_EQ(order.quantity, 3);
  EXPECT_EQ(order.tradedPrice, 995);

  const auto model = OrderActionModel::fromOrderDetails(order).value();
  EXPECT_EQ(model.offMarketFlag(), "true");
  const auto exited = run<BaseDerirudivResponseModel>(OrderActionsAPIRouter::exitOrder(model));
  ASSERT_TRUE(exited) << exited.error().what();
  EXPECT_TRUE(exited->isSuccess());
  EXPECT_EQ(lastRequest().path, "/order/txn/v1/exit/regular");
  EXPECT_EQ(bookEntry(orderNo).orderStatus, RMSOrderType::cancelledAmo);
  EXPECT_EQ(statusesOf(orderNo), (std::vector<std::string>{"O-Pending", "O-Modified", "O-Cancelled"}));
}

TEST_F(OrderSandboxTest, BracketAndCoverOrdersPlaceAndAFilledCoverExits) {
  const auto bracket = place(OrderAPIRouter::placeBracketOrder(
      BOReqModel("B", "NSE", "E", "10001", 1, OrderType::limit, dec("1000"), std::nullopt, dec("20"), dec("10")),
      false));
  ASSERT_TRUE(bracket.isSuccess()) << bracket.message().value_or("");
  const Order bracketOrder = bookEntry(*bracket.data()->at(0).orderNo);
  EXPECT_EQ(bracketOrder.product, Product::bracket);
  EXPECT_TRUE(bracketOrder.algoOrderNumber && bracketOrder.legNo);

  const auto cover = place(OrderAPIRouter::placeCoverOrder(
      COReqModel("B", "NSE", "E", "10001", 4, OrderType::market, dec("0"), dec("1040")), false));
  ASSERT_TRUE(cover.isSuccess()) << cover.message().value_or("");
  const Order coverOrder = bookEntry(*cover.data()->at(0).orderNo);
  EXPECT_EQ(coverOrder.orderStatus, RMSOrderType::traded);

  const std::size_t before = orderBook().size();
  const auto exited = run<BaseDerirudivResponseModel>(
      OrderActionsAPIRouter::exitOrder(*OrderActionModel::fromOrderDetails(coverOrder)));
  ASSERT_TRUE(exited);
  EXPECT_TRUE(exited->isSuccess()) << exited->message.value_or("");
  EXPECT_EQ(lastRequest().path, "/order/txn/v1/exit/cover");
  const auto book = orderBook();
  ASSERT_EQ(book.size(), before + 1);
  EXPECT_EQ(book.back().transactionType, TransactionType::sell);
  EXPECT_EQ(book.back().tradedQuantity, 4);
  EXPECT_EQ(book.back().orderStatus, RMSOrderType::traded);
}

TEST_F(OrderSandboxTest, MarginMarketStatusAndPastOrders) {
  const auto margin = run<APIClientResponseModel<MarginResponseModel>>(OrderAPIRouter::marginCalculator(
      MarginQueryParams(dec("1000"), dec("0"), 10, Product::intraday, "E", "NSE", "10001", TransactionType::buy)));
  ASSERT_TRUE(margin) << margin.error().what();
  EXPECT_EQ(margin->data->totalMargin, Decimal(2000));
  EXPECT_EQ(margin->data->availableBalance, dec("125000.5"));
  EXPECT_EQ(lastRequest().header("Host").value_or("").substr(0, 17), "equity.duduv.test");

  backend.orders().setMarketStatus(2);
  const auto status = run<std::vector<foundation::JSONValue>>(OrderAPIRouter::marketStatus());
  ASSERT_TRUE(status) << status.error().what();
  ASSERT_EQ(status->size(), 3u);

  const auto first = run<APIClientResponseModel<PastOrdersResponseModel>>(PastOrdersAPIRouter::pastOrders(1, 50));
  ASSERT_TRUE(first) << first.error().what();
  EXPECT_EQ(first->data->totalCount, 60);
  EXPECT_EQ(first->data->orders->size(), 50u);
  const auto second = run<APIClientResponseModel<PastOrdersResponseModel>>(PastOrdersAPIRouter::pastOrders(2, 50));
  ASSERT_TRUE(second);
  EXPECT_EQ(second->data->orders->size(), 10u);

  const Order traded = first->data->orders->front();
  ASSERT_EQ(traded.orderStatus, RMSOrderType::traded);
  const auto trades = run<APIClientResponseModel<PastOrderTradeDetail>>(
      ViewOrdersAPIRouter::pastOrderTradeDetails(*traded.orderNumber, "", "1", "100"));
  ASSERT_TRUE(trades) << trades.error().what();
  EXPECT_EQ(trades->data->totalCount, 1);
  EXPECT_EQ(trades->data->results->front().quantity, traded.quantity);
}

TEST_F(OrderSandboxTest, MalformedOrderIsAServerErrorCarryingTheReply) {
  auto bad = regular("B", Product::delivery, OrderType::limit, "0");
  const auto reply = run<OrderResponseModel>(OrderAPIRouter::placeRegularOrder(bad, false));
  ASSERT_FALSE(reply);
  ASSERT_EQ(reply.error().kind(), APIClientError::Kind::serverError);
  const auto* body = reply.error().serverReply<OrderResponseModel>();
  ASSERT_TRUE(body);
  EXPECT_FALSE(body->isSuccess());
  EXPECT_EQ(body->errorCode(), "INVALID_REQUEST");
}
