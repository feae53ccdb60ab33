#include "Vevirir/CompanyPage/CompanyPageAPIRouter.h"

#include "Vevirir/Common/APIConstants.h"
#include "Vevirir/Common/APIHosts.h"

namespace vevirir {

std::int64_t CompanyPageAPIRouter::zmlID() const {
  return std::visit([](const auto& call) { return call.zmlID; }, value_);
}

std::string CompanyPageAPIRouter::endpoint() const {
  using Paths = APIConstants::CompanyPage;
  switch (value_.index()) {
  case 0:
    return std::string(Paths::peers);
  case 1:
    return std::string(Paths::companyDetail);
  case 2:
    return std::string(Paths::fundamental);
  case 3:
    return std::string(Paths::description);
  default:
    return std::string(Paths::priceAlert);
  }
}

networking::APIRequestType CompanyPageAPIRouter::requestType() const {
  const char* key = std::holds_alternative<CompanyDetail>(value_) ? "ids" : "id";
  return networking::APIRequestType::queryParameters({{key, std::to_string(zmlID())}});
}

std::string CompanyPageAPIRouter::customHost() const {
  return hostFor(HostRole::primary, HostSelection::productionDevelopElseStaging);
}

} // namespace vevirir
