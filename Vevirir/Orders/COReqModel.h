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
  /// Values are stored as given: prices are rounded by the order form before.
  COReqModel(std::string txnType, std::string exchange, std::string segment, std::string securityId,
             std::int64_t quantity, OrderType orderType, foundation::Decimal price,
             std::optional<foundation::Decimal> triggerPrice);

  /// Names the order and leg being modified; empty texts are sent as they are.
  void updateModifyDetails(std::string mktType, std::string orderNo, std::int64_t serialNo, std::int64_t groupId,
                           std::string legNo);

  void encode(foundation::KeyedEncodingContainer& c) const;

  const std::string& getSource() const { return source_; }
  const std::string& getTxnType() const { return txnType_; }
  const std::string& getExchange() const { return exchange_; }
  const std::string& getSegment() const { return segment_; }
  const std::string& getProduct() const { return product_; }
  const std::string& getSecurityId() const { return securityId_; }
  std::int64_t getQuantity() const { return quantity_; }
  const foundation::Decimal& getPrice() const { return price_; }
  const std::string& getValidity() const { return validity_; }
  OrderType getOrderType() const { return orderType_; }
  const std::optional<foundation::Decimal>& getTriggerPrice() const { return triggerPrice_; }

  /// Set by the routers for after-market orders.
  std::optional<bool> offMarketFlag;
  std::optional<std::string> mktType;
  std::optional<std::string> orderNo;
  std::optional<std::int64_t> serialNo;
  std::optional<std::int64_t> groupId;
  std::optional<std::string> legNo;

private:
  std::string source_ = "I";
  std::string txnType_;
  std::string exchange_;
  std::string segment_;
  std::string product_ = "V";
  std::string securityId_;
  std::int64_t quantity_;
  foundation::Decimal price_;
  std::string validity_ = "DAY";
  OrderType orderType_;
  std::optional<foundation::Decimal> triggerPrice_;
};

} // namespace vevirir
