#include "sandbox/orders/OrderJSON.h"

namespace sandbox {

using nlohmann::json;

namespace {

std::string productWord(const std::string& code) {
  if (code == "B")
    return "BO";
  if (code == "V")
    return "CO";
  if (code == "I")
    return "INTRADAY";
  if (code == "M")
    return "MARGIN";
  return "CNC";
}

} // namespace

Response orderReply(const OrderOutcome& outcome) {
  json reply{{"status", outcome.accepted ? "SUCCESS" : "FAILURE"}, {"message", outcome.message}};
  if (!outcome.orderNo.empty()) {
    json entry{{"order_no", outcome.orderNo}};
    if (outcome.omsErrorCode) {
      entry["oms_error_code"] = *outcome.omsErrorCode;
    }
    reply["data"] = json::array({entry});
  }
  if (!outcome.accepted) {
    reply["error_code"] = outcome.omsErrorCode ? "RMS-FUNDS" : "ORDER-REFUSED";
  }
  return Response::json(200, reply.dump());
}

Response badOrderRequest(const std::string& message) {
  return Response::json(400,
                        json{{"status", "FAILURE"}, {"message", message}, {"error_code", "INVALID_REQUEST"}}.dump());
}

Response actionReply(const OrderOutcome& outcome) {
  json reply{{"status", outcome.accepted ? "SUCCESS" : "FAILURE"}, {"message", outcome.message}};
  if (!outcome.accepted) {
    reply["error_code"] = "ORDER-NOT-OPEN";
  }
  return Response::json(200, reply.dump());
}

json orderJSON(const SandboxOrder& order) {
  json o{
      {"order_no", order.orderNo},
      {"exch_order_no", order.exchangeOrderNo},
      {"txn_type", order.txnType},
      {"exchange", order.exchange},
      {"segment", order.segment},
      {"product", order.product},
      {"display_product", productWord(order.product)},
      {"security_id", std::to_string(order.securityId)},
      {"display_name", order.symbol},
      {"instrument", "ES"},
      {"quantity", order.quantity},
      {"remaining_quantity", order.remainingQuantity},
      {"traded_qty", order.tradedQuantity},
      {"validity", order.validity},
      {"order_type", order.orderType},
      {"price", order.price},
      {"trigger_price", order.triggerPrice},
      {"avg_traded_price", order.avgTradedPrice},
      {"off_mkt_flag", order.afterMarket ? "Y" : "N"},
      {"serial_no", order.serialNo},
      {"group_id", order.groupId},
      {"mkt_type", order.marketType},
      {"status", order.status},
      {"display_status", order.status},
      {"reason_description", order.reasonDescription},
      {"order_date_time", order.orderTime},
      {"last_updated_time", order.lastUpdatedTime},
      {"lot_size", order.lotSize},
      {"tick_size", order.tickSize},
  };
  if (!order.legNo.empty()) {
    o["leg_no"] = order.legNo;
  }
  if (!order.algoOrderNo.empty()) {
    o["algo_ord_no"] = order.algoOrderNo;
  }
  return o;
}

json tradeJSON(const SandboxTrade& trade, std::int64_t clientId) {
  return json{{"client_id", std::to_string(clientId)},
              {"exch_order_no", trade.exchangeOrderNo},
              {"exch_order_time", trade.orderTime},
              {"exch_trade_time", trade.tradeTime},
              {"quantity", trade.quantity},
              {"trade_no", trade.tradeNo},
              {"traded_price", trade.price}};
}

} // namespace sandbox
