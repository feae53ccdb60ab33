#include "Vevirir/Portfolio/PositionsAPIRouter.h"

#include "Vevirir/Common/APIConstants.h"
#include "Vevirir/Common/APIHosts.h"
#include "platform/networking/APIClient.h"

namespace vevirir {

std::string PositionsAPIRouter::endpoint() const {
  return std::string(APIConstants::Portfolio::Positions::orderHistoryUrl);
}

networking::APIRequestType PositionsAPIRouter::requestType() const {
  return networking::APIRequestType::queryParameters(
      {{"security_id", value_.securityId}, {"product", value_.productType}, {"exchange", value_.exchange}});
}

std::string PositionsAPIRouter::customHost() const {
  const auto environment = networking::APIClient::getEnvironment();
  if (environment == networking::APIClientEnvironment::develop) {
    return hostFor(HostRole::primary, HostSelection::productionDevelopElseStaging, environment);
  }
  return hostFor(HostRole::order, HostSelection::productionElseStaging, environment);
}

} // namespace vevirir
