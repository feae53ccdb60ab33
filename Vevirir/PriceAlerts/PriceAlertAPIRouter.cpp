#include "Vevirir/PriceAlerts/PriceAlertAPIRouter.h"

#include "Vevirir/Common/APIConstants.h"
#include "Vevirir/Common/APIHosts.h"

namespace vevirir {

using networking::APIRequestType;
using networking::HTTPMethod;

std::string PriceAlertAPIRouter::endpoint() const {
  using Paths = APIConstants::PriceAlert;
  switch (value_.index()) {
  case 0:
  case 1:
    return std::string(Paths::create);
  case 2:
    return std::string(Paths::deletePriceAlert);
  default:
    return std::string(Paths::getAggrigatedList);
  }
}

APIRequestType PriceAlertAPIRouter::requestType() const {
  if (const auto* create = std::get_if<Create>(&value_)) {
    return APIRequestType::queryParameters({{"id", create->id}, {"tp", create->targetPrice}, {"ltp", create->ltp}});
  }
  if (const auto* modify = std::get_if<Modify>(&value_)) {
    return APIRequestType::queryParameters(
        {{"doc_id", modify->docId}, {"id", modify->id}, {"tp", modify->targetPrice}, {"ltp", modify->ltp}});
  }
  if (const auto* removal = std::get_if<Delete>(&value_)) {
    return APIRequestType::queryParameters({{"doc_id", removal->docId}});
  }
  return APIRequestType::plain();
}

HTTPMethod PriceAlertAPIRouter::method() const {
  switch (value_.index()) {
  case 0:
  case 1:
    return HTTPMethod::put;
  case 2:
    return HTTPMethod::delete_;
  default:
    return HTTPMethod::get;
  }
}

std::string PriceAlertAPIRouter::customHost() const {
  return hostFor(HostRole::primary, HostSelection::productionDevelopElseStaging);
}

} // namespace vevirir
