#include "Vevirir/Orders/OrderActionModel.h"

#include "platform/foundation/JSONEncoder.h"

namespace vevirir {

std::optional<OrderActionModel> OrderActionModel::fromOrderDetails(const Order& o) {
  if (!o.orderNumber || !o.transactionType || !o.exchange || !o.segment || !o.product || !o.securityId ||
      !o.remainingQuantity || !o.validity || !o.orderType || !o.tradedPrice || !o.triggerPrice || !o.marketFlag ||
      !o.serialNumber || !o.groupId || !o.marketType || !o.orderStatus) {
    return std::nullopt;
  }
  OrderActionModel model;
  model.exchange_ = *o.exchange;
  model.groupId_ = *o.groupId;
  model.marketType_ = *o.marketType;
  model.orderNumber_ = *o.orderNumber;
  model.orderType_ = *o.orderType;
  model.product_ = *o.product;
  model.securityId_ = *o.securityId;
  model.segment_ = *o.segment;
  model.serialNumber_ = *o.serialNumber;
  model.triggerPrice_ = o.triggerPrice;
  model.validity_ = *o.validity;
  model.txnType_ = *o.transactionType;
  model.price_ = *o.tradedPrice;
  model.quantity_ = *o.remainingQuantity;
  // The status, not the order's own market flag, tells an after-market order.
  const RMSOrderType status = *o.orderStatus;
  const bool afterMarket =
      status == RMSOrderType::cancelledAmo || status == RMSOrderType::modifiedAmo || status == RMSOrderType::pendingAmo;
  model.offMarketFlag_ = afterMarket ? "true" : "false";
  if (model.product_ == Product::bracket) {
    model.algoOrderNumber = o.algoOrderNumber;
    model.legNumber = o.legNo;
  } else if (model.product_ == Product::cover) {
    model.legNumber = o.legNo;
  }
  return model;
}

std::string OrderActionModel::productType() const {
  switch (product_) {
  case Product::bracket:
    return "bracket";
  case Product::cover:
    return "cover";
  default:
    return "regular";
  }
}

void OrderActionModel::encode(foundation::KeyedEncodingContainer& c) const {
  c.encode("exchange", exchange_);
  c.encode("group_id", groupId_);
  c.encode("mkt_type", marketType_);
  c.encode("off_mkt_flag", offMarketFlag_);
  c.encode("order_no", orderNumber_);
  c.encode("order_type", orderType_);
  c.encode("price", price_);
  c.encode("product", product_);
  c.encode("quantity", quantity_);
  c.encode("security_id", securityId_);
  c.encode("segment", segment_);
  c.encode("serial_no", serialNumber_);
  c.encode("source", source_);
  c.encodeIfPresent("trigger_price", triggerPrice_);
  c.encode("txn_type", txnType_);
  c.encode("validity", validity_);
  c.encodeIfPresent("algo_order_no", algoOrderNumber);
  c.encodeIfPresent("leg_no", legNumber);
}

} // namespace vevirir
