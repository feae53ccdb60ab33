#include "Vevirir/EQKYC/EQKYCAPIRouter.h"
#include "Vevirir/FnOKYC/FnOKycAPIRouter.h"
#include "Vevirir/tests/Support/SentRequests.h"

#include <gtest/gtest.h>

using namespace vevirir;
using namespace vevirir::test;
using networking::HTTPMethod;

namespace {
class ReadinessRouters : public ::testing::Test {
protected:
  void TearDown() override { networking::APIClient::resetForTesting(); }
};
} // namespace

TEST_F(ReadinessRouters, BucketsAreGetsOnThePlatformHost) {
  for (const std::int64_t userID : {std::int64_t{4242}, std::int64_t{0}, std::int64_t{-1}}) {
    const std::string id = std::to_string(userID);
    SCOPED_TRACE(id);
    expectSentAsDescribed(EQKYCAPIRouter::eqBuckets(userID),
                          {HTTPMethod::get, "/onboarding/v3/fe/user/" + id + "/product/EQUITY/investmentReadiness"},
                          kPlatformHostsProductionElseStaging);
    expectSentAsDescribed(
        FnOKycAPIRouter::buckets(userID),
        {HTTPMethod::get, "/onboarding/v1/fe/user/" + id + "/product/EQUITY/subProduct/FO/buckets/journey"},
        kPlatformHostsProductionElseStaging);
  }
}
