#include "Vevirir/Orders/COReqModel.h"

#include "platform/foundation/JSONEncoder.h"

#include <utility>

namespace vevirir {

COReqModel::COReqModel(std::string txnType, std::string exchange, std::string segment, std::string securityId,
                       std::int64_t quantity, OrderType orderType, foundation::Decimal price,
                       std::optional<foundation::Decimal> triggerPrice)
    : txnType_(std::move(txnType)), exchange_(std::move(exchange)), segment_(std::move(segment)),
      securityId_(std::move(securityId)), quantity_(quantity), price_(price), orderType_(orderType),
      triggerPrice_(triggerPrice) {}

void COReqModel::updateModifyDetails(std::string mktType, std::string orderNo, std::int64_t serialNo,
                                     std::int64_t groupId, std::string legNo) {
  this->mktType = std::move(mktType);
  this->orderNo = std::move(orderNo);
  this->serialNo = serialNo;
  this->groupId = groupId;
  this->legNo = std::move(legNo);
}

void COReqModel::encode(foundation::KeyedEncodingContainer& c) const {
  c.encode("source", source_);
  c.encode("txn_type", txnType_);
  c.encode("exchange", exchange_);
  c.encode("segment", segment_);
  c.encode("product", product_);
  c.encode("security_id", securityId_);
  c.encode("quantity", quantity_);
  c.encode("price", price_);
  c.encode("validity", validity_);
  c.encode("order_type", orderType_);
  c.encodeIfPresent("trigger_price", triggerPrice_);
  c.encodeIfPresent("off_mkt_flag", offMarketFlag);
  c.encodeIfPresent("mkt_type", mktType);
  c.encodeIfPresent("order_no", orderNo);
  c.encodeIfPresent("serial_no", serialNo);
  c.encodeIfPresent("group_id", groupId);
  c.encodeIfPresent("leg_no", legNo);
}

} // namespace vevirir
