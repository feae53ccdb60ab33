// The order endpoints' reply bodies: order and trade records, the bare replies of the order actions.
#pragma once

#include "sandbox/Server.h"
#include "sandbox/orders/OrderMatcher.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace sandbox {

/// The bare reply of place and modify.
Response orderReply(const OrderOutcome& outcome);
/// The bare status reply of cancel and exit.
Response actionReply(const OrderOutcome& outcome);
/// 400 with `"error_code": "INVALID_REQUEST"`.
Response badOrderRequest(const std::string& message);
/// One order of the order book or of the past orders.
nlohmann::json orderJSON(const SandboxOrder& order);
/// One trade of an order.
nlohmann::json tradeJSON(const SandboxTrade& trade, std::int64_t clientId);

} // namespace sandbox
