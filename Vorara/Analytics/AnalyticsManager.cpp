#include "Vorara/Analytics/AnalyticsManager.h"

#include "platform/foundation/URL.h"

namespace vorara {

void AnalayticsServiceable::trackEvent(const AnalyticsEventConformable&, AnalyticsVertical) {}

void AnalayticsServiceable::track(const AnalyticsEvent& event, AnalyticsVertical vertical) {
  trackEvent(OldAnalyticEventToAnalyticEventConformable(event), vertical);
}

AnalyticsManager& AnalyticsManager::shared() {
  static AnalyticsManager instance;
  return instance;
}

void AnalyticsManager::addService(std::shared_ptr<AnalayticsServiceable> service) {
  if (service) {
    analyticsServices_.push_back(std::move(service));
  }
}

template <class Call>
void AnalyticsManager::passOn(const Call& call) {
  // A copy, so a service that registers another while being called does not change this pass.
  const auto services = analyticsServices_;
  for (const auto& service : services) {
    call(*service);
  }
}

void AnalyticsManager::initialize() {
  passOn([](AnalayticsServiceable& service) { service.initialize(); });
}

void AnalyticsManager::trackEvent(const AnalyticsEventConformable& eventType, AnalyticsVertical vertical) {
  passOn([&](AnalayticsServiceable& service) { service.trackEvent(eventType, vertical); });
}

void AnalyticsManager::trackPromotion(const PromotionEvent& promotion, AnalyticsVertical vertical) {
  passOn([&](AnalayticsServiceable& service) { service.trackPromotion(promotion, vertical); });
}

void AnalyticsManager::trackScreen(const std::string& screenName) {
  passOn([&](AnalayticsServiceable& service) { service.trackScreen(screenName); });
}

void AnalyticsManager::setUserProperty(AnalyticsUserProperties name, const std::string& value) {
  passOn([&](AnalayticsServiceable& service) { service.setUserProperty(name, value); });
}

void AnalyticsManager::setCampaignParamters(const foundation::URL& url) {
  passOn([&](AnalayticsServiceable& service) { service.setCampaignParamters(url); });
}

void AnalyticsManager::removeAllServicesForTesting() {
  analyticsServices_.clear();
}

} // namespace vorara
