#include "Vorara/KYC/InvestmentReadinessApiRouter.h"

namespace vorara {

std::string InvestmentReadinessApiRouter::endpoint() const {
  return "/aggr/user/v1/mf-readiness";
}

} // namespace vorara
