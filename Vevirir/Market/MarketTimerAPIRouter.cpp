#include "Vevirir/Market/MarketTimerAPIRouter.h"

#include "Vevirir/Common/APIHosts.h"

namespace vevirir {

std::string MarketTimerAPIRouter::customHost() const {
  return hostFor(HostRole::primary, HostSelection::productionDevelopElseStaging);
}

} // namespace vevirir
