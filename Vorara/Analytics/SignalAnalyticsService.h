// The app's analytics service: screen views, events and promotions become signal logs of the analytics framework,
// each with the last screen name, the device identifiers, the signed-in user and, for events and promotions, the
// user's readiness number for the product.
#pragma once

#include "Vorara/Analytics/AnalyticsManager.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace networking {
class NetworkingHelper;
}

namespace vorara {

/// Not locked: called on its caller's thread through the analytics manager (the main thread in the app).
class SignalAnalyticsService final : public AnalayticsServiceable {
public:
  /// Each log asks a new helper for the device identifier and the system version.
  using NetworkingHelperFactory = std::function<std::unique_ptr<networking::NetworkingHelper>()>;

  /// The secret key of the signal session comes from the host; the app holds none. `makeNetworkingHelper` is for
  /// tests that need another system version; by default the platform's helper is used.
  explicit SignalAnalyticsService(std::string secretKey, NetworkingHelperFactory makeNetworkingHelper = {});

  /// Opens the signal session (staging endpoint, debug build).
  void initialize() override;
  /// One "custom_event" log.
  void trackEvent(const AnalyticsEventConformable& eventType, AnalyticsVertical vertical) override;
  /// One "promotionImpression" or "promotionClick" log.
  void trackPromotion(const PromotionEvent& promotion, AnalyticsVertical vertical) override;
  /// Remembers the name and sends one "openScreen" log.
  void trackScreen(const std::string& screenName) override;
  /// Keeps the readiness number of `mf`, `equity` or `nps`; sends nothing and ignores every other name.
  void setUserProperty(AnalyticsUserProperties name, const std::string& value) override;
  /// Does nothing.
  void setCampaignParamters(const foundation::URL& url) override;

  const std::string clientId = "ios-money";
  const std::string stagingEndPoint = "https://signals-staging.duduv.test/v1/signals";
  /// Held but read by no operation.
  const std::string prodEndPoint = "https://signals.duduv.test/v1/signals";
  std::string screenName = "N/A";
  std::optional<int> mfIrStatus;
  std::optional<int> equityIrStatus;
  std::optional<int> npsIrStatus;
  const std::string eventCategoryKey = "event_category";
  const std::string eventLabelKey = "event_label";
  const std::string screenNameKey = "screenName";
  const std::string eventActionKey = "event_action";
  const std::string verticalNameKey = "vertical_name";
  const std::string eventsLabel6Key = "event_label6";
  const std::string eCommerceKey = "ecommerce";

private:
  enum class SignalEventType { openScreen, customEvent, promotionImpression, promotionClick };

  std::optional<int> readinessNumber(AnalyticsVertical vertical) const;
  foundation::JSONValue::Object eCommercePayload(const PromotionEvent& promotion) const;
  void send(SignalEventType type, foundation::JSONValue::Object payload) const;

  /// Never logged and never written anywhere: it only goes to the signal session.
  std::string secretKey_;
  NetworkingHelperFactory makeNetworkingHelper_;
};

} // namespace vorara
