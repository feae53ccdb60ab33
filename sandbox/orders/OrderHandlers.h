// The order endpoints, one handler each. Every one runs behind the session check (see `installOrderRoutes`).
#pragma once

#include "sandbox/Server.h"

#include <cstdint>
#include <set>
#include <string>

namespace sandbox {

class OrderMatcher;

/// The product codes a family of order paths takes (regular: C, I, M; bracket: B; cover: V).
using ProductCodes = std::set<std::string>;

/// POST /order/txn/v1/place/{regular,bracket,cover}
Response placeOrder(OrderMatcher& matcher, const ProductCodes& products, const Request& request);
/// POST /order/txn/v1/modify/{regular,bracket,cover}
Response modifyOrder(OrderMatcher& matcher, const ProductCodes& products, const Request& request);
/// POST /order/txn/v1/cancel/regular
Response cancelOrder(OrderMatcher& matcher, const Request& request);
/// POST /order/txn/v1/exit/{regular,bracket,cover}
Response exitOrder(OrderMatcher& matcher, const ProductCodes& products, const Request& request);
/// GET /order/info/v1/orderbook
Response orderBook(OrderMatcher& matcher, const Request& request);
/// GET /order/info/v1/tradedetails
Response todaysTrades(OrderMatcher& matcher, std::int64_t clientId, const Request& request);
/// GET /order/info/past/v1/search
Response pastOrders(OrderMatcher& matcher, const Request& request);
/// GET /order/info/past/v1/tradedetails
Response pastTrades(OrderMatcher& matcher, std::int64_t clientId, const Request& request);
/// GET /margin/calculator/api/v1/order
Response orderMargin(OrderMatcher& matcher, const Request& request);
/// GET /exchange/mkt/v2/status
Response marketStatus(OrderMatcher& matcher, const Request& request);

} // namespace sandbox
