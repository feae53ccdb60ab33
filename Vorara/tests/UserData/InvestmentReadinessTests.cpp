#include "Vorara/KYC/InvestmentReadiness.h"
#include "Vorara/KYC/InvestmentReadinessApiRouter.h"

#include "platform/foundation/JSONDecoder.h"

#include <gtest/gtest.h>

namespace vorara {
namespace {

std::optional<InvestmentReadinessResponse> decoded(std::string_view json) {
  auto result = foundation::JSONDecoder::decode<InvestmentReadinessResponse>(json);
  return result ? std::optional<InvestmentReadinessResponse>(*result) : std::nullopt;
}

TEST(InvestmentReadinessResponse, DecodesTheTreeAsSent) {
  const auto response = decoded(R"({"kycType":"NORMAL_KYC","investmentReadiness":[
      {"type":"digilockerInstantKyc","id":"instant_kyc","displayName":"Instant","status":"DONE","msg":null,
       "digibuckets":[{"id":"pan","digibuckets":[{"id":"deep","digibuckets":[]}]},{"id":"nominee"}]},
      {"id":"bankAccount","extra":true}]})");
  ASSERT_TRUE(response.has_value());
  EXPECT_EQ(response->kycType, "NORMAL_KYC");
  const auto& items = *response->investmentReadiness;
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].type, "digilockerInstantKyc");
  EXPECT_EQ(items[0].msg, std::nullopt);
  const auto& level2 = *items[0].digibuckets;
  ASSERT_EQ(level2.size(), 2u);
  EXPECT_EQ(level2[0].id, "pan");
  const auto& level3 = *level2[0].digibuckets;
  EXPECT_EQ(level3[0].id, "deep");
  EXPECT_EQ(level3[0].digibuckets, std::vector<InvestmentReadinessSubItem>{});
  EXPECT_EQ(level2[1].digibuckets, std::nullopt);
  EXPECT_EQ(items[1].id, "bankAccount");
  EXPECT_EQ(items[1].digibuckets, std::nullopt);
}

TEST(InvestmentReadinessResponse, MissingAndNullAreAbsentWhileAWrongTypeAnywhereFailsTheWhole) {
  struct Case {
    const char* json;
    bool decodes;
  };
  const std::vector<Case> cases{
      {R"({})", true},
      {R"({"investmentReadiness":null,"kycType":null})", true},
      {R"({"investmentReadiness":[]})", true},
      {R"({"kycType":1})", false},
      {R"({"investmentReadiness":{}})", false},
      {R"({"investmentReadiness":[{"status":1}]})", false},
      {R"({"investmentReadiness":[{"digibuckets":{}}]})", false},
      {R"({"investmentReadiness":[{"digibuckets":[{"digibuckets":[{"msg":5}]}]}]})", false},
      {R"({"investmentReadiness":[{"digibuckets":[1]}]})", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(decoded(c.json).has_value(), c.decodes) << c.json;
  }
  EXPECT_EQ(decoded("{}")->investmentReadiness, std::nullopt);
  EXPECT_EQ(decoded(R"({"investmentReadiness":[]})")->investmentReadiness, std::vector<InvestmentReadinessItem>{});
}

TEST(InvestmentReadinessApiRouter, AsksForTheReadinessOfTheSessionsUser) {
  const auto router = InvestmentReadinessApiRouter::getInvestmentReadiness(12345);
  EXPECT_EQ(router.endpoint(), "/aggr/user/v1/mf-readiness");
  EXPECT_EQ(router.method(), networking::HTTPMethod::get);
  EXPECT_EQ(router.requestType().position(), 0u);
  EXPECT_EQ(router.customHost(), "");
  EXPECT_EQ(router.userId(), 12345);
}

} // namespace
} // namespace vorara
