#include "Vevirir/EQKYC/EQKYCAPIRouter.h"

#include "Vevirir/Common/APIConstants.h"
#include "Vevirir/Common/APIHosts.h"

namespace vevirir {

std::string EQKYCAPIRouter::endpoint() const {
  return api_path::format(APIConstants::EQKYC::eqBuckets, {std::get<EqBuckets>(value_).userID});
}

std::string EQKYCAPIRouter::customHost() const {
  return hostFor(HostRole::platform, HostSelection::productionElseStaging);
}

} // namespace vevirir
