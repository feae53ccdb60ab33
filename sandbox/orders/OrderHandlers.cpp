#include "sandbox/orders/OrderHandlers.h"

#include "sandbox/Envelope.h"
#include "sandbox/Form.h"
#include "sandbox/orders/OrderJSON.h"
#include "sandbox/orders/OrderMatcher.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <expected>
#include <map>

namespace sandbox {

namespace {

using nlohmann::json;

std::optional<double> numberText(const std::string& text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
    return std::nullopt;
  }
  return value;
}

const ProductCodes kProducts{"B", "V", "C", "I", "M"};
const std::set<std::string> kOrderTypes{"MKT", "LMT", "SL", "SLM"};

/// The terms of an order body; `products` are the product codes the path takes.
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

/// Page `pageNum` (from 1) of `pageSize` items, or nothing for a page or size that is not a positive integer.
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

Response placeOrder(OrderMatcher& matcher, const ProductCodes& products, const Request& request) {
  const json body = json::parse(request.body, nullptr, false);
  auto terms = readTerms(body, matcher, products);
  if (!terms) {
    return badOrderRequest(terms.error());
  }
  return orderReply(matcher.place(*terms));
}

Response modifyOrder(OrderMatcher& matcher, const ProductCodes& products, const Request& request) {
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
}

Response cancelOrder(OrderMatcher& matcher, const Request& request) {
  const auto orderNo = orderNumberOf(json::parse(request.body, nullptr, false));
  if (!orderNo) {
    return badOrderRequest("\"order_no\" names no order");
  }
  return actionReply(matcher.cancel(*orderNo));
}

Response exitOrder(OrderMatcher& matcher, const ProductCodes& products, const Request& request) {
  const auto orderNo = orderNumberOf(json::parse(request.body, nullptr, false));
  if (!orderNo) {
    return badOrderRequest("\"order_no\" names no order");
  }
  const auto existing = matcher.order(*orderNo);
  if (existing && !products.contains(existing->product)) {
    return badOrderRequest("The order is not of this kind");
  }
  return actionReply(matcher.exit(*orderNo));
}

Response orderBook(OrderMatcher& matcher, const Request&) {
  json list = json::array();
  for (const auto& order : matcher.orders()) {
    list.push_back(orderJSON(order));
  }
  return success(list.dump());
}

Response todaysTrades(OrderMatcher& matcher, std::int64_t clientId, const Request& request) {
  const auto query = parseForm(request.query);
  const auto orderNo = query.find("order_no");
  if (orderNo == query.end() || orderNo->second.empty()) {
    return envelope(400, "400", "order_no is required");
  }
  json list = json::array();
  for (const auto& trade : matcher.trades(orderNo->second)) {
    list.push_back(tradeJSON(trade, clientId));
  }
  return success(list.dump());
}

Response pastOrders(OrderMatcher& matcher, const Request& request) {
  const auto& past = matcher.pastOrders();
  const auto range = pageRange(parseForm(request.query), past.size());
  if (!range) {
    return envelope(400, "400", "page_num and page_size must be positive integers");
  }
  json results = json::array();
  for (std::size_t i = range->first; i < range->second; ++i) {
    results.push_back(orderJSON(past[i]));
  }
  return success(json{{"total_count", past.size()}, {"results", results}}.dump());
}

Response pastTrades(OrderMatcher& matcher, std::int64_t clientId, const Request& request) {
  const auto query = parseForm(request.query);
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
}

Response orderMargin(OrderMatcher& matcher, const Request& request) {
  const auto query = parseForm(request.query);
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
}

Response marketStatus(OrderMatcher& matcher, const Request&) {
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
}

} // namespace sandbox
