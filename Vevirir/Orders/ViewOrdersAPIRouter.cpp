#include "Vevirir/Orders/ViewOrdersAPIRouter.h"

#include "Vevirir/Common/APIConstants.h"
#include "Vevirir/Common/APIHosts.h"

namespace vevirir {

using networking::APIRequestType;
using networking::HTTPRequestBodyContentType;

std::string ViewOrdersAPIRouter::endpoint() const {
  using View = APIConstants::Orders::View;
  switch (value_.index()) {
  case 0:
    return std::string(View::tradeDetails);
  case 1:
    return std::string(View::pastOrdersTradeDetails);
  default:
    return std::string(View::orderbook);
  }
}

APIRequestType ViewOrdersAPIRouter::requestType() const {
  if (const auto* trades = std::get_if<TradeDetails>(&value_)) {
    return APIRequestType::queryParameters(
        {{"order_no", trades->orderNo}, {"segment", trades->segment}, {"leg_no", trades->legNo}},
        HTTPRequestBodyContentType::json);
  }
  if (const auto* trades = std::get_if<PastOrderTradeDetails>(&value_)) {
    return APIRequestType::queryParameters({{"order_no", trades->orderNo},
                                            {"leg_no", trades->legNo},
                                            {"page_num", trades->pageNum},
                                            {"page_size", trades->pageSize}},
                                           HTTPRequestBodyContentType::json);
  }
  return APIRequestType::plain();
}

std::string ViewOrdersAPIRouter::customHost() const {
  const HostRole role = std::holds_alternative<PastOrderTradeDetails>(value_) ? HostRole::primary : HostRole::order;
  return hostFor(role, HostSelection::productionDevelopElseStaging);
}

} // namespace vevirir
