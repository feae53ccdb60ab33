#include "Vevirir/Orders/OrderReqModel.h"

#include "platform/foundation/JSONEncoder.h"

#include <utility>

namespace vevirir {

OrderReqModel::OrderReqModel(std::string txnType, std::string exchange, std::string segment, Product product,
                             std::string securityId, std::int64_t quantity, OrderType orderType,
                             foundation::Decimal price, std::optional<foundation::Decimal> triggerPrice)
    : txnType(std::move(txnType)), exchange(std::move(exchange)), segment(std::move(segment)), product(product),
      securityId(std::move(securityId)), quantity(quantity), orderType(orderType), price(price),
      triggerPrice(triggerPrice) {}

void OrderReqModel::updateModifyDetails(std::string mktType, std::string orderNo, std::int64_t serialNo,
                                        std::int64_t groupId) {
  this->mktType = std::move(mktType);
  this->orderNo = std::move(orderNo);
  this->serialNo = serialNo;
  this->groupId = groupId;
}

void OrderReqModel::updateEdisTransactionId(std::optional<std::string> id) {
  edisAuthMode = id ? std::optional<std::string>("TPIN") : std::nullopt;
  edisTxnId = std::move(id);
}

void OrderReqModel::encode(foundation::KeyedEncodingContainer& c) const {
  c.encode("source", source);
  c.encode("txn_type", txnType);
  c.encode("exchange", exchange);
  c.encode("segment", segment);
  c.encode("product", product);
  c.encode("security_id", securityId);
  c.encode("quantity", quantity);
  c.encode("validity", validity);
  c.encode("order_type", orderType);
  c.encode("price", price);
  c.encodeIfPresent("trigger_price", triggerPrice);
  c.encodeIfPresent("off_mkt_flag", offMarketFlag);
  c.encodeIfPresent("mkt_type", mktType);
  c.encodeIfPresent("order_no", orderNo);
  c.encodeIfPresent("serial_no", serialNo);
  c.encodeIfPresent("group_id", groupId);
  c.encodeIfPresent("edis_txn_id", edisTxnId);
  c.encodeIfPresent("edis_auth_mode", edisAuthMode);
}

} // namespace vevirir
