#include "Vevirir/Orders/BOReqModel.h"

#include "platform/foundation/JSONEncoder.h"

#include <utility>

namespace vevirir {

BOReqModel::BOReqModel(std::string txnType, std::string exchange, std::string segment, std::string securityId,
                       std::int64_t quantity, OrderType orderType, foundation::Decimal price,
                       std::optional<foundation::Decimal> triggerPrice, std::optional<foundation::Decimal> profitValue,
                       std::optional<foundation::Decimal> stoplossValue)
    : txnType(std::move(txnType)), exchange(std::move(exchange)), segment(std::move(segment)),
      securityId(std::move(securityId)), quantity(quantity), orderType(orderType), price(price),
      triggerPrice(triggerPrice), profitValue(profitValue), stoplossValue(stoplossValue) {}

void BOReqModel::updateModifyDetails(std::string mktType, std::string orderNo, std::int64_t serialNo,
                                     std::int64_t groupId, std::string legNo, std::string algoOrderNo) {
  this->mktType = std::move(mktType);
  this->orderNo = std::move(orderNo);
  this->serialNo = serialNo;
  this->groupId = groupId;
  this->legNo = std::move(legNo);
  this->algoOrderNo = std::move(algoOrderNo);
}

// Keys go out in the order the server lists them, not in the order of the fields.
void BOReqModel::encode(foundation::KeyedEncodingContainer& c) const {
  c.encode("exchange", exchange);
  c.encode("order_type", orderType);
  c.encode("price", price);
  c.encode("product", product);
  c.encodeIfPresent("profit_value", profitValue);
  c.encode("quantity", quantity);
  c.encode("security_id", securityId);
  c.encode("segment", segment);
  c.encode("source", source);
  c.encodeIfPresent("stoploss_value", stoplossValue);
  c.encodeIfPresent("off_mkt_flag", offMarketFlag);
  c.encodeIfPresent("mkt_type", mktType);
  c.encodeIfPresent("order_no", orderNo);
  c.encodeIfPresent("serial_no", serialNo);
  c.encodeIfPresent("group_id", groupId);
  c.encodeIfPresent("leg_no", legNo);
  c.encodeIfPresent("algo_order_no", algoOrderNo);
  c.encode("validity", validity);
  c.encode("txn_type", txnType);
  c.encodeIfPresent("trigger_price", triggerPrice);
}

} // namespace vevirir
