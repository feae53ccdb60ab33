#include "sandbox/orders/OrderRoutes.h"

#include "sandbox/Sandbox.h"
#include "sandbox/orders/OrderHandlers.h"

namespace sandbox {

void installOrderRoutes(Sandbox& sandbox, OrderMatcher& matcher) {
  const ProductCodes regular{"C", "I", "M"};
  const ProductCodes bracket{"B"};
  const ProductCodes cover{"V"};
  const auto post = [&](const char* path, auto handler) {
    sandbox.routeWithSession("POST", path,
                             [&matcher, handler](const Request& request) { return handler(matcher, request); });
  };
  const auto get = [&](const char* path, auto handler) {
    sandbox.routeWithSession("GET", path,
                             [&matcher, handler](const Request& request) { return handler(matcher, request); });
  };
  const auto forProducts = [](auto handler, const ProductCodes& products) {
    return [handler, products](OrderMatcher& m, const Request& request) { return handler(m, products, request); };
  };
  const auto forClient = [clientId = sandbox.fixtures().demoUser.userID](auto handler) {
    return [handler, clientId](OrderMatcher& m, const Request& request) { return handler(m, clientId, request); };
  };

  post("/order/txn/v1/place/regular", forProducts(placeOrder, regular));
  post("/order/txn/v1/place/bracket", forProducts(placeOrder, bracket));
  post("/order/txn/v1/place/cover", forProducts(placeOrder, cover));
  post("/order/txn/v1/modify/regular", forProducts(modifyOrder, regular));
  post("/order/txn/v1/modify/bracket", forProducts(modifyOrder, bracket));
  post("/order/txn/v1/modify/cover", forProducts(modifyOrder, cover));
  post("/order/txn/v1/cancel/regular", cancelOrder);
  post("/order/txn/v1/exit/regular", forProducts(exitOrder, regular));
  post("/order/txn/v1/exit/bracket", forProducts(exitOrder, bracket));
  post("/order/txn/v1/exit/cover", forProducts(exitOrder, cover));
  get("/order/info/v1/orderbook", orderBook);
  get("/order/info/v1/tradedetails", forClient(todaysTrades));
  get("/order/info/past/v1/search", pastOrders);
  get("/order/info/past/v1/tradedetails", forClient(pastTrades));
  get("/margin/calculator/api/v1/order", orderMargin);
  get("/exchange/mkt/v2/status", marketStatus);
}

} // namespace sandbox
