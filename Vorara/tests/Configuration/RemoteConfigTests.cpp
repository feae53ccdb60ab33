// The remote configuration document and the lookups of its holder.
#include "Vorara/Configuration/RemoteConfig.h"

#include <gtest/gtest.h>

using namespace vorara;

namespace {

ZMRemoteConfigResponseModel decode(std::string_view json) {
  auto decoded = foundation::JSONDecoder::decode<ZMRemoteConfigResponseModel>(std::string(json));
  if (!decoded)
    throw std::runtime_error(decoded.error().message);
  return std::move(*decoded);
}

/// A holder filled the way a host fills the shared one.
RemoteConfigDataHolder filled(std::string_view json) {
  auto document = decode(json);
  RemoteConfigDataHolder holder;
  holder.remoteConfigData = document.data->remoteConfigData;
  holder.kavrelMiniApps = document.data->kavrelMiniApps;
  return holder;
}

TEST(RemoteConfigTest, TheDocumentDecodesEveryFieldItNames) {
  const auto document = decode(R"({"data":{"remote-config-data":{"kyc-in-progress":"Almost there"},
      "kavrel-mini-apps":[{"app-type":"web","app-id":"baskets","url":"https://m.duduv.test/b.zip",
      "whitelisting-string":"duduv.test","deeplink":"duduv://baskets","params":{"theme":"dark"},"extra":1}]},
      "ignored":true})");
  ASSERT_TRUE(document.data.has_value());
  EXPECT_EQ(document.data->remoteConfigData, (StringMap{{"kyc-in-progress", "Almost there"}}));
  ASSERT_EQ(document.data->kavrelMiniApps->size(), 1u);
  const auto& app = document.data->kavrelMiniApps->front();
  EXPECT_EQ(app.appType, "web");
  EXPECT_EQ(app.appID, "baskets");
  EXPECT_EQ(app.url, "https://m.duduv.test/b.zip");
  EXPECT_EQ(app.whitelistingString, "duduv.test");
  EXPECT_EQ(app.deeplink, "duduv://baskets");
  EXPECT_EQ(app.params, (StringMap{{"theme", "dark"}}));
}

TEST(RemoteConfigTest, AbsentKeysAndNullsLeaveFieldsAbsent) {
  EXPECT_FALSE(decode("{}").data.has_value());
  EXPECT_FALSE(decode(R"({"data":null})").data.has_value());
  const auto empty = decode(R"({"data":{}})");
  ASSERT_TRUE(empty.data.has_value());
  EXPECT_FALSE(empty.data->remoteConfigData.has_value());
  EXPECT_FALSE(empty.data->kavrelMiniApps.has_value());
  const auto app = decode(R"({"data":{"kavrel-mini-apps":[{"app-id":null}]}})").data->kavrelMiniApps->front();
  EXPECT_FALSE(app.appID.has_value());
  EXPECT_FALSE(app.params.has_value());
}

TEST(RemoteConfigTest, AValueOfTheWrongTypeFailsTheWholeDocument) {
  for (const char* json :
       {R"({"data":{"remote-config-data":{"a":"x","b":7}}})", R"({"data":{"kavrel-mini-apps":["baskets"]}})",
        R"({"data":{"kavrel-mini-apps":[{"app-id":42}]}})", R"({"data":{"kavrel-mini-apps":[{"params":{"k":true}}]}})",
        R"({"data":[]})"}) {
    EXPECT_FALSE(foundation::JSONDecoder::decode<ZMRemoteConfigResponseModel>(std::string(json)).has_value()) << json;
  }
}

TEST(RemoteConfigTest, AnEmptyHolderAnswersEveryLookupWithItsEmptyResult) {
  RemoteConfigDataHolder::resetSharedForTesting();
  const auto& holder = RemoteConfigDataHolder::shared();
  EXPECT_FALSE(holder.getValueFor("kyc-pending-message").has_value());
  EXPECT_FALSE(holder.getMiniApp("baskets").has_value());
  EXPECT_TRUE(holder.getParamsforAppid("baskets").empty());
  EXPECT_EQ(holder.getBundleURL("baskets"), "");
  EXPECT_FALSE(holder.getWhitelistingData().has_value());
  EXPECT_EQ(&RemoteConfigDataHolder::shared(), &holder);
}

TEST(RemoteConfigTest, NamedTextsAreLookedUpByExactKey) {
  auto holder = filled(R"({"data":{"remote-config-data":{"kyc-in-progress":"Almost there"}}})");
  EXPECT_EQ(holder.getValueFor("kyc-in-progress"), "Almost there");
  EXPECT_FALSE(holder.getValueFor("KYC-IN-PROGRESS").has_value());
  EXPECT_FALSE(holder.getValueFor("kyc-pending-message").has_value());
  holder.remoteConfigData = std::nullopt;
  EXPECT_FALSE(holder.getValueFor("kyc-in-progress").has_value());
}

TEST(RemoteConfigTest, TheFirstMatchingEntryAnswersExceptForTheURL) {
  const auto holder = filled(R"({"data":{"kavrel-mini-apps":[
      {"app-type":"none"},
      {"app-id":"baskets","app-type":"first","whitelisting-string":"one.test"},
      {"app-id":"baskets","app-type":"second","url":"https://second.test","params":{"p":"2"},
       "whitelisting-string":"two.test"},
      {"app-id":"","url":"https://empty-id.test","whitelisting-string":"empty.test"},
      {"app-id":"sip","whitelisting-string":""}]}})");
  EXPECT_EQ(holder.getMiniApp("baskets")->appType, "first");
  EXPECT_TRUE(holder.getParamsforAppid("baskets").empty()) << "only the first matching entry counts";
  EXPECT_EQ(holder.getBundleURL("baskets"), "https://second.test");
  EXPECT_EQ(holder.getMiniApp("")->url, "https://empty-id.test");
  EXPECT_FALSE(holder.getMiniApp("Baskets").has_value());
  EXPECT_EQ(holder.getBundleURL("sip"), "");
  EXPECT_EQ(holder.getWhitelistingData(), (StringMap{{"baskets", "two.test"}}));
}

TEST(RemoteConfigTest, APresentButEmptyListGivesAnEmptyWhitelistNotNone) {
  const auto holder = filled(R"({"data":{"kavrel-mini-apps":[]}})");
  ASSERT_TRUE(holder.getWhitelistingData().has_value());
  EXPECT_TRUE(holder.getWhitelistingData()->empty());
}

} // namespace
