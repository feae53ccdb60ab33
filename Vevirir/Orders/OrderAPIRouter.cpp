#include "Vevirir/Orders/OrderAPIRouter.h"

#include "Vevirir/Common/APIConstants.h"
#include "Vevirir/Common/APIHosts.h"
#include "Vevirir/Orders/OrderBodies.h"

namespace vevirir {

using networking::APIRequestType;
using networking::HTTPMethod;
using networking::HTTPRequestBodyContentType;

OrderAPIRouter OrderAPIRouter::placeRegularOrder(OrderReqModel model, bool isAmo) {
  return OrderAPIRouter(PlaceRegularOrder{std::move(model), isAmo});
}
OrderAPIRouter OrderAPIRouter::placeBracketOrder(BOReqModel model, bool isAmo) {
  return OrderAPIRouter(PlaceBracketOrder{std::move(model), isAmo});
}
OrderAPIRouter OrderAPIRouter::placeCoverOrder(COReqModel model, bool isAmo) {
  return OrderAPIRouter(PlaceCoverOrder{std::move(model), isAmo});
}
OrderAPIRouter OrderAPIRouter::marginCalculator(MarginQueryParams model) {
  return OrderAPIRouter(MarginCalculator{std::move(model)});
}
OrderAPIRouter OrderAPIRouter::marketStatus() {
  return OrderAPIRouter(MarketStatus{});
}

std::string OrderAPIRouter::endpoint() const {
  using Place = APIConstants::Orders::Place;
  switch (value_.index()) {
  case 0:
    return std::string(Place::regular);
  case 1:
    return std::string(Place::bracket);
  case 2:
    return std::string(Place::cover);
  case 3:
    return std::string(APIConstants::Orders::margin);
  default:
    return std::string(Place::marketStatus);
  }
}

APIRequestType OrderAPIRouter::requestType() const {
  if (const auto* order = std::get_if<PlaceRegularOrder>(&value_)) {
    return order_bodies::orderBody(order->model, order->isAmo);
  }
  if (const auto* order = std::get_if<PlaceBracketOrder>(&value_)) {
    return order_bodies::orderBody(order->model, order->isAmo);
  }
  if (const auto* order = std::get_if<PlaceCoverOrder>(&value_)) {
    return order_bodies::orderBody(order->model, order->isAmo);
  }
  if (const auto* margin = std::get_if<MarginCalculator>(&value_)) {
    return APIRequestType::queryParameters(margin->model.queryParamDict());
  }
  return APIRequestType::plain(HTTPRequestBodyContentType::json);
}

HTTPMethod OrderAPIRouter::method() const {
  return value_.index() <= 2 ? HTTPMethod::post : HTTPMethod::get;
}

std::string OrderAPIRouter::customHost() const {
  if (value_.index() <= 2) {
    return hostFor(HostRole::order, HostSelection::productionDevelopElseStaging);
  }
  return hostFor(HostRole::primary, HostSelection::productionElseStaging);
}

} // namespace vevirir
