// Every analytics call of the app goes through `AnalyticsManager::shared()`, which passes it on, unchanged and in
// registration order, to the analytics services a host registered.
#pragma once

#include "Vorara/Analytics/AnalyticEvent.h"
#include "Vorara/Analytics/AnalyticsUserProperties.h"

#include <memory>
#include <string>
#include <vector>

namespace foundation {
class URL;
}

namespace vorara {

/// An analytics service. (The name is spelt this way throughout the app.)
class AnalayticsServiceable {
public:
  virtual ~AnalayticsServiceable() = default;

  virtual void initialize() = 0;
  /// Does nothing unless the service gives its own.
  virtual void trackEvent(const AnalyticsEventConformable& eventType, AnalyticsVertical vertical);
  virtual void trackPromotion(const PromotionEvent& promotion, AnalyticsVertical vertical) = 0;
  virtual void trackScreen(const std::string& screenName) = 0;
  virtual void setUserProperty(AnalyticsUserProperties name, const std::string& value) = 0;
  virtual void setCampaignParamters(const foundation::URL& url) = 0;

  /// Converts an old-form event and hands it to this object's own `trackEvent`.
  void track(const AnalyticsEvent& event, AnalyticsVertical vertical);
};

/// Not locked: registration and every call happen on one thread (the main thread in the app).
class AnalyticsManager final : public AnalayticsServiceable {
public:
  static AnalyticsManager& shared();

  /// Appends; duplicates are kept and nothing is ever removed.
  void addService(std::shared_ptr<AnalayticsServiceable> service);

  void initialize() override;
  void trackEvent(const AnalyticsEventConformable& eventType, AnalyticsVertical vertical) override;
  void trackPromotion(const PromotionEvent& promotion, AnalyticsVertical vertical) override;
  void trackScreen(const std::string& screenName) override;
  void setUserProperty(AnalyticsUserProperties name, const std::string& value) override;
  void setCampaignParamters(const foundation::URL& url) override;

  /// Tests only: forgets every registered service, as at launch.
  void removeAllServicesForTesting();

private:
  AnalyticsManager() = default;
  template <class Call>
  void passOn(const Call& call);

  std::vector<std::shared_ptr<AnalayticsServiceable>> analyticsServices_;
};

} // namespace vorara
