#include "Dazizo/Cards/ReturnsCalculator/ReturnsCalculatorStackViewModel.h"

#include <algorithm>

namespace dazizo {

namespace {

bool allPositive(const std::vector<ComputedReturns>& rows) {
  return std::none_of(rows.begin(), rows.end(),
                      [](const ComputedReturns& row) { return row.computedReturnsPercentage < 0; });
}

std::vector<CalculatorProgressViewModel> bars(const std::vector<ComputedReturns>& rows) {
  std::vector<CalculatorProgressViewModel> result;
  if (rows.empty()) {
    return result;
  }
  const double largest = std::max_element(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
                           return a.computedReturnsPercentage < b.computedReturnsPercentage;
                         })->computedReturnsPercentage;
  for (const ComputedReturns& row : rows) {
    const double fraction = largest > 0 ? row.computedReturnsPercentage / largest : 0;
    result.emplace_back(ComputedReturns{row.returnsTypeTitle, fraction, row.computedReturnsValue});
  }
  return result;
}

} // namespace

ReturnsCalculatorStackViewModel::Output ReturnsCalculatorStackViewModel::transform(const Input& /*input*/) const {
  return Output{rx::Driver<bool>::just(allPositive(model)),
                rx::Driver<std::vector<CalculatorProgressViewModel>>::just(bars(model))};
}

std::optional<double> ReturnsCalculatorStackViewModel::getMaxComputedReturns() const {
  if (model.empty()) {
    return std::nullopt;
  }
  return model.back().computedReturnsValue;
}

std::optional<double> ReturnsCalculatorStackViewModel::getMaxComputedReturnsPercentage() const {
  if (model.empty()) {
    return std::nullopt;
  }
  return model.back().computedReturnsPercentage;
}

} // namespace dazizo
