#include "platform/analytics/AttributionSDK.h"

namespace analytics {

AttributionSDK& AttributionSDK::shared() {
  static AttributionSDK instance;
  return instance;
}

void AttributionSDK::record(AttributionCall call) {
  std::lock_guard lock(mutex_);
  if (call.kind == AttributionCall::Kind::setCustomerUserID) {
    customerUserID_ = call.text;
  } else if (call.kind == AttributionCall::Kind::start) {
    started_ = true;
  }
  calls_.push_back(std::move(call));
}

void AttributionSDK::setDeveloperKey(std::string key) {
  record({AttributionCall::Kind::setDeveloperKey, std::move(key), {}});
}

void AttributionSDK::setAppStoreID(std::string identifier) {
  record({AttributionCall::Kind::setAppStoreID, std::move(identifier), {}});
}

void AttributionSDK::setCustomerUserID(std::string identifier) {
  record({AttributionCall::Kind::setCustomerUserID, std::move(identifier), {}});
}

void AttributionSDK::start() {
  record({AttributionCall::Kind::start, {}, {}});
}

void AttributionSDK::logEvent(std::string name, foundation::JSONValue::Object values) {
  record({AttributionCall::Kind::logEvent, std::move(name), std::move(values)});
}

void AttributionSDK::handleOpenURL(std::string url) {
  record({AttributionCall::Kind::handleOpenURL, std::move(url), {}});
}

std::vector<AttributionCall> AttributionSDK::calls() const {
  std::lock_guard lock(mutex_);
  return calls_;
}

std::vector<AttributionCall> AttributionSDK::events() const {
  std::lock_guard lock(mutex_);
  std::vector<AttributionCall> events;
  for (const auto& call : calls_) {
    if (call.kind == AttributionCall::Kind::logEvent) {
      events.push_back(call);
    }
  }
  return events;
}

std::optional<std::string> AttributionSDK::customerUserID() const {
  std::lock_guard lock(mutex_);
  return customerUserID_;
}

bool AttributionSDK::isStarted() const {
  std::lock_guard lock(mutex_);
  return started_;
}

void AttributionSDK::reset() {
  std::lock_guard lock(mutex_);
  calls_.clear();
  customerUserID_.reset();
  started_ = false;
}

} // namespace analytics
