// The install-attribution and deep-link SDK. Nothing leaves the process: calls are recorded in order.
#pragma once

#include "platform/foundation/JSONValue.h"

#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace analytics {

struct AttributionCall {
  enum class Kind { setDeveloperKey, setAppStoreID, setCustomerUserID, start, logEvent, handleOpenURL };

  Kind kind = Kind::start;
  /// The argument: the key, identifier, event name or URL; empty for `start`.
  std::string text;
  /// The values of a logged event.
  foundation::JSONValue::Object values;

  bool operator==(const AttributionCall&) const = default;
};

class AttributionSDK {
public:
  static AttributionSDK& shared();

  void setDeveloperKey(std::string key);
  void setAppStoreID(std::string identifier);
  void setCustomerUserID(std::string identifier);
  void start();
  void logEvent(std::string name, foundation::JSONValue::Object values);
  /// A deep link the app was opened with, handed over without options.
  void handleOpenURL(std::string url);

  std::vector<AttributionCall> calls() const;
  /// The logged events only, in order.
  std::vector<AttributionCall> events() const;
  std::optional<std::string> customerUserID() const;
  bool isStarted() const;
  void reset();

private:
  AttributionSDK() = default;
  void record(AttributionCall call);

  mutable std::mutex mutex_;
  std::vector<AttributionCall> calls_;
  std::optional<std::string> customerUserID_;
  bool started_ = false;
};

} // namespace analytics
