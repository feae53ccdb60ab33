#include "Vorara/Analytics/SignalAnalyticsService.h"
#include "Vorara/Analytics/StocksOnboardingEvents.h"
#include "Vorara/UserData/UserData.h"

#include "platform/analytics/ZASignal.h"
#include "platform/device/DeviceIdentifiers.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/URL.h"
#include "platform/networking/NetworkingHelper.h"

#include <gtest/gtest.h>

namespace {

using namespace vorara;
using analytics::ZASignalManager;
using foundation::JSONValue;
using Object = JSONValue::Object;

constexpr const char* vendorId = "6B1E2C4A-0F3D-4E5A-9B8C-7D6E5F4A3B2C";
constexpr const char* advertisingId = "A1B2C3D4-E5F6-4711-8899-AABBCCDDEEFF";
constexpr std::int64_t startMillis = 1'767'583'800'123;

// Takes every batch the signal manager sends and keeps its logs.
class CapturingDispatcher : public analytics::SignalDispatcher {
public:
  void dispatch(const analytics::SignalBatch& batch, std::function<void(bool)> completion) override {
    batches.push_back(batch);
    auto body = JSONValue::parse(batch.json);
    if (body) {
      if (const JSONValue* entries = body->find("logs"); entries && entries->arrayValue()) {
        logs.insert(logs.end(), entries->arrayValue()->begin(), entries->arrayValue()->end());
      }
    }
    completion(true);
  }

  std::vector<analytics::SignalBatch> batches;
  std::vector<JSONValue> logs;
};

// The log as the framework carries it, for comparing whole logs at once.
JSONValue expectedLog(const std::string& type, Object payload, std::optional<std::string> customer = std::nullopt,
                      std::string advertising = std::string(device::zeroUUID)) {
  Object log{{"eventType", type},
             {"timestamp", startMillis},
             {"payload", std::move(payload)},
             {"deviceID", vendorId},
             {"deviceAdvertisementId", std::move(advertising)}};
  if (customer) {
    log.emplace("customerID", *customer);
  }
  return log;
}

Object eventPayload(const std::string& screen, const std::string& vertical) {
  return {{"event_category", "equity_onboarding"},
          {"event_label", "NA"},
          {"screenName", screen},
          {"event_action", "ir_initiated"},
          {"vertical_name", vertical},
          {"event_label2", "NA"},
          {"event_label3", "NA"},
          {"event_label4", "NA"},
          {"event_label5", "NA"}};
}

class SignalAnalyticsServiceTest : public testing::Test {
protected:
  void SetUp() override {
    manager().reset();
    manager().setDispatcher(dispatcher);
    device::DeviceIdentifiers::shared().setIdentifierForVendor(std::string(vendorId));
    device::DeviceIdentifiers::shared().setAdvertisingIdentifier(advertisingId);
    UserData::shared()->clear(); // signed out unless a test signs in
    service->initialize();
  }
  void TearDown() override {
    manager().reset();
    device::DeviceIdentifiers::shared().reset();
    AnalyticsManager::shared().removeAllServicesForTesting();
    UserData::shared()->clear();
  }

  static ZASignalManager& manager() { return ZASignalManager::shared(); }

  std::vector<JSONValue> sentLogs() {
    manager().flush();
    return dispatcher->logs;
  }

  static std::unique_ptr<networking::NetworkingHelper> onSystem(std::string version) {
    return std::make_unique<networking::NetworkingHelper>("iOS", std::move(version));
  }

  foundation::ScopedVirtualClock clock{std::chrono::milliseconds(startMillis)};
  std::shared_ptr<CapturingDispatcher> dispatcher = std::make_shared<CapturingDispatcher>();
  std::shared_ptr<SignalAnalyticsService> service = std::make_shared<SignalAnalyticsService>("test-signal-secret");
};

TEST_F(SignalAnalyticsServiceTest, InitializeOpensTheStagingSessionWithTheFixedSettings) {
  const auto settings = manager().sessionSettings();
  ASSERT_TRUE(settings);
  EXPECT_EQ(settings->clientId, "ios-money");
  EXPECT_EQ(settings->signalEndpointDomain, service->stagingEndPoint);
  EXPECT_FALSE(settings->loggingEnabled);
  EXPECT_EQ(settings->dispatchStrategy, analytics::DispatchStrategy::intervalBased(10.0));
  EXPECT_EQ(settings->maxBatchSizeToUpload, 10);
  EXPECT_EQ(settings->maxBatchSizeToCapture, 2000);
  EXPECT_EQ(settings->buildType, analytics::ZABuildType::debug);

  // The session signs with the given key: the same log signed under a session opened by hand with that key
  // carries the same signature.
  service->trackScreen("Portfolio");
  manager().flush();
  manager().initializeSignalSession("ios-money", "test-signal-secret", service->stagingEndPoint, false,
                                    analytics::DispatchStrategy::intervalBased(10.0), 10, 2000,
                                    analytics::ZABuildType::debug);
  service->trackScreen("Portfolio");
  manager().flush();
  ASSERT_EQ(dispatcher->batches.size(), 2u);
  EXPECT_EQ(dispatcher->batches[0].json, dispatcher->batches[1].json);
  EXPECT_EQ(dispatcher->batches[0].signature, dispatcher->batches[1].signature);
}

TEST_F(SignalAnalyticsServiceTest, EventsCarryTheLastScreenAndEveryLabel) {
  service->trackEvent(StocksOnboardingEvents::openAccount, AnalyticsVertical::equity);
  service->trackScreen("Portfolio");
  service->trackEvent(StocksOnboardingEvents::openAccount, AnalyticsVertical::zwc);

  const std::vector<JSONValue> expected{
      expectedLog("custom_event", eventPayload("N/A", "stocks")),
      expectedLog("openScreen", {{"screenName", "Portfolio"}}),
      expectedLog("custom_event", eventPayload("Portfolio", "Duduv Wealth Community")),
  };
  EXPECT_EQ(sentLogs(), expected);
  EXPECT_EQ(service->screenName, "Portfolio");
}

TEST_F(SignalAnalyticsServiceTest, LabelsOfTheEventAreSentAsGiven) {
  OldAnalyticEventToAnalyticEventConformable event = [] {
    struct Old : AnalyticsEvent {
      std::string action() const override { return "sign_in_clicked"; }
      std::string label() const override { return "home"; }
      EventCategories category() const override { return EventCategories::auth; }
      Object parameters() const override { return {{"event_label3", "kyc"}}; }
    };
    return OldAnalyticEventToAnalyticEventConformable(Old());
  }();
  service->trackEvent(event, AnalyticsVertical::nps);
  const Object payload{
      {"event_category", "auth"}, {"event_label", "home"}, {"screenName", "N/A"},   {"event_action", "sign_in_clicked"},
      {"vertical_name", "nps"},   {"event_label2", "NA"},  {"event_label3", "kyc"}, {"event_label4", "NA"},
      {"event_label5", "NA"}};
  EXPECT_EQ(sentLogs(), std::vector<JSONValue>{expectedLog("custom_event", payload)});
}

struct ReadinessCase {
  const char* name;
  std::vector<std::pair<AnalyticsUserProperties, std::string>> properties;
  AnalyticsVertical vertical;
  std::optional<std::int64_t> label6;
};

TEST_F(SignalAnalyticsServiceTest, ReadinessNumbersFollowTheUserProperties) {
  using P = AnalyticsUserProperties;
  using V = AnalyticsVertical;
  const std::vector<ReadinessCase> cases{
      {"nothing kept", {}, V::equity, std::nullopt},
      {"mf kyc", {{P::mf, "kyc"}}, V::mutualFund, 2},
      {"mf kyc, equity event", {{P::mf, "kyc"}}, V::equity, std::nullopt},
      {"mf invested", {{P::mf, "invested"}}, V::mutualFund, 3},
      {"mf ir", {{P::mf, "ir"}}, V::mutualFund, 1},
      {"mf none", {{P::mf, "none"}}, V::mutualFund, 0},
      {"equity invested", {{P::equity, "invested"}}, V::equity, 7},
      {"equity unknown text keeps", {{P::equity, "invested"}, {P::equity, "INVESTED"}}, V::equity, 7},
      {"equity none after invested", {{P::equity, "invested"}, {P::equity, "none"}}, V::equity, 0},
      {"equity ir", {{P::equity, "ir"}}, V::equity, 6},
      {"equity kyc", {{P::equity, "kyc"}}, V::equity, 0},
      {"nps invested", {{P::nps, "invested"}}, V::nps, 5},
      {"nps ir", {{P::nps, "ir"}}, V::nps, 4},
      {"nps kyc", {{P::nps, "kyc"}}, V::nps, 0},
      {"other names ignored",
       {{P::userId, "invested"}, {P::hasInvested, "ir"}, {P::isKyc, "kyc"}},
       V::equity,
       std::nullopt},
      {"zwc never", {{P::mf, "ir"}, {P::equity, "ir"}, {P::nps, "ir"}}, V::zwc, std::nullopt},
  };
  for (const auto& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    SignalAnalyticsService fresh("test-signal-secret");
    for (const auto& [name, value] : testCase.properties) {
      fresh.setUserProperty(name, value);
    }
    dispatcher->logs.clear();
    fresh.trackEvent(StocksOnboardingEvents::openAccount, testCase.vertical);
    fresh.trackPromotion(PromotionEvent("team", 1, "Banner", PromotionEvent::EventType::impression), testCase.vertical);
    const auto logs = sentLogs();
    ASSERT_EQ(logs.size(), 2u);
    for (const auto& log : logs) {
      const JSONValue* label6 = log.find("payload")->find("event_label6");
      if (testCase.label6) {
        ASSERT_NE(label6, nullptr);
        EXPECT_EQ(label6->kind(), JSONValue::Kind::integer); // a number, not a text
        EXPECT_EQ(label6->integerValue(), testCase.label6);
      } else {
        EXPECT_EQ(label6, nullptr);
      }
    }
  }
}

TEST_F(SignalAnalyticsServiceTest, PromotionsSayWhetherTheyWereSeenOrTapped) {
  service->setUserProperty(AnalyticsUserProperties::mf, "ir");
  service->trackScreen("Home");
  service->trackPromotion(PromotionEvent("growth-team", 9'000'000'001, "Diwali SIP", PromotionEvent::EventType::click),
                          AnalyticsVertical::mutualFund);
  service->trackPromotion(PromotionEvent("growth-team", 7, "Diwali SIP", PromotionEvent::EventType::impression),
                          AnalyticsVertical::equity);

  auto ecommerce = [](const char* key, std::int64_t id) {
    return Object{{key, Object{{"promotions", JSONValue::Array{Object{
                                                  {"creative", "growth-team"}, {"id", id}, {"name", "Diwali SIP"}}}}}}};
  };
  const std::vector<JSONValue> expected{
      expectedLog("openScreen", {{"screenName", "Home"}}),
      expectedLog("promotionClick", {{"vertical_name", "mutual_fund"},
                                     {"screenName", "Home"},
                                     {"ecommerce", ecommerce("promoClick", 9'000'000'001)},
                                     {"event_label6", 1}}),
      expectedLog("promotionImpression",
                  {{"vertical_name", "stocks"}, {"screenName", "Home"}, {"ecommerce", ecommerce("promoView", 7)}}),
  };
  EXPECT_EQ(sentLogs(), expected);
}

struct SystemCase {
  const char* version;
  std::string advertising;
};

TEST_F(SignalAnalyticsServiceTest, TheAdvertisingIdentifierIsSentOnlyBeforeSystemVersion14) {
  const std::vector<SystemCase> cases{
      {"13.7", advertisingId},
      {"12.0", advertisingId},
      {"14.0", std::string(device::zeroUUID)},
      {"16.4.1", std::string(device::zeroUUID)},
  };
  for (const auto& testCase : cases) {
    SCOPED_TRACE(testCase.version);
    dispatcher->logs.clear();
    SignalAnalyticsService onVersion("test-signal-secret", [&] { return onSystem(testCase.version); });
    onVersion.trackScreen("Portfolio");
    EXPECT_EQ(sentLogs(), std::vector<JSONValue>{expectedLog("openScreen", {{"screenName", "Portfolio"}}, std::nullopt,
                                                             testCase.advertising)});
  }
}

TEST_F(SignalAnalyticsServiceTest, WithoutAVendorIdentifierTheHelpersOwnIdentifierIsUsed) {
  device::DeviceIdentifiers::shared().setIdentifierForVendor(std::nullopt);
  service->trackScreen("Portfolio");
  const auto logs = sentLogs();
  ASSERT_EQ(logs.size(), 1u);
  const std::string* deviceID = logs[0].find("deviceID")->stringValue();
  ASSERT_NE(deviceID, nullptr);
  EXPECT_EQ(*deviceID, networking::NetworkingHelper().getUUID(std::nullopt, ""));
  EXPECT_TRUE(device::isUUIDText(*deviceID));
}

TEST_F(SignalAnalyticsServiceTest, LogsNameTheSignedInUserAndNoneWhenSignedOut) {
  service->trackScreen("Before");
  UserData::shared()->setCredentials(UserCredentials{12345, "tok-signal-never-sent"});
  service->trackScreen("Signed in");
  UserData::shared()->clear();
  service->trackScreen("After");

  const std::vector<JSONValue> expected{
      expectedLog("openScreen", {{"screenName", "Before"}}),
      expectedLog("openScreen", {{"screenName", "Signed in"}}, "12345"),
      expectedLog("openScreen", {{"screenName", "After"}}),
  };
  EXPECT_EQ(sentLogs(), expected);
  EXPECT_EQ(dispatcher->batches.at(0).json.find("tok-signal-never-sent"), std::string::npos);
}

TEST_F(SignalAnalyticsServiceTest, ALogThatCannotBeMadeIsDropped) {
  service->trackScreen(std::string("bad \xff text"));
  service->trackScreen("");
  const auto logs = sentLogs();
  // Only the empty name makes a log; text that is not UTF-8 has no JSON form.
  EXPECT_EQ(logs, std::vector<JSONValue>{expectedLog("openScreen", {{"screenName", ""}})});
  EXPECT_EQ(manager().droppedCount(), 0u);
}

TEST_F(SignalAnalyticsServiceTest, CampaignLinksSendAndChangeNothing) {
  service->setUserProperty(AnalyticsUserProperties::equity, "ir");
  service->setCampaignParamters(*foundation::URL::fromString("https://duduv.example/open?utm_campaign=diwali"));
  EXPECT_TRUE(sentLogs().empty());
  EXPECT_EQ(service->screenName, "N/A");
  EXPECT_EQ(service->equityIrStatus, 6);
  EXPECT_EQ(service->mfIrStatus, std::nullopt);
}

TEST_F(SignalAnalyticsServiceTest, CallsThroughTheManagerReachARegisteredService) {
  StocksOnboardingEvents event = StocksOnboardingEvents::openAccount;
  AnalyticsManager::shared().trackEvent(event, AnalyticsVertical::equity);
  EXPECT_TRUE(sentLogs().empty()); // nothing registered yet

  AnalyticsManager::shared().addService(service);
  AnalyticsManager::shared().setUserProperty(AnalyticsUserProperties::equity, "invested");
  AnalyticsManager::shared().trackScreen("Orders");
  AnalyticsManager::shared().trackEvent(event, AnalyticsVertical::equity);
  auto payload = eventPayload("Orders", "stocks");
  payload.emplace("event_label6", 7);
  EXPECT_EQ(sentLogs(), (std::vector<JSONValue>{expectedLog("openScreen", {{"screenName", "Orders"}}),
                                                expectedLog("custom_event", payload)}));
}

} // namespace
