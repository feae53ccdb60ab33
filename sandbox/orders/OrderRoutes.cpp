#include "sandbox/orders/OrderRoutes.h"

#include "sandbox/Envelope.h"
#include "sandbox/Sandbox.h"
#include "sandbox/orders/OrderMatcher.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <expected>
#include <map>
#include <set>

namespace sandbox {

namespace {

using nlohmann::json;

// ---- request reading ----

std::map<std::string, std::string> parseQuery(const std::string& query) {
  const auto decode = [](std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '+') {
        out += ' ';
      } else if (text[i] == '%' && i + 2 < text.size()) {
        unsigned value = 0;
        const auto [end, error] = std::from_chars(text.data() + i + 1, text.data() + i + 3, value, 16);
        if (error == std::errc() && end == text.data() + i + 3) {
          out += static_cast<char>(value);
          i += 2;
        } else {
          out += '%';
        }
      } else {
        out += text[i];
      }
    }
    return out;
  };
  std::map<std::string, std::string> items;
  std::string_view rest(query);
  while (!rest.empty()) {
    const auto amp = rest.find('&');
    const std::string_view item = rest.substr(0, amp);
    const auto eq = item.find('=');
    items.emplace(decode(item.substr(0, eq)), eq == std::string_view::npos ? "" : decode(item.substr(eq + 1)));
    rest = amp == std::string_view::npos ? std::string_view() : rest.substr(amp + 1);
  }
  return items;
}

std::optional<std::int64_t> integerText(const std::string& text) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
    return std::nullopt;
  }
  return value;
}

std::optional<double> numberText(const std::string& text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
    return std::nullopt;
  }
  return value;
}

const std::set<std::string> kProducts{"B", "V", "C", "I", "M"};
const std::set<std::string> kOrderTypes{"MKT", "LMT", "SL", "SLM"};

// The terms of an order body; `products` are the product codes the path takes.
std::expected<OrderTerms, std::string> readTerms(const json& body, const OrderMatcher& matcher,
                                                 const std::set<std::string>& products) {
  if (!body.is_object()) {
    return std::unexpected("The body is not a JSON object");
  }
  const auto text = [&](const char* key) -> std::optional<std::string> {
    const auto it = body.find(key);
    if (it == body.end() || !it->is_string()) {
      return std::nullopt;
    }
    return it->get<std::string>();
  };
  OrderTerms terms;
  const auto txnType = text("txn_type");
  const auto exchange = text("exchange");
  const auto segment = text("segment");
  const auto product = text("product");
  const auto securityId = text("security_id");
  const auto orderType = text("order_type");
  if (!txnType || (*txnType != "B" && *txnType != "S")) {
    return std::unexpected("\"txn_type\" must be \"B\" or \"S\"");
  }
  if (!exchange || !segment || !securityId) {
    return std::unexpected("\"exchange\", \"segment\" and \"security_id\" are required texts");
  }
  if (!product || !kProducts.contains(*product) || !products.contains(*product)) {
    return std::unexpected("\"product\" is not a product of this order kind");
  }
  if (!orderType || !kOrderTypes.contains(*orderType)) {
    return std::unexpected("\"order_type\" must be MKT, LMT, SL or SLM");
  }
  const auto id = integerText(*securityId);
  if (!id || !matcher.scrip(*exchange, *id)) {
    return std::unexpected("Unknown security " + *exchange + " " + *securityId);
  }
  const auto quantity = body.find("quantity");
  if (quantity == body.end() || !quantity->is_number_integer() || quantity->get<std::int64_t>() <= 0) {
    return std::unexpected("\"quantity\" must be a positive integer");
  }
  const auto price = body.find("price");
  if (price == body.end() || !price->is_number() || price->get<double>() < 0) {
    return std::unexpected("\"price\" must be a number");
  }
  if (const auto trigger = body.find("trigger_price"); trigger != body.end()) {
    if (!trigger->is_number()) {
      return std::unexpected("\"trigger_price\" must be a number");
    }
    terms.triggerPrice = trigger->get<double>();
  }
  if (const auto flag = body.find("off_mkt_flag"); flag != body.end()) {
    if (!flag->is_boolean()) {
      return std::unexpected("\"off_mkt_flag\" must be a boolean");
    }
    terms.afterMarket = flag->get<bool>();
  }
  terms.txnType = *txnType;
  terms.exchange = *exchange;
  terms.segment = *segment;
  terms.product = *product;
  terms.securityId = *id;
  terms.quantity = quantity->get<std::int64_t>();
  terms.orderType = *orderType;
  terms.price = price->get<double>();
  terms.validity = text("validity").value_or("DAY");
  if ((terms.orderType == "LMT" || terms.orderType == "SL") && terms.price <= 0) {
    return std::unexpected("A limit price is required");
  }
  if ((terms.orderType == "SL" || terms.orderType == "SLM") && terms.triggerPrice.value_or(0) <= 0) {
    return std::unexpected("A trigger price is required");
  }
  return terms;
}

std::optional<std::string> orderNumberOf(const json& body) {
  if (!body.is_object()) {
    return std::nullopt;
  }
  const auto it = body.find("order_no");
  if (it == body.end() || !it->is_string() || it->get<std::string>().empty()) {
    return std::nullopt;
  }
  return it->get<std::string>();
}

// ---- replies ----

// The bare reply of place and modify.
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

// The bare status reply of cancel and exit.
Response actionReply(const OrderOutcome& outcome) {
  json reply{{"status", outcome.accepted ? "SUCCESS" : "FAILURE"}, {"message", outcome.message}};
  if (!outcome.accepted) {
    reply["error_code"] = "ORDER-NOT-OPEN";
  }
  return Response::json(200, reply.dump());
}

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

// Page `pageNum` (from 1) of `pageSize` items, or nothing for a page or size that is not a positive integer.
std::optional<std::pair<std::size_t, std::size_t>> pageRange(const std::map<std::string, std::string>& query,
                                                             std::size_t total) {
  const auto find = [&](const char* key) -> std::optional<std::int64_t> {
    const auto it = query.find(key);
    return it == query.end() ? std::nullopt : integerText(it->second);
  };
  const auto page = find("page_num");
  const auto size = find("page_size");
  if (!page || !size || *page < 1 || *size < 1 || *size > 1000) {
    return std::nullopt;
  }
  const auto first = std::min<std::size_t>(total, static_cast<std::size_t>((*page - 1) * *size));
  return std::pair{first, std::min(total, first + static_cast<std::size_t>(*size))};
}

double roundedToPaise(double amount) {
  return static_cast<double>(static_cast<std::int64_t>(amount * 100 + (amount < 0 ? -0.5 : 0.5))) / 100;
}

} // namespace

void installOrderRoutes(Sandbox& sandbox, OrderMatcher& matcher) {
  const auto placeRoute = [&](const char* path, std::set<std::string> products) {
    sandbox.routeWithSession("POST", path, [&matcher, products](const Request& request) {
      const json body = json::parse(request.body, nullptr, false);
      auto terms = readTerms(body, matcher, products);
      if (!terms) {
        return badOrderRequest(terms.error());
      }
      return orderReply(matcher.place(*terms));
    });
  };
  placeRoute("/order/txn/v1/place/regular", {"C", "I", "M"});
  placeRoute("/order/txn/v1/place/bracket", {"B"});
  placeRoute("/order/txn/v1/place/cover", {"V"});

  const auto modifyRoute = [&](const char* path, std::set<std::string> products) {
    sandbox.routeWithSession("POST", path, [&matcher, products](const Request& request) {
      const json body = json::parse(request.body, nullptr, false);
      const auto orderNo = orderNumberOf(body);
      if (!orderNo) {
        return badOrderRequest("\"order_no\" names no order");
      }
      auto terms = readTerms(body, matcher, products);
      if (!terms) {
        return badOrderRequest(terms.error());
      }
      const auto existing = matcher.order(*orderNo);
      if (existing && !products.contains(existing->product)) {
        return badOrderRequest("The order is not of this kind");
      }
      return orderReply(matcher.modify(*orderNo, *terms));
    });
  };
  modifyRoute("/order/txn/v1/modify/regular", {"C", "I", "M"});
  modifyRoute("/order/txn/v1/modify/bracket", {"B"});
  modifyRoute("/order/txn/v1/modify/cover", {"V"});

  sandbox.routeWithSession("POST", "/order/txn/v1/cancel/regular", [&matcher](const Request& request) {
    const auto orderNo = orderNumberOf(json::parse(request.body, nullptr, false));
    if (!orderNo) {
      return badOrderRequest("\"order_no\" names no order");
    }
    return actionReply(matcher.cancel(*orderNo));
  });
  const std::pair<const char*, std::set<std::string>> exits[] = {
      {"/order/txn/v1/exit/regular", {"C", "I", "M"}},
      {"/order/txn/v1/exit/bracket", {"B"}},
      {"/order/txn/v1/exit/cover", {"V"}},
  };
  for (const auto& [path, products] : exits) {
    sandbox.routeWithSession("POST", path, [&matcher, products](const Request& request) {
      const auto orderNo = orderNumberOf(json::parse(request.body, nullptr, false));
      if (!orderNo) {
        return badOrderRequest("\"order_no\" names no order");
      }
      const auto existing = matcher.order(*orderNo);
      if (existing && !products.contains(existing->product)) {
        return badOrderRequest("The order is not of this kind");
      }
      return actionReply(matcher.exit(*orderNo));
    });
  }

  sandbox.routeWithSession("GET", "/order/info/v1/orderbook", [&matcher](const Request&) {
    json list = json::array();
    for (const auto& order : matcher.orders()) {
      list.push_back(orderJSON(order));
    }
    return success(list.dump());
  });

  const std::int64_t clientId = sandbox.fixtures().demoUser.userID;
  sandbox.routeWithSession("GET", "/order/info/v1/tradedetails", [&matcher, clientId](const Request& request) {
    const auto query = parseQuery(request.query);
    const auto orderNo = query.find("order_no");
    if (orderNo == query.end() || orderNo->second.empty()) {
      return envelope(400, "400", "order_no is required");
    }
    json list = json::array();
    for (const auto& trade : matcher.trades(orderNo->second)) {
      list.push_back(tradeJSON(trade, clientId));
    }
    return success(list.dump());
  });

  sandbox.routeWithSession("GET", "/order/info/past/v1/search", [&matcher](const Request& request) {
    const auto& past = matcher.pastOrders();
    const auto range = pageRange(parseQuery(request.query), past.size());
    if (!range) {
      return envelope(400, "400", "page_num and page_size must be positive integers");
    }
    json results = json::array();
    for (std::size_t i = range->first; i < range->second; ++i) {
      results.push_back(orderJSON(past[i]));
    }
    return success(json{{"total_count", past.size()}, {"results", results}}.dump());
  });

  sandbox.routeWithSession("GET", "/order/info/past/v1/tradedetails", [&matcher, clientId](const Request& request) {
    const auto query = parseQuery(request.query);
    const auto orderNo = query.find("order_no");
    if (orderNo == query.end() || orderNo->second.empty()) {
      return envelope(400, "400", "order_no is required");
    }
    const auto trades = matcher.pastTrades(orderNo->second);
    const auto range = pageRange(query, trades.size());
    if (!range) {
      return envelope(400, "400", "page_num and page_size must be positive integers");
    }
    json results = json::array();
    for (std::size_t i = range->first; i < range->second; ++i) {
      results.push_back(tradeJSON(trades[i], clientId));
    }
    return success(json{{"totalCount", trades.size()}, {"results", results}}.dump());
  });

  sandbox.routeWithSession("GET", "/margin/calculator/api/v1/order", [&matcher](const Request& request) {
    const auto query = parseQuery(request.query);
    const auto item = [&](const char* key) {
      const auto it = query.find(key);
      return it == query.end() ? std::optional<std::string>() : std::optional<std::string>(it->second);
    };
    const auto product = item("product");
    const auto txnType = item("txn_type");
    const auto exchange = item("exchange");
    const auto segment = item("segment");
    double price = 0;
    double trigger = 0;
    std::int64_t quantity = 0;
    std::int64_t securityId = 0;
    const auto read = [&](const char* key, auto& out, auto parse) {
      const auto text = item(key);
      if (!text) {
        return false;
      }
      const auto value = parse(*text);
      if (!value) {
        return false;
      }
      out = *value;
      return true;
    };
    const bool numbers = read("price", price, numberText) && read("trigger_price", trigger, numberText) &&
                         read("quantity", quantity, integerText) && read("security_id", securityId, integerText);
    if (!numbers || quantity <= 0 || !product || !kProducts.contains(*product) || !txnType ||
        (*txnType != "B" && *txnType != "S") || !exchange || !segment || item("source") != "I") {
      return envelope(400, "400", "The margin query is incomplete");
    }
    if (!matcher.scrip(*exchange, securityId)) {
      return envelope(404, "404", "Unknown security");
    }
    OrderTerms terms;
    terms.txnType = *txnType;
    terms.exchange = *exchange;
    terms.segment = *segment;
    terms.product = *product;
    terms.securityId = securityId;
    terms.quantity = quantity;
    // A zero price asks at the market.
    terms.orderType = price > 0 ? "LMT" : "MKT";
    terms.price = price;
    const double total = matcher.requiredMargin(terms).value_or(0);
    const double available = matcher.availableBalance();
    const double value =
        (price > 0 ? price : matcher.lastPrice({*exchange, securityId}).value_or(0)) * static_cast<double>(quantity);
    const json margin{
        {"t_total_margin", roundedToPaise(total)},
        {"t_span_margin", roundedToPaise(total * 0.6)},
        {"t_exposure_margin", roundedToPaise(total - roundedToPaise(total * 0.6))},
        {"t_var_margin", 0},
        {"available_bal", roundedToPaise(available)},
        {"insufficient_bal", roundedToPaise(std::max(0.0, total - available))},
        {"brokerage", roundedToPaise(std::min(20.0, value * 0.0003))},
    };
    return success(margin.dump());
  });

  sandbox.routeWithSession("GET", "/exchange/mkt/v2/status", [&matcher](const Request&) {
    static const char* messages[] = {"Market is in pre-open", "Market is open", "Market is closed",
                                     "Market is in post-close"};
    const int status = matcher.marketStatus();
    const std::string message = status >= 0 && status <= 3 ? messages[status] : "";
    const json all = json::array({"MKT", "LMT", "SL", "SLM"});
    json markets = json::array();
    for (const auto& [exchange, segment] : {std::pair{"NSE", "E"}, std::pair{"BSE", "E"}, std::pair{"NSE", "D"}}) {
      markets.push_back(json{{"exchange", exchange},
                             {"segment", segment},
                             {"status", status},
                             {"message", message},
                             {"C", all},
                             {"I", all},
                             {"B", json::array({"LMT", "SL"})},
                             {"V", json::array({"MKT", "LMT"})},
                             {"M", all}});
    }
    return Response::json(200, markets.dump());
  });
}

} // namespace sandbox
