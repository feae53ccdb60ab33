// The JSON body that places or modifies a bracket order: an entry order with a target and a stop-loss leg.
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

struct BOReqModel {
  BOReqModel(std::string txnType, std::string exchange, std::string segment, std::string securityId,
             std::int64_t quantity, OrderType orderType, foundation::Decimal price,
             std::optional<foundation::Decimal> triggerPrice, std::optional<foundation::Decimal> profitValue,
             std::optional<foundation::Decimal> stoplossValue);

  /// Fills the fields that identify the order and the leg being modified.
  void updateModifyDetails(std::string mktType, std::string orderNo, std::int64_t serialNo, std::int64_t groupId,
                           std::string legNo, std::string algoOrderNo);

  void encode(foundation::KeyedEncodingContainer& c) const;

  std::string source = "I";
  std::string txnType;
  std::string exchange;
  std::string segment;
  std::string product = "B";
  std::string securityId;
  std::int64_t quantity;
  std::string validity = "DAY";
  OrderType orderType;
  foundation::Decimal price;
  std::optional<foundation::Decimal> triggerPrice;
  std::optional<foundation::Decimal> profitValue;
  std::optional<foundation::Decimal> stoplossValue;
  /// Set by the router for after-market orders.
  std::optional<bool> offMarketFlag;
  std::optional<std::string> mktType;
  std::optional<std::string> orderNo;
  std::optional<std::int64_t> serialNo;
  std::optional<std::int64_t> groupId;
  std::optional<std::string> legNo;
  std::optional<std::string> algoOrderNo;
};

} // namespace vevirir
