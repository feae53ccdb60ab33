#include "Vorara/Analytics/AnalyticsManager.h"
#include "Vorara/Analytics/AttributionAnalyticsEvents.h"
#include "Vorara/Analytics/StocksOnboardingEvents.h"

#include "platform/foundation/URL.h"

#include <gtest/gtest.h>

namespace {

using namespace vorara;

// Writes down every call it gets, tagged with its own name, into a log shared by all services of a test.
class RecordingService : public AnalayticsServiceable {
public:
  RecordingService(std::string name, std::shared_ptr<std::vector<std::string>> log)
      : name_(std::move(name)), log_(std::move(log)) {}

  void initialize() override { write("initialize"); }
  void trackEvent(const AnalyticsEventConformable& event, AnalyticsVertical vertical) override {
    write("event " + event.category()->rawValue() + "/" + event.action()->rawValue() + "/" +
          event.labels().pipedValues() + " " + std::string(rawValue(vertical)));
  }
  void trackPromotion(const PromotionEvent& promotion, AnalyticsVertical vertical) override {
    write("promotion " + promotion.promotionName() + " " + std::string(rawValue(vertical)));
  }
  void trackScreen(const std::string& screenName) override { write("screen " + screenName); }
  void setUserProperty(AnalyticsUserProperties name, const std::string& value) override {
    write("property " + std::string(rawValue(name)) + "=" + value);
  }
  void setCampaignParamters(const foundation::URL& url) override { write("campaign " + url.absoluteString()); }

protected:
  void write(const std::string& line) { log_->push_back(name_ + ": " + line); }

  std::string name_;
  std::shared_ptr<std::vector<std::string>> log_;
};

// Gives no trackEvent of its own, so the role's default applies.
class EventlessService : public AnalayticsServiceable {
public:
  explicit EventlessService(std::shared_ptr<std::vector<std::string>> log) : log_(std::move(log)) {}
  void initialize() override { log_->push_back("eventless: initialize"); }
  void trackPromotion(const PromotionEvent&, AnalyticsVertical) override {}
  void trackScreen(const std::string&) override {}
  void setUserProperty(AnalyticsUserProperties, const std::string&) override {}
  void setCampaignParamters(const foundation::URL&) override {}

private:
  std::shared_ptr<std::vector<std::string>> log_;
};

struct OldEvent : AnalyticsEvent {
  std::string action() const override { return "sign_in_clicked"; }
  std::string label() const override { return "home"; }
  EventCategories category() const override { return EventCategories::auth; }
  foundation::JSONValue::Object parameters() const override { return {{"event_label3", "kyc"}, {"other", "x"}}; }
};

class AnalyticsManagerTest : public testing::Test {
protected:
  void SetUp() override { manager().removeAllServicesForTesting(); }
  void TearDown() override { manager().removeAllServicesForTesting(); }

  static AnalyticsManager& manager() { return AnalyticsManager::shared(); }

  // Makes every call of the role once.
  static void callEverything(AnalayticsServiceable& target) {
    target.initialize();
    target.trackEvent(StocksOnboardingEvents::openAccount, AnalyticsVertical::equity);
    target.trackPromotion(PromotionEvent("team", 1, "Diwali", PromotionEvent::EventType::impression),
                          AnalyticsVertical::nps);
    target.trackScreen("Portfolio");
    target.setUserProperty(AnalyticsUserProperties::equity, "kyc");
    target.setCampaignParamters(*foundation::URL::fromString("https://duduv.example/open?utm_source=x"));
  }

  std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();
};

TEST_F(AnalyticsManagerTest, ReachesNoServiceBeforeOneIsRegistered) {
  auto late = std::make_shared<RecordingService>("late", log);
  callEverything(manager());
  manager().track(OldEvent(), AnalyticsVertical::equity);
  manager().addService(late);
  EXPECT_TRUE(log->empty());
}

TEST_F(AnalyticsManagerTest, PassesEveryCallToEachServiceInRegistrationOrder) {
  manager().addService(std::make_shared<RecordingService>("A", log));
  manager().addService(std::make_shared<RecordingService>("B", log));
  callEverything(manager());

  const std::vector<std::string> expected{
      "A: initialize",
      "B: initialize",
      "A: event equity_onboarding/ir_initiated/NA|NA|NA|NA|NA stocks",
      "B: event equity_onboarding/ir_initiated/NA|NA|NA|NA|NA stocks",
      "A: promotion Diwali nps",
      "B: promotion Diwali nps",
      "A: screen Portfolio",
      "B: screen Portfolio",
      "A: property equity=kyc",
      "B: property equity=kyc",
      "A: campaign https://duduv.example/open?utm_source=x",
      "B: campaign https://duduv.example/open?utm_source=x",
  };
  EXPECT_EQ(*log, expected);
}

TEST_F(AnalyticsManagerTest, KeepsDuplicatesAndFiltersNothing) {
  auto service = std::make_shared<RecordingService>("A", log);
  manager().addService(service);
  manager().addService(service);
  manager().trackEvent(AttributionAnalyticsEvents::eqFundsAdded, AnalyticsVertical::mutualFund);
  const std::string line = "A: event equity_add_fund/add_fund_clicked/my_account|NA|NA|NA|NA mutual_fund";
  EXPECT_EQ(*log, (std::vector<std::string>{line, line}));
}

TEST_F(AnalyticsManagerTest, OldEventsReachServicesConverted) {
  manager().addService(std::make_shared<RecordingService>("A", log));
  manager().addService(std::make_shared<EventlessService>(log));
  manager().track(OldEvent(), AnalyticsVertical::zwc);
  // The service without trackEvent of its own ignores it.
  EXPECT_EQ(*log, std::vector<std::string>{"A: event auth/sign_in_clicked/home|NA|kyc|NA|NA Duduv Wealth Community"});
}

TEST_F(AnalyticsManagerTest, TrackOnAServiceUsesItsOwnTrackEventOrTheDefault) {
  RecordingService recording("A", log);
  recording.track(OldEvent(), AnalyticsVertical::equity);
  EventlessService eventless(log);
  eventless.track(OldEvent(), AnalyticsVertical::equity);
  eventless.trackEvent(StocksOnboardingEvents::kycVerify, AnalyticsVertical::equity);
  EXPECT_EQ(*log, std::vector<std::string>{"A: event auth/sign_in_clicked/home|NA|kyc|NA|NA stocks"});
}

// Registers another service the first time it sees a screen.
class RegisteringService : public RecordingService {
public:
  using RecordingService::RecordingService;
  void trackScreen(const std::string& screenName) override {
    RecordingService::trackScreen(screenName);
    if (!registered_) {
      registered_ = true;
      AnalyticsManager::shared().addService(std::make_shared<RecordingService>("late", log_));
    }
  }

private:
  bool registered_ = false;
};

TEST_F(AnalyticsManagerTest, AServiceRegisteredDuringACallGetsOnlyLaterCalls) {
  auto registering = std::make_shared<RegisteringService>("A", log);
  manager().addService(registering);
  manager().trackScreen("One");
  manager().trackScreen("Two");
  manager().initialize();
  EXPECT_EQ(*log, (std::vector<std::string>{"A: screen One", "A: screen Two", "late: screen Two", "A: initialize",
                                            "late: initialize"}));
}

} // namespace
