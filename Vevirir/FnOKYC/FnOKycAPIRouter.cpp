#include "Vevirir/FnOKYC/FnOKycAPIRouter.h"

#include "Vevirir/Common/APIConstants.h"
#include "Vevirir/Common/APIHosts.h"

namespace vevirir {

std::string FnOKycAPIRouter::endpoint() const {
  return api_path::format(APIConstants::FnOKYC::buckets, {std::get<Buckets>(value_).userID});
}

std::string FnOKycAPIRouter::customHost() const {
  return hostFor(HostRole::platform, HostSelection::productionElseStaging);
}

} // namespace vevirir
