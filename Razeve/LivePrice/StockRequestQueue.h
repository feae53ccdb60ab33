// Requests for the price connection made while it is not connected, at most a fixed number, oldest first. A
// request whose hash value is already queued is refused; a full queue drops its oldest request.
#pragma once

#include "Razeve/LivePrice/StockRequestType.h"

#include <cstdint>
#include <unordered_set>
#include <vector>

namespace razeve {

class StockRequestQueue {
public:
  using const_iterator = std::vector<StockRequestType>::const_iterator;

  explicit StockRequestQueue(std::int64_t queueCapacity) : requestQueueCapacity_(queueCapacity) {}

  void append(const StockRequestType& request);
  void removeAll();

  const_iterator begin() const { return queue_.begin(); }
  const_iterator end() const { return queue_.end(); }
  const StockRequestType& operator[](std::size_t position) const { return queue_[position]; }
  std::size_t size() const { return queue_.size(); }
  bool isEmpty() const { return queue_.empty(); }
  std::int64_t capacity() const { return requestQueueCapacity_; }

private:
  std::vector<StockRequestType> queue_;
  std::unordered_set<std::size_t> setRequestTracker_;
  std::int64_t requestQueueCapacity_;
};

} // namespace razeve
