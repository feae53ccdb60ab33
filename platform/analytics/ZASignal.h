// The signal analytics framework: logs are captured, grouped into batches and handed to a dispatcher.
#pragma once

#include "platform/foundation/Clock.h"
#include "platform/foundation/JSONValue.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace foundation {
class Timer;
}

namespace analytics {

/// When batches go out. `intervalBased`: everything captured goes out every interval (never, for an interval of
/// 0 or less); a full batch goes at once.
class DispatchStrategy {
public:
  enum class Kind { intervalBased };

  static DispatchStrategy intervalBased(foundation::TimeInterval seconds) { return {Kind::intervalBased, seconds}; }

  Kind kind() const { return kind_; }
  foundation::TimeInterval interval() const { return interval_; }
  bool operator==(const DispatchStrategy&) const = default;

private:
  DispatchStrategy(Kind kind, foundation::TimeInterval interval) : kind_(kind), interval_(interval) {}
  Kind kind_;
  foundation::TimeInterval interval_;
};

enum class ZABuildType { debug, release };

/// What a log carries beside its fixed fields: texts, numbers, flags, nested maps and lists.
using SignalPayload = foundation::JSONValue::Object;

/// One analytics event.
class ZASignalLog {
public:
  /// None when the log cannot be made: an empty event type or device identifier, or a payload or text that has no
  /// JSON form (a non-finite number, text that is not UTF-8).
  static std::shared_ptr<ZASignalLog> make(std::string eventType, foundation::Nanos timestamp, SignalPayload payload,
                                           std::string deviceID, std::optional<std::string> customerID);

  const std::string& eventType() const { return eventType_; }
  foundation::Nanos timestamp() const { return timestamp_; }
  const SignalPayload& payload() const { return payload_; }
  const std::string& deviceID() const { return deviceID_; }
  const std::optional<std::string>& customerID() const { return customerID_; }

  const std::optional<std::string>& deviceAdvertisementId() const { return deviceAdvertisementId_; }
  void setDeviceAdvertisementId(std::optional<std::string> identifier) {
    deviceAdvertisementId_ = std::move(identifier);
  }

  /// The log as it travels in a batch.
  foundation::JSONValue toJSONValue() const;

private:
  ZASignalLog() = default;
  std::string eventType_;
  foundation::Nanos timestamp_{};
  SignalPayload payload_;
  std::string deviceID_;
  std::optional<std::string> customerID_;
  std::optional<std::string> deviceAdvertisementId_;
};

/// One batch on its way to the signal endpoint. The secret key is not in it: `signature` is the lower-case hex
/// HMAC-SHA-256 of `json` under the secret key, so the endpoint can check the sender without the key travelling.
struct SignalBatch {
  std::string endpoint;
  std::string clientId;
  std::string json;
  std::string signature;
  std::size_t logCount = 0;
};

/// Sends batches. `completion(true)` when the endpoint took the batch; on false the logs are kept and go out with
/// a later batch. The completion may be called on any thread.
class SignalDispatcher {
public:
  virtual ~SignalDispatcher() = default;
  virtual void dispatch(const SignalBatch& batch, std::function<void(bool delivered)> completion) = 0;
};

/// The session settings, without the secret key.
struct SignalSessionSettings {
  std::string clientId;
  std::string signalEndpointDomain;
  bool loggingEnabled = false;
  DispatchStrategy dispatchStrategy = DispatchStrategy::intervalBased(10.0);
  int maxBatchSizeToUpload = 10;
  int maxBatchSizeToCapture = 2000;
  ZABuildType buildType = ZABuildType::release;
};

class ZASignalManager {
public:
  static ZASignalManager& shared();

  /// Starts (or restarts) the session. Logs pushed before are kept and go out under it. Batch sizes below 1 count
  /// as 1; a capture size below the upload size counts as the upload size.
  void initializeSignalSession(std::string clientId, std::string secretKey, std::string signalEndpointDomain,
                               bool loggingEnabled, DispatchStrategy dispatchStrategy, int maxBatchSizeToUpload,
                               int maxBatchSizeToCapture, ZABuildType buildType);

  /// Captures the log as it is now. When the capture is full the oldest log is dropped; a log whose advertising
  /// identifier has no JSON form is dropped.
  void push(std::shared_ptr<ZASignalLog> log);

  /// Sends everything captured now, in batches of the upload size.
  void flush();

  std::optional<SignalSessionSettings> sessionSettings() const;
  std::size_t pendingCount() const;
  std::size_t droppedCount() const;

  /// Where batches go. Until one is set, a session sends to its endpoint over HTTP (`HTTPSignalDispatcher`);
  /// after `setDispatcher(nullptr)` logs stay captured.
  void setDispatcher(std::shared_ptr<SignalDispatcher> dispatcher);
  /// Where log lines go when the session has logging enabled (standard error unless set). The sink is called with
  /// the manager's lock held, so it must not call back into the manager.
  void setLogSink(std::function<void(std::string_view line)> sink);

  /// Ends the session and forgets everything (tests).
  void reset();

  ~ZASignalManager();

private:
  ZASignalManager();
  struct State;
  std::shared_ptr<State> state_;
};

} // namespace analytics
