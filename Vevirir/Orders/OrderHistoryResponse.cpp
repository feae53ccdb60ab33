#include "Vevirir/Orders/OrderHistoryResponse.h"

#include "platform/foundation/JSONDecoder.h"
#include "platform/foundation/JSONEncoder.h"

namespace vevirir {

OrderHistoryResponse OrderHistoryResponse::decode(foundation::KeyedDecodingContainer& c) {
  OrderHistoryResponse r;
  r.tradedQty = c.decodeIfPresent<std::int64_t>("traded_qty");
  r.avgTradedPrice = c.decodeIfPresent<foundation::Decimal>("avg_traded_price");
  r.txnType = c.decodeIfPresent<std::string>("txn_type");
  r.lastUpdatedTime = c.decodeIfPresent<std::string>("last_updated_time");
  return r;
}

void OrderHistoryResponse::encode(foundation::KeyedEncodingContainer& c) const {
  c.encodeIfPresent("traded_qty", tradedQty);
  c.encodeIfPresent("avg_traded_price", avgTradedPrice);
  c.encodeIfPresent("txn_type", txnType);
  c.encodeIfPresent("last_updated_time", lastUpdatedTime);
}

} // namespace vevirir
