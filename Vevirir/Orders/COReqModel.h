// The JSON body that places or modifies a cover order: an entry order with a compulsory stop-loss.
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

struct COReqModel {
  // Values are stored as given: prices are rounded by the order form before.
  COReqModel(std::string txnType, std::string exchange, std::string segment, std::string securityId,
             std::int64_t quantity, OrderType orderType, foundation::Decimal price,
             std::optional<foundation::Decimal> triggerPrice);

  // Names the order and leg being modified; empty texts are sent as they are.
  void updateModifyDetails(std::string mktType, std::string orderNo, std::int64_t serialNo, std::int64_t groupId,
                           std::string legNo);

  void encode(foundation::KeyedEncodingContainer& c) const;

  const std::string& getSource() const { return source; }
  const std::string& getTxnType() const { return txnType; }
  const std::string& getExchange() const { return exchange; }
  const std::string& getSegment() const { return segment; }
  const std::string& getProduct() const { return product; }
  const std::string& getSecurityId() const { return securityId; }
  std::int64_t getQuantity() const { return quantity; }
  const foundation::Decimal& getPrice() const { return price; }
  const std::string& getValidity() const { return validity; }
  OrderType getOrderType() const { return orderType; }
  const std::optional<foundation::Decimal>& getTriggerPrice() const { return triggerPrice; }

  // Set by the routers for after-market orders.
  std::optional<bool> offMarketFlag;
  std::optional<std::string> mktType;
  std::optional<std::string> orderNo;
  std::optional<std::int64_t> serialNo;
  std::optional<std::int64_t> groupId;
  std::optional<std::string> legNo;

private:
  std::string source = "I";
  std::string txnType;
  std::string exchange;
  std::string segment;
  std::string product = "V";
  std::string securityId;
  std::int64_t quantity;
  foundation::Decimal price;
  std::string validity = "DAY";
  OrderType orderType;
  std::optional<foundation::Decimal> triggerPrice;
};

} // namespace vevirir
