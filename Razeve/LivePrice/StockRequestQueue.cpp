#include "Razeve/LivePrice/StockRequestQueue.h"

#include "platform/networking/Logger.h"

namespace razeve {

void StockRequestQueue::append(const StockRequestType& request) {
  const std::size_t key = request.hashValue();
  if (setRequestTracker_.contains(key)) {
    networking::Logger::print("Repeated addition of request detected", networking::LogType::info);
    return;
  }
  if (requestQueueCapacity_ <= 0) {
    return;
  }
  if (static_cast<std::int64_t>(queue_.size()) >= requestQueueCapacity_) {
    const StockRequestType dropped = queue_.front();
    queue_.erase(queue_.begin());
    setRequestTracker_.erase(dropped.hashValue());
    networking::Logger::print("Request Queue being cleared , " + dropped.description() + " has been dropped",
                              networking::LogType::info);
  }
  queue_.push_back(request);
  setRequestTracker_.insert(key);
}

void StockRequestQueue::removeAll() {
  std::vector<StockRequestType>().swap(queue_);
  std::unordered_set<std::size_t>().swap(setRequestTracker_);
}

} // namespace razeve
