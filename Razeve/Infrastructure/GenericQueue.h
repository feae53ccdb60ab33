// A first-in, first-out buffer sized by a memory budget of 10,240 bytes. Its capacity counts every element added
// since it was last drained, taken ones included: when full it refuses new elements (keeping the old ones), and room
// comes back only once every waiting element has been taken. Not thread-safe.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace razeve {

template <class T>
class GenericQueue {
public:
  static constexpr std::size_t memoryBudget = 10240;

  /// Adds the elements in order; each one that finds the queue full is dropped silently.
  void appendData(const std::vector<T>& arr) {
    for (const auto& element : arr) {
      if (isQueueFull()) {
        continue;
      }
      arrDataSource.push_back(element);
      ++rear;
    }
  }

  /// Exactly `length` elements in the order they were added, or nothing (and no change) when fewer are waiting.
  /// A length of 0 or less gives an empty batch and changes nothing. Draining the queue resets it.
  std::optional<std::vector<T>> data(long long length) {
    if (length <= 0) {
      return std::vector<T>{};
    }
    if (count() < length) {
      return std::nullopt;
    }
    std::vector<T> out;
    out.reserve(static_cast<std::size_t>(length));
    for (long long i = 0; i < length; ++i) {
      out.push_back(arrDataSource[static_cast<std::size_t>(front++)]);
    }
    if (isQueueEmpty()) {
      resetQueue();
    }
    return out;
  }

  /// True once the additions since the last reset have reached the capacity, taken elements included.
  bool isQueueFull() { return rear + 1 >= maxNumberOfUnits(); }
  bool isQueueEmpty() const { return rear < front; }
  /// Empties the queue; the capacity stays.
  void resetQueue() {
    arrDataSource.clear();
    front = 0;
    rear = -1;
  }
  long long count() const { return isQueueEmpty() ? 0 : rear - front + 1; }

  /// 10,240 divided by the size of one element, rounded up, unless a value was set first.
  long long maxNumberOfUnits() {
    if (!maxNumberOfUnits_) {
      maxNumberOfUnits_ = static_cast<long long>((memoryBudget + sizeof(T) - 1) / sizeof(T));
    }
    return *maxNumberOfUnits_;
  }
  void setMaxNumberOfUnits(long long value) { maxNumberOfUnits_ = value; }

  long long front = 0;
  long long rear = -1;
  std::vector<T> arrDataSource;

private:
  std::optional<long long> maxNumberOfUnits_;
};

} // namespace razeve
