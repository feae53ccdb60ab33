// The inputs of one margin enquiry: what an order would block before it is placed.
#pragma once

#include "Vevirir/Orders/OrderVocabulary.h"
#include "platform/foundation/Decimal.h"
#include "platform/networking/APIRequestable.h"

#include <cstdint>
#include <string>

namespace vevirir {

struct MarginQueryParams {
  MarginQueryParams(foundation::Decimal price, foundation::Decimal triggerPrice, std::int64_t quantity, Product product,
                    std::string segment, std::string exchange, std::string securityId, TransactionType transactionType);

  /// The nine query items, every one always present: prices as their plain decimal text, vocabularies as codes.
  networking::QueryParameters queryParamDict() const;

  std::string source = "I";
  foundation::Decimal price;
  foundation::Decimal triggerPrice;
  std::int64_t quantity;
  Product product;
  std::string segment;
  std::string exchange;
  std::string securityId;
  TransactionType transactionType;
};

} // namespace vevirir
