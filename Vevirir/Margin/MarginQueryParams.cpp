#include "Vevirir/Margin/MarginQueryParams.h"

#include <utility>

namespace vevirir {

MarginQueryParams::MarginQueryParams(foundation::Decimal price, foundation::Decimal triggerPrice, std::int64_t quantity,
                                     Product product, std::string segment, std::string exchange, std::string securityId,
                                     TransactionType transactionType)
    : price(price), triggerPrice(triggerPrice), quantity(quantity), product(product), segment(std::move(segment)),
      exchange(std::move(exchange)), securityId(std::move(securityId)), transactionType(transactionType) {}

networking::QueryParameters MarginQueryParams::queryParamDict() const {
  networking::QueryParameters parameters;
  parameters["source"] = source;
  parameters["price"] = price.toString();
  parameters["trigger_price"] = triggerPrice.toString();
  parameters["quantity"] = std::to_string(quantity);
  parameters["product"] = std::string(rawValue(product));
  parameters["segment"] = segment;
  parameters["exchange"] = exchange;
  parameters["security_id"] = securityId;
  parameters["txn_type"] = std::string(rawValue(transactionType));
  return parameters;
}

} // namespace vevirir
