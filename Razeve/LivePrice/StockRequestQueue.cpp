#include "Razeve/LivePrice/StockRequestQueue.h"

#include "platform/networking/Logger.h"

namespace razeve {

void StockRequestQueue::append(const StockRequestType& request) {
  const std::size_t key = request.hashValue();
  if (setRequestTracker.contains(key)) {
    networking::Logger::print("Repeated addition of request detected", networking::LogType::info);
    return;
  }
  if (requestQueueCapacity <= 0) {
    return;
  }
  if (static_cast<std::int64_t>(queue.size()) >= requestQueueCapacity) {
    const StockRequestType dropped = queue.front();
    queue.erase(queue.begin());
    setRequestTracker.erase(dropped.hashValue());
    networking::Logger::print("Request Queue being cleared , " + dropped.description() + " has been dropped",
                              networking::LogType::info);
  }
  queue.push_back(request);
  setRequestTracker.insert(key);
}

void StockRequestQueue::removeAll() {
  std::vector<StockRequestType>().swap(queue);
  std::unordered_set<std::size_t>().swap(setRequestTracker);
}

} // namespace razeve
