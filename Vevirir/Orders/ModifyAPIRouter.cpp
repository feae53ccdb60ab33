#include "Vevirir/Orders/ModifyAPIRouter.h"

#include "Vevirir/Common/APIConstants.h"
#include "Vevirir/Common/APIHosts.h"
#include "Vevirir/Orders/OrderBodies.h"

namespace vevirir {

ModifyAPIRouter ModifyAPIRouter::modifyRegularOrder(OrderReqModel model, bool isAmo) {
  return ModifyAPIRouter(ModifyRegularOrder{std::move(model), isAmo});
}
ModifyAPIRouter ModifyAPIRouter::modifyBracketOrder(BOReqModel model, bool isAmo) {
  return ModifyAPIRouter(ModifyBracketOrder{std::move(model), isAmo});
}
ModifyAPIRouter ModifyAPIRouter::modifyCoverOrder(COReqModel model, bool isAmo) {
  return ModifyAPIRouter(ModifyCoverOrder{std::move(model), isAmo});
}

std::string ModifyAPIRouter::endpoint() const {
  using Modify = APIConstants::Orders::Modify;
  switch (value_.index()) {
  case 0:
    return std::string(Modify::regular);
  case 1:
    return std::string(Modify::bracket);
  default:
    return std::string(Modify::cover);
  }
}

networking::APIRequestType ModifyAPIRouter::requestType() const {
  return std::visit([](const auto& order) { return order_bodies::orderBody(order.model, order.isAmo); }, value_);
}

std::string ModifyAPIRouter::customHost() const {
  return hostFor(HostRole::order, HostSelection::productionElseStaging);
}

} // namespace vevirir
