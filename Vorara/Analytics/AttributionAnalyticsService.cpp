#include "Vorara/Analytics/AttributionAnalyticsService.h"

#include "platform/analytics/AttributionSDK.h"

namespace vorara {

AttributionAnalyticsService& AttributionAnalyticsService::shared() {
  static AttributionAnalyticsService instance;
  return instance;
}

void AttributionAnalyticsService::initialise(const std::string& with, const std::string& appStoreID) {
  auto& sdk = analytics::AttributionSDK::shared();
  sdk.setDeveloperKey(with);
  sdk.setAppStoreID(appStoreID);
}

void AttributionAnalyticsService::setUserId(const std::string& userId) {
  analytics::AttributionSDK::shared().setCustomerUserID(userId);
}

void AttributionAnalyticsService::startAttribution() {
  analytics::AttributionSDK::shared().start();
}

void AttributionAnalyticsService::trackEvent(const AttributionAnalyticsEvents& eventType) {
  const EventLabels labels = eventType.labels();
  foundation::JSONValue::Object values;
  values.emplace(eventCategory, eventType.category()->rawValue());
  values.emplace(eventLabel, labels.label());
  values.emplace(eventAction, eventType.action()->rawValue());
  for (auto& [key, value] : labels.extraInfo()) {
    values.emplace(key, value); // a key already present keeps its value
  }
  analytics::AttributionSDK::shared().logEvent(eventType.propertyName(), std::move(values));
}

} // namespace vorara
