#include "Vorara/Analytics/SignalAnalyticsService.h"

#include "Vorara/UserData/UserData.h"

#include "platform/analytics/ZASignal.h"
#include "platform/device/DeviceIdentifiers.h"
#include "platform/foundation/Clock.h"
#include "platform/networking/NetworkingHelper.h"

namespace vorara {

using foundation::JSONValue;

namespace {

// The platform's identifier for the app's vendor on this device, or none.
std::optional<std::string> deviceVendorIdentifier() {
  return device::DeviceIdentifiers::shared().identifierForVendor();
}

// The signed-in user's identifier as decimal text, or none when signed out.
std::optional<std::string> signalCustomerId() {
  if (auto userId = UserData::shared()->getUserId()) {
    return std::to_string(*userId);
  }
  return std::nullopt;
}

// From system version 14 on the platform hands out the all-zero identifier. A version that cannot be read is
// taken as a current one, so the real identifier is never sent on a guess.
std::string advertisingIdentifierText(const networking::NetworkingHelper& helper) {
  const std::optional<int> major = helper.osVersion();
  if (!major || *major >= 14) {
    return std::string(device::zeroUUID);
  }
  return device::DeviceIdentifiers::shared().advertisingIdentifier();
}

} // namespace

SignalAnalyticsService::SignalAnalyticsService(std::string secretKey, NetworkingHelperFactory makeNetworkingHelper)
    : secretKey_(std::move(secretKey)), makeNetworkingHelper_(std::move(makeNetworkingHelper)) {
  if (!makeNetworkingHelper_) {
    makeNetworkingHelper_ = [] { return std::make_unique<networking::NetworkingHelper>(); };
  }
}

void SignalAnalyticsService::initialize() {
  analytics::ZASignalManager::shared().initializeSignalSession(clientId, secretKey_, stagingEndPoint, false,
                                                               analytics::DispatchStrategy::intervalBased(10.0), 10,
                                                               2000, analytics::ZABuildType::debug);
}

void SignalAnalyticsService::trackEvent(const AnalyticsEventConformable& eventType, AnalyticsVertical vertical) {
  const EventLabels labels = eventType.labels();
  JSONValue::Object payload;
  payload.emplace(eventCategoryKey, eventType.category()->rawValue());
  payload.emplace(eventLabelKey, labels.label());
  payload.emplace(screenNameKey, screenName);
  payload.emplace(eventActionKey, eventType.action()->rawValue());
  payload.emplace(verticalNameKey, rawValue(vertical));
  for (auto& [key, value] : labels.extraInfo()) {
    payload.emplace(key, value); // a key already present keeps its value
  }
  if (auto number = readinessNumber(vertical)) {
    payload.insert_or_assign(eventsLabel6Key, *number);
  }
  send(SignalEventType::customEvent, std::move(payload));
}

void SignalAnalyticsService::trackPromotion(const PromotionEvent& promotion, AnalyticsVertical vertical) {
  JSONValue::Object payload;
  payload.emplace(verticalNameKey, rawValue(vertical));
  payload.emplace(screenNameKey, screenName);
  payload.emplace(eCommerceKey, eCommercePayload(promotion));
  if (auto number = readinessNumber(vertical)) {
    payload.insert_or_assign(eventsLabel6Key, *number);
  }
  const bool click = promotion.promotionType() == PromotionEvent::EventType::click;
  send(click ? SignalEventType::promotionClick : SignalEventType::promotionImpression, std::move(payload));
}

void SignalAnalyticsService::trackScreen(const std::string& name) {
  screenName = name;
  send(SignalEventType::openScreen, JSONValue::Object{{screenNameKey, name}});
}

void SignalAnalyticsService::setUserProperty(AnalyticsUserProperties name, const std::string& value) {
  std::optional<int>* field = nullptr;
  switch (name) {
  case AnalyticsUserProperties::mf:
    field = &mfIrStatus;
    break;
  case AnalyticsUserProperties::equity:
    field = &equityIrStatus;
    break;
  case AnalyticsUserProperties::nps:
    field = &npsIrStatus;
    break;
  default:
    return;
  }
  const auto status = fromRawValue<AnalyticsProductIrStatus>(value);
  if (!status) {
    return;
  }
  // Numbers per product for invested, ir, kyc, none; only mutual funds give kyc a number of its own.
  struct Numbers {
    int invested, ir, kyc, none;
  };
  const Numbers numbers = name == AnalyticsUserProperties::mf       ? Numbers{3, 1, 2, 0}
                          : name == AnalyticsUserProperties::equity ? Numbers{7, 6, 0, 0}
                                                                    : Numbers{5, 4, 0, 0};
  switch (*status) {
  case AnalyticsProductIrStatus::invested:
    *field = numbers.invested;
    break;
  case AnalyticsProductIrStatus::ir:
    *field = numbers.ir;
    break;
  case AnalyticsProductIrStatus::kyc:
    *field = numbers.kyc;
    break;
  case AnalyticsProductIrStatus::none:
    *field = numbers.none;
    break;
  }
}

void SignalAnalyticsService::setCampaignParamters(const foundation::URL&) {}

std::optional<int> SignalAnalyticsService::readinessNumber(AnalyticsVertical vertical) const {
  switch (vertical) {
  case AnalyticsVertical::mutualFund:
    return mfIrStatus;
  case AnalyticsVertical::nps:
    return npsIrStatus;
  case AnalyticsVertical::equity:
    return equityIrStatus;
  case AnalyticsVertical::zwc:
    return std::nullopt;
  }
  return std::nullopt;
}

JSONValue::Object SignalAnalyticsService::eCommercePayload(const PromotionEvent& promotion) const {
  JSONValue::Object item{
      {"creative", promotion.promotedBy()},
      {"id", promotion.id()},
      {"name", promotion.promotionName()},
  };
  JSONValue::Object promotions{{"promotions", JSONValue::Array{JSONValue(std::move(item))}}};
  const bool click = promotion.promotionType() == PromotionEvent::EventType::click;
  return JSONValue::Object{{click ? "promoClick" : "promoView", std::move(promotions)}};
}

void SignalAnalyticsService::send(SignalEventType type, JSONValue::Object payload) const {
  const char* eventType = "";
  switch (type) {
  case SignalEventType::openScreen:
    eventType = "openScreen";
    break;
  case SignalEventType::customEvent:
    eventType = "custom_event";
    break;
  case SignalEventType::promotionImpression:
    eventType = "promotionImpression";
    break;
  case SignalEventType::promotionClick:
    eventType = "promotionClick";
    break;
  }
  const auto timestamp = foundation::Clock::current().now();
  const std::unique_ptr<networking::NetworkingHelper> helper = makeNetworkingHelper_();
  std::string deviceID = helper->getUUID(deviceVendorIdentifier(), "");
  auto log =
      analytics::ZASignalLog::make(eventType, timestamp, std::move(payload), std::move(deviceID), signalCustomerId());
  if (!log) {
    return;
  }
  log->setDeviceAdvertisementId(advertisingIdentifierText(*helper));
  analytics::ZASignalManager::shared().push(std::move(log));
}

} // namespace vorara
