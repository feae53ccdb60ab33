#include "platform/datasources/Differences.h"

#include <algorithm>

namespace datasources::detail {

std::vector<bool> stayingInOrder(const std::vector<int>& earlierPositions) {
  // Patience sorting: tails[k] is the index of the smallest last element of an increasing run of length k + 1.
  std::vector<std::size_t> tails;
  std::vector<std::ptrdiff_t> previous(earlierPositions.size(), -1);
  for (std::size_t i = 0; i < earlierPositions.size(); ++i) {
    const auto at = std::lower_bound(tails.begin(), tails.end(), earlierPositions[i],
                                     [&](std::size_t t, int value) { return earlierPositions[t] < value; });
    if (at != tails.begin()) {
      previous[i] = static_cast<std::ptrdiff_t>(*std::prev(at));
    }
    if (at == tails.end()) {
      tails.push_back(i);
    } else {
      *at = i;
    }
  }
  std::vector<bool> stays(earlierPositions.size(), false);
  for (auto i = tails.empty() ? std::ptrdiff_t{-1} : static_cast<std::ptrdiff_t>(tails.back()); i >= 0;
       i = previous[static_cast<std::size_t>(i)]) {
    stays[static_cast<std::size_t>(i)] = true;
  }
  return stays;
}

} // namespace datasources::detail
