// Counts which subscriptions the screens hold, per request and per scrip, so that an unsubscribe is reduced to
// the scrips no screen holds any longer and the active requests can be sent again after a reconnection.
#pragma once

#include "Razeve/LivePrice/StockRequestType.h"
#include "platform/foundation/Mutex.h"

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace razeve {

/// One tracked request and how many times it is held.
class RequestTrackerDataModel {
public:
  RequestTrackerDataModel(std::int64_t count, StockRequestType request) : count(count), request(std::move(request)) {}
  std::int64_t count;
  const StockRequestType request;
};

class RequestTrackable {
public:
  virtual ~RequestTrackable() = default;
  /// Counts a request that is about to be sent.
  virtual void trackRequest(const StockRequestType& request) = 0;
  virtual bool areRequestsActive() const = 0;
  /// Calls `closure` once with each active (add) request.
  virtual void performClosureOnActiveRequests(const std::function<void(const StockRequestType&)>& closure) const = 0;
  virtual void clearData() = 0;
  /// What to send in the request's place, or nothing: adds pass unchanged, deletes keep only the scrips no longer
  /// held.
  virtual std::optional<StockRequestType> validate(const StockRequestType& request) const = 0;
};

/// Each operation is one step with respect to the others (one lock), so requests from screens and replays from the
/// connection's callbacks cannot interleave.
class RequestTracker final : public RequestTrackable {
public:
  static constexpr std::int64_t countLimit = 9'223'372'036'854'775'806; // one below the largest signed 64-bit value

  RequestTracker() = default;

  void trackRequest(const StockRequestType& request) override;
  bool areRequestsActive() const override;
  void performClosureOnActiveRequests(const std::function<void(const StockRequestType&)>& closure) const override;
  void clearData() override;
  std::optional<StockRequestType> validate(const StockRequestType& request) const override;

  /// The count under a request's hash value and under a scrip key (0 when absent); for tests.
  std::int64_t requestCount(const StockRequestType& request) const;
  std::int64_t scripCount(const StockRequestDataModel& key, std::int8_t addCode) const;
  /// Hash value in decimal (sign kept) followed by the add kind's code.
  static std::string scripKey(const StockRequestDataModel& key, std::int8_t addCode);

private:
  void trackAdd(const StockRequestType& request, std::int8_t addCode) DUDUV_REQUIRES(mutex_);
  void trackDelete(const StockRequestType& request, std::int8_t addCode) DUDUV_REQUIRES(mutex_);
  std::vector<StockRequestDataModel> keysOf(const StockRequestType& request) const;

  mutable foundation::Mutex mutex_;
  std::unordered_map<std::size_t, std::shared_ptr<RequestTrackerDataModel>> dictTracker_ DUDUV_GUARDED_BY(mutex_);
  std::unordered_map<std::string, std::int64_t> subscriptionTracker_ DUDUV_GUARDED_BY(mutex_);
};

} // namespace razeve
