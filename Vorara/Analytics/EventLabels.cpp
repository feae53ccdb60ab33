#include "Vorara/Analytics/EventLabels.h"

#include <utility>

namespace vorara {

namespace {

struct CategoryText {
  EventCategories category;
  std::string_view text;
};

constexpr std::array<CategoryText, 40> categoryTexts{{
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
}};

std::string orNA(std::string label) {
  return label.empty() ? std::string("NA") : std::move(label);
}

} // namespace

std::string_view rawValue(EventCategories category) {
  for (const auto& entry : categoryTexts) {
    if (entry.category == category) {
      return entry.text;
    }
  }
  return {};
}

template <>
std::optional<EventCategories> fromRawValue<EventCategories>(std::string_view raw) {
  for (const auto& entry : categoryTexts) {
    if (entry.text == raw) {
      return entry.category;
    }
  }
  return std::nullopt;
}

std::string_view rawValue(EventLabel label) {
  switch (label) {
  case EventLabel::label2:
    return "event_label2";
  case EventLabel::label3:
    return "event_label3";
  case EventLabel::label4:
    return "event_label4";
  case EventLabel::label5:
    return "event_label5";
  }
  return {};
}

template <>
std::optional<EventLabel> fromRawValue<EventLabel>(std::string_view raw) {
  for (EventLabel label : eventLabelAllCases) {
    if (rawValue(label) == raw) {
      return label;
    }
  }
  return std::nullopt;
}

EventLabels::EventLabels(std::string label1, std::string label2, std::string label3, std::string label4,
                         std::string label5)
    : label1_(orNA(std::move(label1))), label2_(orNA(std::move(label2))), label3_(orNA(std::move(label3))),
      label4_(orNA(std::move(label4))), label5_(orNA(std::move(label5))) {}

std::map<std::string, std::string> EventLabels::extraInfo() const {
  return {
      {std::string(rawValue(EventLabel::label2)), label2_},
      {std::string(rawValue(EventLabel::label3)), label3_},
      {std::string(rawValue(EventLabel::label4)), label4_},
      {std::string(rawValue(EventLabel::label5)), label5_},
  };
}

std::string EventLabels::pipedValues() const {
  return label1_ + "|" + label2_ + "|" + label3_ + "|" + label4_ + "|" + label5_;
}

} // namespace vorara
