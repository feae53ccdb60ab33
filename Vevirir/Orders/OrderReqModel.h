// The JSON body that places or modifies a regular order (neither bracket nor cover).
#pragma once

#include "Vevirir/Orders/OrderVocabulary.h"
#include "platform/foundation/Decimal.h"

#include <cstdint>
#include <optional>
#include <string>

namespace foundation {
class KeyedEncodingContainer;
} // namespace foundation

namespace vevirir {

struct OrderReqModel {
  OrderReqModel(std::string txnType, std::string exchange, std::string segment, Product product, std::string securityId,
                std::int64_t quantity, OrderType orderType, foundation::Decimal price,
                std::optional<foundation::Decimal> triggerPrice);

  /// Fills the fields that identify the order being modified.
  void updateModifyDetails(std::string mktType, std::string orderNo, std::int64_t serialNo, std::int64_t groupId);
  /// A depository-authorised sale carries its transaction id and the "TPIN" mode; no id removes both.
  void updateEdisTransactionId(std::optional<std::string> id);

  void encode(foundation::KeyedEncodingContainer& c) const;

  std::string source = "I";
  std::string txnType;
  std::string exchange;
  std::string segment;
  Product product;
  std::string securityId;
  std::int64_t quantity;
  std::string validity = "DAY";
  OrderType orderType;
  foundation::Decimal price;
  std::optional<foundation::Decimal> triggerPrice;
  /// Set by the router for after-market orders.
  std::optional<bool> offMarketFlag;
  std::optional<std::string> mktType;
  std::optional<std::string> orderNo;
  std::optional<std::int64_t> serialNo;
  std::optional<std::int64_t> groupId;
  std::optional<std::string> edisTxnId;
  std::optional<std::string> edisAuthMode;
  /// Set on advisory-basket orders; the body has no key for it, so it is never sent.
  std::optional<std::string> channel;
};

} // namespace vevirir
