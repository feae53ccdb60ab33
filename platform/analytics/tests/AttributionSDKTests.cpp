#include "platform/analytics/AttributionSDK.h"

#include <gtest/gtest.h>

namespace {

using namespace analytics;
using Kind = AttributionCall::Kind;

TEST(AttributionSDKTest, RecordsEveryCallInOrderWithTheUserAndEvents) {
  auto& sdk = AttributionSDK::shared();
  sdk.reset();
  EXPECT_FALSE(sdk.isStarted());
  EXPECT_EQ(sdk.customerUserID(), std::nullopt);

  sdk.setDeveloperKey("dev-key");
  sdk.setAppStoreID("123456");
  sdk.setCustomerUserID("42");
  sdk.start();
  const foundation::JSONValue::Object values{{"event_category", "equity_add_fund"}, {"event_label", "my_account"}};
  sdk.logEvent("ik_add_funds", values);
  sdk.handleOpenURL("https://example.com/deeplink?x=1");

  const std::vector<AttributionCall> expected{
      {Kind::setDeveloperKey, "dev-key", {}},   {Kind::setAppStoreID, "123456", {}},
      {Kind::setCustomerUserID, "42", {}},      {Kind::start, "", {}},
      {Kind::logEvent, "ik_add_funds", values}, {Kind::handleOpenURL, "https://example.com/deeplink?x=1", {}},
  };
  EXPECT_EQ(sdk.calls(), expected);
  EXPECT_EQ(sdk.events(), std::vector<AttributionCall>{expected[4]});
  EXPECT_EQ(sdk.customerUserID(), "42");
  EXPECT_TRUE(sdk.isStarted());

  sdk.reset();
  EXPECT_TRUE(sdk.calls().empty());
  EXPECT_FALSE(sdk.isStarted());
}

} // namespace
