#include "Vevirir/Orders/PastOrdersAPIRouter.h"

#include "Vevirir/Common/APIConstants.h"
#include "Vevirir/Common/APIHosts.h"

namespace vevirir {

std::string PastOrdersAPIRouter::endpoint() const {
  return std::string(APIConstants::PastOrders::viewAll);
}

networking::APIRequestType PastOrdersAPIRouter::requestType() const {
  return networking::APIRequestType::queryParameters(
      {{"page_num", std::to_string(value_.pageNumber)}, {"page_size", std::to_string(value_.pageSize)}});
}

std::string PastOrdersAPIRouter::customHost() const {
  return hostFor(HostRole::primary, HostSelection::productionElseStaging);
}

} // namespace vevirir
