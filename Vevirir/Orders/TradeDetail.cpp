#include "Vevirir/Orders/TradeDetail.h"

#include "platform/foundation/JSONDecoder.h"

namespace vevirir {

TradeDetail TradeDetail::decode(foundation::KeyedDecodingContainer& c) {
  TradeDetail trade;
  trade.clientID = c.decodeIfPresent<std::string>("client_id");
  trade.exchOrderNo = c.decodeIfPresent<std::string>("exch_order_no");
  trade.exchOrderTime = c.decodeIfPresent<std::string>("exch_order_time");
  trade.exchTradeTime = c.decodeIfPresent<std::string>("exch_trade_time");
  trade.quantity = c.decodeIfPresent<std::int64_t>("quantity");
  trade.tradeNo = c.decodeIfPresent<std::string>("trade_no");
  trade.tradedPrice = c.decodeIfPresent<double>("traded_price");
  return trade;
}

PastOrderTradeDetail PastOrderTradeDetail::decode(foundation::KeyedDecodingContainer& c) {
  PastOrderTradeDetail page;
  page.totalCount = c.decodeIfPresent<std::int64_t>("totalCount");
  page.results = c.decodeIfPresent<std::vector<TradeDetail>>("results");
  return page;
}

} // namespace vevirir
