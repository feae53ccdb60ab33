#include "Vorara/Analytics/AttributionAnalyticsEvents.h"

namespace vorara {

std::string AttributionAnalyticsAction::rawValue() const {
  switch (value_) {
  case AttributionAnalyticsCase::login:
    return "sign_in_clicked";
  case AttributionAnalyticsCase::completeRegistration:
    return "sign_up_clicked";
  case AttributionAnalyticsCase::equityOptIn:
    return "stocks_onboarding_clicked";
  case AttributionAnalyticsCase::eqDocsSubmitted:
    return "all_doc_submitted";
  case AttributionAnalyticsCase::esignCompleted:
    return "esign_done";
  case AttributionAnalyticsCase::eqFundsAdded:
    return "add_fund_clicked";
  case AttributionAnalyticsCase::productOffering:
    return "IPO_clicked";
  }
  return {};
}

std::string AttributionAnalyticsCategory::rawValue() const {
  switch (value_) {
  case Case::login:
  case Case::completeRegistation:
    return "auth";
  case Case::equityOptIn:
  case Case::eqDocsSubmitted:
  case Case::esignCompleted:
    return "eq_onboarding";
  case Case::eqFundsAdded:
    return "equity_add_fund";
  case Case::productOffering:
    return "IPO";
  }
  return {};
}

std::string AttributionAnalyticsEvents::propertyName() const {
  switch (value_) {
  case AttributionAnalyticsCase::login:
    return "ik_login";
  case AttributionAnalyticsCase::completeRegistration:
    return "ik_complete_registration";
  case AttributionAnalyticsCase::equityOptIn:
    return "ik_equity_opt_in";
  case AttributionAnalyticsCase::eqDocsSubmitted:
    return "equity_doc_submitted";
  case AttributionAnalyticsCase::esignCompleted:
    return "ik_e_sign";
  case AttributionAnalyticsCase::eqFundsAdded:
    return "ik_add_funds";
  case AttributionAnalyticsCase::productOffering:
    return "ik_product_offering";
  }
  return {};
}

std::shared_ptr<const EventActionDescription> AttributionAnalyticsEvents::action() const {
  return std::make_shared<AttributionAnalyticsAction>(value_);
}

std::shared_ptr<const EventCategoryDescription> AttributionAnalyticsEvents::category() const {
  // The two lists run case for case.
  return std::make_shared<AttributionAnalyticsCategory>(static_cast<AttributionAnalyticsCategory::Case>(value_));
}

EventLabels AttributionAnalyticsEvents::labels() const {
  if (value_ == AttributionAnalyticsCase::eqFundsAdded) {
    return EventLabels("my_account");
  }
  return EventLabels();
}

std::string AttributionAnalyticsEvents::screenName() const {
  switch (value_) {
  case AttributionAnalyticsCase::login:
    return "login";
  case AttributionAnalyticsCase::completeRegistration:
    return "sign_up";
  case AttributionAnalyticsCase::equityOptIn:
    return "investment_readiness";
  case AttributionAnalyticsCase::eqDocsSubmitted:
    return "docs_submitted";
  case AttributionAnalyticsCase::esignCompleted:
    return "esign";
  case AttributionAnalyticsCase::eqFundsAdded:
    return "add_fund";
  case AttributionAnalyticsCase::productOffering:
    return "Combined dashboard";
  }
  return {};
}

} // namespace vorara
