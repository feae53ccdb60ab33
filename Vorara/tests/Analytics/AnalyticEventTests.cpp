#include "Vorara/Analytics/AnalyticEvent.h"
#include "Vorara/Analytics/AnalyticsUserProperties.h"
#include "Vorara/Analytics/StocksOnboardingEvents.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace vorara;
using foundation::JSONValue;

struct OldEvent : AnalyticsEvent {
  OldEvent(std::string action, std::string label, EventCategories category, JSONValue::Object parameters = {})
      : actionText(std::move(action)), labelText(std::move(label)), categoryValue(category),
        values(std::move(parameters)) {}

  std::string actionText;
  std::string labelText;
  EventCategories categoryValue;
  JSONValue::Object values;

  std::string action() const override { return actionText; }
  std::string label() const override { return labelText; }
  EventCategories category() const override { return categoryValue; }
  JSONValue::Object parameters() const override { return values; }
};

struct ConversionCase {
  const char* name;
  OldEvent event;
  std::string action;
  std::string category;
  EventLabels labels;
};

TEST(OldAnalyticEventConversionTest, CarriesActionCategoryAndOnlyNonEmptyTextLabels) {
  const std::vector<ConversionCase> cases{
      {"number label ignored",
       OldEvent{"sign_in_clicked", "home", EventCategories::auth, {{"event_label3", "kyc"}, {"event_label2", 5}}},
       "sign_in_clicked", "auth", EventLabels("home", "NA", "kyc", "NA", "NA")},
      {"all empty", OldEvent{"", "", EventCategories::search}, "", "zm_search", EventLabels()},
      {"empty text label stays NA",
       OldEvent{"tap", "x", EventCategories::accountStatment, {{"event_label4", ""}, {"event_label5", "five"}}}, "tap",
       "account_statement", EventLabels("x", "NA", "NA", "NA", "five")},
      {"flags, nulls and other keys dropped",
       OldEvent{"open",
                "l1",
                EventCategories::eqOnboarding,
                {{"event_label2", true},
                 {"event_label3", nullptr},
                 {"event_label4", "four"},
                 {"event_label1", "ignored"},
                 {"extra", "ignored"}}},
       "open", "eq_onboarding", EventLabels("l1", "NA", "NA", "four", "NA")},
      {"all four labels",
       OldEvent{"a",
                "1",
                EventCategories::mf_discover,
                {{"event_label2", "2"}, {"event_label3", "3"}, {"event_label4", "4"}, {"event_label5", "5"}}},
       "a", "mf_discover", EventLabels("1", "2", "3", "4", "5")},
  };
  for (const auto& testCase : cases) {
    SCOPED_TRACE(testCase.name);
    const OldAnalyticEventToAnalyticEventConformable converted(testCase.event);
    EXPECT_EQ(converted.action()->rawValue(), testCase.action);
    EXPECT_EQ(converted.category()->rawValue(), testCase.category);
    EXPECT_EQ(converted.labels(), testCase.labels);
  }
}

TEST(OldAnalyticEventConversionTest, FieldsCanBeReplaced) {
  OldAnalyticEventToAnalyticEventConformable converted(OldEvent{"a", "b", EventCategories::kyc});
  converted.setAction(std::make_shared<StringToEventActionDescription>("changed"));
  converted.setCategory(std::make_shared<StringToEventCategoryDescription>("other"));
  converted.setLabels(EventLabels("x"));
  EXPECT_EQ(converted.action()->rawValue(), "changed");
  EXPECT_EQ(converted.category()->rawValue(), "other");
  EXPECT_EQ(converted.labels().label(), "x");
}

TEST(StringDescriptionTest, KeepsTheTextUnchangedEvenWhenEmpty) {
  EXPECT_EQ(StringToEventActionDescription("").rawValue(), "");
  EXPECT_EQ(StringToEventCategoryDescription("").rawValue(), "");
  EXPECT_EQ(StringToEventActionDescription(" a|b ").rawValue(), " a|b ");
  StringToEventActionDescription action("first");
  action.setRawValue("second");
  EXPECT_EQ(action.rawValue(), "second");
}

TEST(EventLabelsTest, EmptyLabelsBecomeNAAndTheTwoHandOnFormsFollow) {
  const EventLabels none;
  EXPECT_EQ(none.label(), "NA");
  EXPECT_EQ(none.pipedValues(), "NA|NA|NA|NA|NA");
  for (const auto& [key, value] : none.extraInfo()) {
    EXPECT_EQ(value, "NA") << key;
  }

  const EventLabels some("", "", "third");
  EXPECT_EQ(some.label(), "NA");
  EXPECT_EQ(some.extraInfo(),
            (std::map<std::string, std::string>{
                {"event_label2", "NA"}, {"event_label3", "third"}, {"event_label4", "NA"}, {"event_label5", "NA"}}));

  const EventLabels full("a|b", " ", "c", "d", "e");
  EXPECT_EQ(full.label1(), "a|b");
  EXPECT_EQ(full.label2(), " "); // blanks are not empty
  EXPECT_EQ(full.pipedValues(), "a|b| |c|d|e");
  EXPECT_EQ(full.extraInfo().count("event_label1"), 0u);
  EXPECT_EQ(full.extraInfo().size(), 4u);
}

TEST(EventLabelTest, KeysInOrder) {
  const std::vector<std::pair<EventLabel, std::string>> table{{EventLabel::label2, "event_label2"},
                                                              {EventLabel::label3, "event_label3"},
                                                              {EventLabel::label4, "event_label4"},
                                                              {EventLabel::label5, "event_label5"}};
  ASSERT_EQ(eventLabelAllCases.size(), table.size());
  for (std::size_t index = 0; index < table.size(); ++index) {
    EXPECT_EQ(eventLabelAllCases[index], table[index].first);
    EXPECT_EQ(rawValue(table[index].first), table[index].second);
    EXPECT_EQ(fromRawValue<EventLabel>(table[index].second), table[index].first);
  }
  EXPECT_EQ(fromRawValue<EventLabel>("event_label1"), std::nullopt);
  EXPECT_EQ(fromRawValue<EventLabel>("label2"), std::nullopt);
}

TEST(EventCategoriesTest, EveryCategoryTextRoundTrips) {
  const std::vector<std::pair<EventCategories, std::string>> table{
      {EventCategories::kyc, "kyc"},
      {EventCategories::onBoarding, "onboarding"},
      {EventCategories::auth, "auth"},
      {EventCategories::bank, "bank"},
      {EventCategories::search, "zm_search"},
      {EventCategories::leftFlyout, "left_flyout"},
      {EventCategories::transactions, "transactions"},
      {EventCategories::riskAssessment, "risk_assessment"},
      {EventCategories::accountStatment, "account_statement"},
      {EventCategories::customerSupport, "customer_support"},
      {EventCategories::shareFeedback, "share_feedback"},
      {EventCategories::appRating, "app_rating"},
      {EventCategories::goals, "goals"},
      {EventCategories::securityAppLock, "security_app_lock"},
      {EventCategories::portfolio, "portfolio"},
      {EventCategories::investments, "investments"},
      {EventCategories::payments, "payments"},
      {EventCategories::sip, "sip"},
      {EventCategories::mf_discover, "mf_discover"},
      {EventCategories::video, "video"},
      {EventCategories::autoPay, "auto_pay"},
      {EventCategories::userProfile, "user_profile"},
      {EventCategories::sell, "sell"},
      {EventCategories::manageSip, "manage_sips"},
      {EventCategories::disclaimer, "disclaimer"},
      {EventCategories::watchlist, "watchlist"},
      {EventCategories::quickSearch, "zm_quick_search"},
      {EventCategories::searchResults, "zm_search_results"},
      {EventCategories::invest, "zm_invest"},
      {EventCategories::investmentPack, "zm_ip"},
      {EventCategories::investmentPackDiscovery, "zm_discover_ip"},
      {EventCategories::ipInvest, "zm_invest_ip"},
      {EventCategories::sleekCard, "sleek_card"},
      {EventCategories::portfolioDiscovery, "zm_discover_portfolio"},
      {EventCategories::homeDiscovery, "zm_discover_home"},
      {EventCategories::investDiscovery, "zm_discover_invest"},
      {EventCategories::spotlightDiscovery, "zm_discover_spotlight"},
      {EventCategories::profileDiscovery, "zm_discover_profile"},
      {EventCategories::watchlistDiscovery, "zm_discover_watchlist"},
      {EventCategories::eqOnboarding, "eq_onboarding"},
  };
  for (const auto& [category, text] : table) {
    EXPECT_EQ(rawValue(category), text);
    EXPECT_EQ(fromRawValue<EventCategories>(text), category) << text;
  }
  for (const char* notACategory : {"accountStatment", "search", "Auth", "", "kyc "}) {
    EXPECT_EQ(fromRawValue<EventCategories>(notACategory), std::nullopt) << notACategory;
  }
}

TEST(AnalyticsVerticalTest, RawValuesMatchExactly) {
  const std::vector<std::pair<AnalyticsVertical, std::string>> table{
      {AnalyticsVertical::mutualFund, "mutual_fund"},
      {AnalyticsVertical::nps, "nps"},
      {AnalyticsVertical::equity, "stocks"},
      {AnalyticsVertical::zwc, "Duduv Wealth Community"}};
  for (const auto& [vertical, text] : table) {
    EXPECT_EQ(rawValue(vertical), text);
    EXPECT_EQ(fromRawValue<AnalyticsVertical>(text), vertical);
  }
  EXPECT_EQ(fromRawValue<AnalyticsVertical>("equity"), std::nullopt);
  EXPECT_EQ(fromRawValue<AnalyticsVertical>("mutualFund"), std::nullopt);
  EXPECT_EQ(fromRawValue<AnalyticsVertical>("duduv wealth community"), std::nullopt);
}

TEST(PromotionEventTest, KeepsItsValuesAndTypesDiffer) {
  const PromotionEvent promotion("banner-team", -9'000'000'000, "Diwali", PromotionEvent::EventType::click);
  EXPECT_EQ(promotion.promotedBy(), "banner-team");
  EXPECT_EQ(promotion.id(), -9'000'000'000);
  EXPECT_EQ(promotion.promotionName(), "Diwali");
  EXPECT_EQ(promotion.promotionType(), PromotionEvent::EventType::click);

  using Type = PromotionEvent::EventType;
  EXPECT_NE(Type::impression, Type::click);
  EXPECT_NE(std::hash<Type>{}(Type::impression), std::hash<Type>{}(Type::click));
}

struct OnboardingCase {
  const StocksOnboardingEvents& event;
  std::string action;
  std::string category;
};

TEST(StocksOnboardingEventsTest, EachEventHasItsActionCategoryAndNALabels) {
  const std::vector<OnboardingCase> table{
      {StocksOnboardingEvents::openAccount, "ir_initiated", "equity_onboarding"},
      {StocksOnboardingEvents::enterPan, "pan_entered", "equity_onboarding"},
      {StocksOnboardingEvents::kycVerify, "all_docs_submitted", "equity_onboarding"},
      {StocksOnboardingEvents::openFnoAccount, "fno_onboarding_clicked", "fno_onboarding"},
      {StocksOnboardingEvents::fnoIrVerified, "fno_ir_ready", "fno_onboarding"},
      {StocksOnboardingEvents::fundsSuccess, "funds_added", "equity_my_account"},
  };
  for (const auto& row : table) {
    SCOPED_TRACE(row.action);
    const AnalyticsEventConformable& event = row.event;
    EXPECT_EQ(event.action()->rawValue(), row.action);
    EXPECT_EQ(event.category()->rawValue(), row.category);
    EXPECT_EQ(event.labels(), EventLabels());

    // The action and category are the cases of the same name.
    auto action = std::dynamic_pointer_cast<const StocksOnboardingAction>(event.action());
    auto category = std::dynamic_pointer_cast<const StocksOnboardingCategory>(event.category());
    ASSERT_TRUE(action && category);
    EXPECT_EQ(action->value(), row.event.value());
    EXPECT_EQ(category->value(), row.event.value());
  }
  EXPECT_EQ(StocksOnboardingEvents::kycVerify, StocksOnboardingEvents(StocksOnboardingCase::kycVerify));
  EXPECT_NE(StocksOnboardingEvents::kycVerify, StocksOnboardingEvents::enterPan);
  EXPECT_NE(std::hash<StocksOnboardingEvents>{}(StocksOnboardingEvents::kycVerify),
            std::hash<StocksOnboardingEvents>{}(StocksOnboardingEvents::enterPan));
}

TEST(AnalyticsUserPropertiesTest, NamesAndStatusesMatchExactly) {
  const std::vector<std::pair<AnalyticsUserProperties, std::string>> names{
      {AnalyticsUserProperties::userId, "user_id"},
      {AnalyticsUserProperties::name, "name"},
      {AnalyticsUserProperties::email, "email"},
      {AnalyticsUserProperties::userType, "user_type"},
      {AnalyticsUserProperties::hasInvested, "is_invested"},
      {AnalyticsUserProperties::isKyc, "is_kyc"},
      {AnalyticsUserProperties::riskoMeter, "riskometer"},
      {AnalyticsUserProperties::autoPay, "autopay"},
      {AnalyticsUserProperties::mf, "mf"},
      {AnalyticsUserProperties::equity, "equity"},
      {AnalyticsUserProperties::nps, "nps"},
  };
  for (const auto& [property, text] : names) {
    EXPECT_EQ(rawValue(property), text);
    EXPECT_EQ(fromRawValue<AnalyticsUserProperties>(text), property);
  }
  for (const char* caseName : {"hasInvested", "riskoMeter", "userId", "autoPay", ""}) {
    EXPECT_EQ(fromRawValue<AnalyticsUserProperties>(caseName), std::nullopt) << caseName;
  }

  const std::vector<std::pair<AnalyticsProductIrStatus, std::string>> statuses{
      {AnalyticsProductIrStatus::invested, "invested"},
      {AnalyticsProductIrStatus::ir, "ir"},
      {AnalyticsProductIrStatus::kyc, "kyc"},
      {AnalyticsProductIrStatus::none, "none"},
  };
  for (const auto& [status, text] : statuses) {
    EXPECT_EQ(rawValue(status), text);
    EXPECT_EQ(fromRawValue<AnalyticsProductIrStatus>(text), status);
  }
  for (const char* notAStatus : {"KYC", "", "None", "IR"}) {
    EXPECT_EQ(fromRawValue<AnalyticsProductIrStatus>(notAStatus), std::nullopt) << notAStatus;
  }
}

} // namespace
