// The request for the signed-in user's investment readiness.
#pragma once

#include "platform/networking/APIRequestable.h"

#include <cstdint>

namespace vorara {

/// GET "/aggr/user/v1/mf-readiness" on the client's own host; the user is known from the session, so the
/// identifier does not enter the path.
class InvestmentReadinessApiRouter : public networking::APIRequestable {
public:
  static InvestmentReadinessApiRouter getInvestmentReadiness(std::int64_t userId) {
    return InvestmentReadinessApiRouter(userId);
  }

  std::int64_t userId() const { return userId_; }
  std::string endpoint() const override;

private:
  explicit InvestmentReadinessApiRouter(std::int64_t userId) : userId_(userId) {}
  std::int64_t userId_;
};

} // namespace vorara
