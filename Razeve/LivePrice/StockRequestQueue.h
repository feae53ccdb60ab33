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

  explicit StockRequestQueue(std::int64_t queueCapacity) : requestQueueCapacity(queueCapacity) {}

  void append(const StockRequestType& request);
  void removeAll();

  const_iterator begin() const { return queue.begin(); }
  const_iterator end() const { return queue.end(); }
  const StockRequestType& operator[](std::size_t position) const { return queue[position]; }
  std::size_t size() const { return queue.size(); }
  bool isEmpty() const { return queue.empty(); }
  std::int64_t capacity() const { return requestQueueCapacity; }

private:
  std::vector<StockRequestType> queue;
  std::unordered_set<std::size_t> setRequestTracker;
  std::int64_t requestQueueCapacity;
};

} // namespace razeve
