#include "Vevirir/Market/MarketRules.h"

#include "platform/foundation/StringUtils.h"

namespace vevirir {

namespace {

bool isSegment(std::string_view segment, MarketSegment kind) {
  return foundation::string_format::uppercased(segment) == rawValue(kind);
}

// No record, or no list: allowed; a present list: allowed when it has an entry.
bool listAllows(const MarketStatusList& markets, Product product, std::string_view exchange, std::string_view segment) {
  const auto model = marketResModel(markets, exchange, segment);
  if (!model) {
    return true;
  }
  const auto& codes = orderValuesFor(product, *model);
  return !codes || !codes->empty();
}

} // namespace

std::optional<MarketResModel> marketResModel(const MarketStatusList& markets, std::string_view exchange,
                                             std::string_view segment) {
  for (const auto& model : markets) {
    if (model.exchange == exchange && model.segment == segment) {
      return model;
    }
  }
  return std::nullopt;
}

const std::optional<std::vector<std::string>>& orderValuesFor(Product product, const MarketResModel& model) {
  switch (product) {
  case Product::bracket:
    return model.bracket;
  case Product::cover:
    return model.cover;
  case Product::delivery:
    return model.cashNCarryDelivery;
  case Product::intraday:
    return model.intraday;
  case Product::overnight:
    return model.margin;
  }
  return model.margin;
}

MarketClosedState isMarketClosed(const MarketStatusList& markets, std::string_view exchange, std::string_view segment) {
  const auto model = marketResModel(markets, exchange, segment);
  if (!model || !model->status) {
    return {};
  }
  return {*model->status == static_cast<std::int64_t>(MarketStatus::close), model->message.value_or("")};
}

std::optional<MarketStatus> marketStatus(const MarketStatusList& markets, std::string_view exchange,
                                         std::string_view segment) {
  const auto model = marketResModel(markets, exchange, segment);
  if (!model || !model->status) {
    return std::nullopt;
  }
  return marketStatusFromRawValue(*model->status);
}

bool isBoAllowed(const MarketStatusList& markets, std::string_view exchange, std::string_view segment) {
  return listAllows(markets, Product::bracket, exchange, segment);
}

bool isCoAllowed(const MarketStatusList& markets, std::string_view exchange, std::string_view segment) {
  return listAllows(markets, Product::cover, exchange, segment);
}

bool isIntradayAllowed(const MarketStatusList& markets, std::string_view exchange, std::string_view segment) {
  return listAllows(markets, Product::intraday, exchange, segment);
}

bool isInvestAllowed(const MarketStatusList& markets, std::string_view exchange, std::string_view segment) {
  if (isSegment(segment, MarketSegment::derivatives)) {
    return false;
  }
  return listAllows(markets, Product::delivery, exchange, segment);
}

bool isOvernightAllowed(const MarketStatusList& markets, std::string_view exchange, std::string_view segment) {
  if (!isSegment(segment, MarketSegment::derivatives)) {
    return false;
  }
  return listAllows(markets, Product::overnight, exchange, segment);
}

bool isAllowed(const MarketStatusList& markets, Product product, std::string_view exchange, std::string_view segment) {
  switch (product) {
  case Product::bracket:
    return isBoAllowed(markets, exchange, segment);
  case Product::cover:
    return isCoAllowed(markets, exchange, segment);
  case Product::delivery:
    return isInvestAllowed(markets, exchange, segment);
  case Product::intraday:
    return isIntradayAllowed(markets, exchange, segment);
  case Product::overnight:
    return isOvernightAllowed(markets, exchange, segment);
  }
  return false;
}

Product defaultProduct(const MarketStatusList& markets, std::string_view exchange, std::string_view segment) {
  const bool cash = isSegment(segment, MarketSegment::cash);
  if (cash && isInvestAllowed(markets, exchange, segment)) {
    return Product::delivery;
  }
  if (isSegment(segment, MarketSegment::derivatives) && isOvernightAllowed(markets, exchange, segment)) {
    return Product::overnight;
  }
  for (const Product product : {Product::intraday, Product::cover, Product::bracket}) {
    if (isAllowed(markets, product, exchange, segment)) {
      return product;
    }
  }
  return cash ? Product::delivery : Product::overnight;
}

std::optional<bool> isOrderAllowed(const MarketStatusList& markets, OrderType order, Product product,
                                   std::string_view exchange, std::string_view segment) {
  const auto model = marketResModel(markets, exchange, segment);
  if (!model) {
    return std::nullopt;
  }
  const auto& codes = orderValuesFor(product, *model);
  if (!codes) {
    return std::nullopt;
  }
  const std::string wanted = foundation::string_format::uppercased(rawValue(order));
  for (const auto& code : *codes) {
    if (foundation::string_format::uppercased(code) == wanted) {
      return true;
    }
  }
  return false;
}

OrderType defaultOrder(const MarketStatusList& markets, Product product, std::string_view exchange,
                       std::string_view segment) {
  const auto model = marketResModel(markets, exchange, segment);
  if (!model) {
    return OrderType::market;
  }
  const auto& codes = orderValuesFor(product, *model);
  if (!codes || codes->empty()) {
    return OrderType::market;
  }
  return fromRawValue<OrderType>(codes->front()).value_or(OrderType::market);
}

} // namespace vevirir
