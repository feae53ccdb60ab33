// The install-attribution SDK as the app uses it. Not an analytics service of the manager: callers use
// `AttributionAnalyticsService::shared()` directly, and the embedding host sets the SDK up.
#pragma once

#include "Vorara/Analytics/AttributionAnalyticsEvents.h"

#include <string>

namespace vorara {

class AttributionAnalyticsService {
public:
  static AttributionAnalyticsService& shared();

  /// The developer key and the store app identifier, in that order.
  void initialise(const std::string& with, const std::string& appStoreID);
  void setUserId(const std::string& userId);
  void startAttribution();
  /// Logs the event under its name with its category, action and five labels (seven texts).
  void trackEvent(const AttributionAnalyticsEvents& eventType);

  const std::string eventCategory = "event_category";
  const std::string eventLabel = "event_label";
  const std::string screenName = "screen_name";
  const std::string eventAction = "event_action";

private:
  AttributionAnalyticsService() = default;
};

} // namespace vorara
