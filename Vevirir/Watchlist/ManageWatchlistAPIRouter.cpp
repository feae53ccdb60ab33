#include "Vevirir/Watchlist/ManageWatchlistAPIRouter.h"

#include "Vevirir/Common/APIConstants.h"
#include "Vevirir/Common/APIHosts.h"
#include "Vevirir/Watchlist/WatchlistRequestModels.h"

namespace vevirir {

using networking::APIRequestType;
using networking::HTTPMethod;

namespace {
// "<base>/<id>", the id in decimal.
std::string watchlistPath(std::int64_t watchlistId) {
  std::string path(APIConstants::ManageWatchlist::endpoint);
  path += '/';
  path += std::to_string(watchlistId);
  return path;
}
} // namespace

std::string ManageWatchlistAPIRouter::endpoint() const {
  if (const auto* rename = std::get_if<RenameWatchlist>(&value_)) {
    return watchlistPath(rename->watchlistId) + "/rename";
  }
  if (const auto* removal = std::get_if<DeleteWatchlist>(&value_)) {
    return watchlistPath(removal->watchlistId);
  }
  if (std::holds_alternative<ReorderWatchlist>(value_)) {
    return std::string(APIConstants::ManageWatchlist::reorderEndpoint);
  }
  return std::string(APIConstants::ManageWatchlist::endpoint);
}

APIRequestType ManageWatchlistAPIRouter::requestType() const {
  if (const auto* add = std::get_if<AddWatchlist>(&value_)) {
    return APIRequestType::body(AddWatchlistRequestModel(add->watchlistName));
  }
  if (const auto* rename = std::get_if<RenameWatchlist>(&value_)) {
    return APIRequestType::body(RenameWatchlistRequestModel(rename->watchlistName));
  }
  if (const auto* reorder = std::get_if<ReorderWatchlist>(&value_)) {
    return APIRequestType::body(ReorderWatchlistRequestModel(reorder->watchlistIDs));
  }
  if (std::holds_alternative<GetAllWatchlist>(value_)) {
    return APIRequestType::queryParameters({{"verbose", "0"}});
  }
  return APIRequestType::plain();
}

HTTPMethod ManageWatchlistAPIRouter::method() const {
  switch (value_.index()) {
  case 0:
    return HTTPMethod::post;
  case 1:
  case 2:
    return HTTPMethod::put;
  case 3:
    return HTTPMethod::delete_;
  default:
    return HTTPMethod::get;
  }
}

std::string ManageWatchlistAPIRouter::customHost() const {
  return hostFor(HostRole::primary, HostSelection::productionElseStaging);
}

} // namespace vevirir
