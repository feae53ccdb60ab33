#include "Vorara/Analytics/StocksOnboardingEvents.h"

namespace vorara {

std::string StocksOnboardingAction::rawValue() const {
  switch (value_) {
  case StocksOnboardingCase::openAccount:
    return "ir_initiated";
  case StocksOnboardingCase::enterPan:
    return "pan_entered";
  case StocksOnboardingCase::kycVerify:
    return "all_docs_submitted";
  case StocksOnboardingCase::openFnoAccount:
    return "fno_onboarding_clicked";
  case StocksOnboardingCase::fnoIrVerified:
    return "fno_ir_ready";
  case StocksOnboardingCase::fundsSuccess:
    return "funds_added";
  }
  return {};
}

std::string StocksOnboardingCategory::rawValue() const {
  switch (value_) {
  case StocksOnboardingCase::openAccount:
  case StocksOnboardingCase::enterPan:
  case StocksOnboardingCase::kycVerify:
    return "equity_onboarding";
  case StocksOnboardingCase::openFnoAccount:
  case StocksOnboardingCase::fnoIrVerified:
    return "fno_onboarding";
  case StocksOnboardingCase::fundsSuccess:
    return "equity_my_account";
  }
  return {};
}

std::shared_ptr<const EventActionDescription> StocksOnboardingEvents::action() const {
  return std::make_shared<StocksOnboardingAction>(value_);
}

std::shared_ptr<const EventCategoryDescription> StocksOnboardingEvents::category() const {
  return std::make_shared<StocksOnboardingCategory>(value_);
}

} // namespace vorara
