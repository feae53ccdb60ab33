// The row of return bars as display streams: each kind of return scaled to the largest percentage of the row.
#pragma once

#include "Dazizo/Cards/ReturnsCalculator/CalculatorProgressViewModel.h"
#include "Dazizo/Cards/ReturnsCalculator/ReturnsCalculatorRecords.h"
#include "platform/rx/Driver.h"

#include <optional>
#include <vector>

namespace dazizo {

struct ReturnsCalculatorStackViewModelInput {};

struct ReturnsCalculatorStackViewModelOutput {
  /// False when any percentage is below 0 (0 counts as positive; no rows give true).
  rx::Driver<bool> areAllReturnsPositive;
  /// One bar per row, in the order of the model.
  rx::Driver<std::vector<CalculatorProgressViewModel>> datasource;
};

class ReturnsCalculatorStackViewModel {
public:
  using Input = ReturnsCalculatorStackViewModelInput;
  using Output = ReturnsCalculatorStackViewModelOutput;

  /// The kinds of return in display order, left to right.
  explicit ReturnsCalculatorStackViewModel(std::vector<ComputedReturns> model) : model(std::move(model)) {}

  /// Each bar's fraction is its percentage over the largest one when that is above 0, else 0.
  Output transform(const Input& input) const;

  /// The value of the last row (the last, not the largest); none without rows.
  std::optional<double> getMaxComputedReturns() const;
  /// The percentage of the last row; none without rows.
  std::optional<double> getMaxComputedReturnsPercentage() const;

  std::vector<ComputedReturns> model;
};

} // namespace dazizo
