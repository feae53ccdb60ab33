#include "Vevirir/Search/EquitySearchApiRouter.h"

#include "Vevirir/Common/APIConstants.h"
#include "Vevirir/Common/APIHosts.h"

namespace vevirir {

using networking::APIRequestType;
using networking::HTTPMethod;

std::string EquitySearchApiRouter::endpoint() const {
  if (const auto* add = std::get_if<AddStockTo>(&value_)) {
    return api_path::format(APIConstants::Search::addStockToWatchlist, {add->watchlistID});
  }
  if (const auto* removal = std::get_if<DeleteStockFrom>(&value_)) {
    return api_path::format(APIConstants::Search::removeStockFromWatchlist, {removal->watchlistID, removal->stockID});
  }
  switch (value_.index()) {
  case 0:
    return "/data/v2/suggest";
  case 1:
    return "/v1/user_event";
  case 4:
    return std::string(APIConstants::ViewWatchlist::recentlyViewed);
  default:
    return "/data/v2/popular";
  }
}

APIRequestType EquitySearchApiRouter::requestType() const {
  if (const auto* suggest = std::get_if<Suggest>(&value_)) {
    return APIRequestType::queryParameters(
        {{"q", suggest->text}, {"is-advanced-user", suggest->isAdvancedSearch}, {"search-scope", suggest->scope}});
  }
  if (const auto* add = std::get_if<AddStockTo>(&value_)) {
    return APIRequestType::body(add->requestBody);
  }
  return APIRequestType::plain();
}

HTTPMethod EquitySearchApiRouter::method() const {
  switch (value_.index()) {
  case 1:
    return HTTPMethod::put;
  case 2:
    return HTTPMethod::post;
  case 3:
    return HTTPMethod::delete_;
  default:
    return HTTPMethod::get;
  }
}

std::string EquitySearchApiRouter::customHost() const {
  return hostFor(HostRole::primary, HostSelection::productionDevelopElseStaging);
}

} // namespace vevirir
