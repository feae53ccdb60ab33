#include "Razeve/LivePrice/RequestTracker.h"

#include "platform/networking/Logger.h"

namespace razeve {

using Kind = StockRequestType::Kind;

namespace {

// The code of the add kind a request belongs to: 12 scrips, 24 indices, 23 market depth.
std::optional<std::int8_t> addCodeOf(Kind kind) {
  switch (kind) {
  case Kind::addScrips:
  case Kind::deleteScrips:
    return 12;
  case Kind::addIndices:
  case Kind::deleteIndices:
    return 24;
  case Kind::addMBPScrip:
  case Kind::deleteMBPScrip:
    return 23;
  case Kind::fetchOrders:
  case Kind::stopOrderBroadcast:
  case Kind::stopWatchlistBroadcast:
    break;
  }
  return std::nullopt;
}

bool isAdd(Kind kind) {
  return kind == Kind::addScrips || kind == Kind::addIndices || kind == Kind::addMBPScrip;
}

bool isDelete(Kind kind) {
  return kind == Kind::deleteScrips || kind == Kind::deleteIndices || kind == Kind::deleteMBPScrip;
}

} // namespace

std::string RequestTracker::scripKey(const StockRequestDataModel& key, std::int8_t addCode) {
  return std::to_string(static_cast<std::int64_t>(key.hash())) + std::to_string(addCode);
}

std::vector<StockRequestDataModel> RequestTracker::keysOf(const StockRequestType& request) const {
  if (const auto* keys = request.keys()) {
    return {keys->begin(), keys->end()};
  }
  if (const auto* key = request.key()) {
    return {*key};
  }
  return {};
}

void RequestTracker::trackRequest(const StockRequestType& request) {
  foundation::LockGuard lock(mutex_);
  const Kind kind = request.kind();
  if (isAdd(kind)) {
    trackAdd(request, *addCodeOf(kind));
  } else if (isDelete(kind)) {
    trackDelete(request, *addCodeOf(kind));
  } else if (kind == Kind::stopOrderBroadcast || kind == Kind::stopWatchlistBroadcast) {
    dictTracker_.clear();
  }
}

void RequestTracker::trackAdd(const StockRequestType& request, std::int8_t addCode) {
  const std::size_t h = request.hashValue();
  if (auto found = dictTracker_.find(h); found != dictTracker_.end()) {
    if (found->second->count < countLimit) {
      found->second->count += 1;
    }
  } else {
    dictTracker_.emplace(h, std::make_shared<RequestTrackerDataModel>(1, request));
  }
  for (const auto& key : keysOf(request)) {
    auto& count = subscriptionTracker_[scripKey(key, addCode)];
    if (count < countLimit) {
      count += 1;
    }
  }
}

void RequestTracker::trackDelete(const StockRequestType& request, std::int8_t addCode) {
  const std::size_t h = request.hashValue();
  if (auto found = dictTracker_.find(h); found != dictTracker_.end()) {
    if (found->second->count < 2) {
      dictTracker_.erase(found);
    } else {
      found->second->count -= 1;
    }
  }
  for (const auto& key : keysOf(request)) {
    auto found = subscriptionTracker_.find(scripKey(key, addCode));
    if (found == subscriptionTracker_.end() || found->second <= 0) {
      networking::Logger::print("attempting to remove a subscription that does not exist", networking::LogType::info);
      continue;
    }
    found->second -= 1;
    if (found->second == 0) {
      subscriptionTracker_.erase(found);
    }
  }
}

bool RequestTracker::areRequestsActive() const {
  foundation::LockGuard lock(mutex_);
  return !dictTracker_.empty();
}

void RequestTracker::performClosureOnActiveRequests(const std::function<void(const StockRequestType&)>& closure) const {
  std::vector<StockRequestType> requests;
  {
    foundation::LockGuard lock(mutex_);
    for (const auto& [hash, entry] : dictTracker_) {
      requests.push_back(entry->request);
    }
  }
  for (const auto& request : requests) {
    closure(request);
  }
}

void RequestTracker::clearData() {
  foundation::LockGuard lock(mutex_);
  dictTracker_.clear();
  subscriptionTracker_.clear();
}

std::optional<StockRequestType> RequestTracker::validate(const StockRequestType& request) const {
  foundation::LockGuard lock(mutex_);
  const Kind kind = request.kind();
  if (!isDelete(kind)) {
    return request;
  }
  const std::int8_t addCode = *addCodeOf(kind);
  if (kind == Kind::deleteMBPScrip) {
    if (subscriptionTracker_.contains(scripKey(*request.key(), addCode))) {
      return std::nullopt;
    }
    return request;
  }
  StockRequestKeys released;
  for (const auto& key : *request.keys()) {
    if (!subscriptionTracker_.contains(scripKey(key, addCode))) {
      released.insert(key);
    }
  }
  if (released.empty()) {
    return std::nullopt;
  }
  return kind == Kind::deleteScrips ? StockRequestType::deleteScrips(std::move(released))
                                    : StockRequestType::deleteIndices(std::move(released));
}

std::int64_t RequestTracker::requestCount(const StockRequestType& request) const {
  foundation::LockGuard lock(mutex_);
  const auto found = dictTracker_.find(request.hashValue());
  return found == dictTracker_.end() ? 0 : found->second->count;
}

std::int64_t RequestTracker::scripCount(const StockRequestDataModel& key, std::int8_t addCode) const {
  foundation::LockGuard lock(mutex_);
  const auto found = subscriptionTracker_.find(scripKey(key, addCode));
  return found == subscriptionTracker_.end() ? 0 : found->second;
}

} // namespace razeve
