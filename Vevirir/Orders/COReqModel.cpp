#include "Vevirir/Orders/COReqModel.h"

#include "platform/foundation/JSONEncoder.h"

#include <utility>

namespace vevirir {

COReqModel::COReqModel(std::string txnType, std::string exchange, std::string segment, std::string securityId,
                       std::int64_t quantity, OrderType orderType, foundation::Decimal price,
                       std::optional<foundation::Decimal> triggerPrice)
    : txnType(std::move(txnType)), exchange(std::move(exchange)), segment(std::move(segment)),
      securityId(std::move(securityId)), quantity(quantity), price(price), orderType(orderType),
      triggerPrice(triggerPrice) {}

void COReqModel::updateModifyDetails(std::string mktType, std::string orderNo, std::int64_t serialNo,
                                     std::int64_t groupId, std::string legNo) {
  this->mktType = std::move(mktType);
  this->orderNo = std::move(orderNo);
  this->serialNo = serialNo;
  this->groupId = groupId;
  this->legNo = std::move(legNo);
}

void COReqModel::encode(foundation::KeyedEncodingContainer& c) const {
  c.encode("source", source);
  c.encode("txn_type", txnType);
  c.encode("exchange", exchange);
  c.encode("segment", segment);
  c.encode("product", product);
  c.encode("security_id", securityId);
  c.encode("quantity", quantity);
  c.encode("price", price);
  c.encode("validity", validity);
  c.encode("order_type", orderType);
  c.encodeIfPresent("trigger_price", triggerPrice);
  c.encodeIfPresent("off_mkt_flag", offMarketFlag);
  c.encodeIfPresent("mkt_type", mktType);
  c.encodeIfPresent("order_no", orderNo);
  c.encodeIfPresent("serial_no", serialNo);
  c.encodeIfPresent("group_id", groupId);
  c.encodeIfPresent("leg_no", legNo);
}

} // namespace vevirir
