#include "Vorara/Analytics/AttributionAnalyticsService.h"

#include "platform/analytics/AttributionSDK.h"

#include <gtest/gtest.h>

namespace {

using namespace vorara;
using analytics::AttributionCall;
using analytics::AttributionSDK;
using Kind = AttributionCall::Kind;
using Values = foundation::JSONValue::Object;

class AttributionAnalyticsServiceTest : public testing::Test {
protected:
  void SetUp() override { AttributionSDK::shared().reset(); }
  void TearDown() override { AttributionSDK::shared().reset(); }
};

struct AttributionCase {
  const AttributionAnalyticsEvents& event;
  std::string name;
  std::string action;
  std::string category;
  std::string label;
  std::string screenName;
};

const std::vector<AttributionCase>& attributionCases() {
  static const std::vector<AttributionCase> cases{
      {AttributionAnalyticsEvents::login, "ik_login", "sign_in_clicked", "auth", "NA", "login"},
      {AttributionAnalyticsEvents::completeRegistration, "ik_complete_registration", "sign_up_clicked", "auth", "NA",
       "sign_up"},
      {AttributionAnalyticsEvents::equityOptIn, "ik_equity_opt_in", "stocks_onboarding_clicked", "eq_onboarding", "NA",
       "investment_readiness"},
      {AttributionAnalyticsEvents::eqDocsSubmitted, "equity_doc_submitted", "all_doc_submitted", "eq_onboarding", "NA",
       "docs_submitted"},
      {AttributionAnalyticsEvents::esignCompleted, "ik_e_sign", "esign_done", "eq_onboarding", "NA", "esign"},
      {AttributionAnalyticsEvents::eqFundsAdded, "ik_add_funds", "add_fund_clicked", "equity_add_fund", "my_account",
       "add_fund"},
      {AttributionAnalyticsEvents::productOffering, "ik_product_offering", "IPO_clicked", "IPO", "NA",
       "Combined dashboard"},
  };
  return cases;
}

TEST_F(AttributionAnalyticsServiceTest, EachEventIsLoggedUnderItsNameWithSevenTexts) {
  for (const auto& row : attributionCases()) {
    SCOPED_TRACE(row.name);
    AttributionSDK::shared().reset();
    AttributionAnalyticsService::shared().trackEvent(row.event);

    const Values expected{{"event_category", row.category},
                          {"event_label", row.label},
                          {"event_action", row.action},
                          {"event_label2", "NA"},
                          {"event_label3", "NA"},
                          {"event_label4", "NA"},
                          {"event_label5", "NA"}};
    EXPECT_EQ(AttributionSDK::shared().calls(),
              std::vector<AttributionCall>{(AttributionCall{Kind::logEvent, row.name, expected})});
  }
}

TEST_F(AttributionAnalyticsServiceTest, EventsAreCompleteAnalyticsEvents) {
  for (const auto& row : attributionCases()) {
    SCOPED_TRACE(row.name);
    const AnalyticsEventConformable& event = row.event;
    EXPECT_EQ(event.action()->rawValue(), row.action);
    EXPECT_EQ(event.category()->rawValue(), row.category);
    EXPECT_EQ(event.labels(), EventLabels(row.label == "NA" ? "" : row.label));
    EXPECT_EQ(row.event.propertyName(), row.name);
    EXPECT_EQ(row.event.screenName(), row.screenName);
  }
  auto category = std::dynamic_pointer_cast<const AttributionAnalyticsCategory>(
      AttributionAnalyticsEvents::completeRegistration.category());
  ASSERT_TRUE(category);
  EXPECT_EQ(category->value(), AttributionAnalyticsCategory::Case::completeRegistation);
  EXPECT_NE(AttributionAnalyticsEvents::login, AttributionAnalyticsEvents::completeRegistration);
  EXPECT_EQ(AttributionAnalyticsEvents::login, AttributionAnalyticsEvents(AttributionAnalyticsCase::login));
}

TEST_F(AttributionAnalyticsServiceTest, SetUpCallsReachTheSDKInOrder) {
  auto& service = AttributionAnalyticsService::shared();
  service.initialise("dev-key", "1234567890");
  service.setUserId("42");
  service.startAttribution();
  EXPECT_EQ(AttributionSDK::shared().calls(), (std::vector<AttributionCall>{{Kind::setDeveloperKey, "dev-key", {}},
                                                                            {Kind::setAppStoreID, "1234567890", {}},
                                                                            {Kind::setCustomerUserID, "42", {}},
                                                                            {Kind::start, "", {}}}));
  EXPECT_EQ(service.eventCategory, "event_category");
  EXPECT_EQ(service.eventLabel, "event_label");
  EXPECT_EQ(service.screenName, "screen_name");
  EXPECT_EQ(service.eventAction, "event_action");
}

} // namespace
