// The figures of one returns calculation: one record per kind of return (one bar) and the total for the result
// card. The kit computes nothing here; the embedding screen's view model fills them.
#pragma once

#include <string>

namespace dazizo {

/// One kind of return. Inside the returns stack the percentage is replaced by the bar's fraction of the largest.
struct ComputedReturns {
  /// Caption of the bar.
  std::string returnsTypeTitle;
  /// The return in percent units; only its sign and its ratio to the largest of the row are used.
  double computedReturnsPercentage = 0;
  /// The return in rupees.
  double computedReturnsValue = 0;
};

/// The content of the result card.
struct ReturnsCalculatorResultModel {
  std::string title;
  std::string subtitle;
  /// Total return in rupees.
  double returnsValue = 0;
  /// Total return in percent units: 12.5 means 12.5 %.
  double returnsPercentage = 0;
};

} // namespace dazizo
