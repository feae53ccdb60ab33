#include "Vevirir/Orders/OrderActionsAPIRouter.h"

#include "Vevirir/Common/APIHosts.h"

namespace vevirir {

std::string OrderActionsAPIRouter::endpoint() const {
  if (kind_ == Kind::cancelOrder) {
    return "/order/txn/v1/cancel/regular";
  }
  return "/order/txn/v1/exit/" + model_.productType();
}

networking::APIRequestType OrderActionsAPIRouter::requestType() const {
  return networking::APIRequestType::body(model_, networking::HTTPRequestBodyContentType::json);
}

std::string OrderActionsAPIRouter::customHost() const {
  return hostFor(HostRole::order, HostSelection::productionElseStaging);
}

} // namespace vevirir
