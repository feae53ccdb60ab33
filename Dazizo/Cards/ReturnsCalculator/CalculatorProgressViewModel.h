// One bar of the returns calculator as display streams: its caption, its green height and its amount.
#pragma once

#include "Dazizo/Cards/ReturnsCalculator/ReturnsCalculatorRecords.h"
#include "platform/rx/Driver.h"
#include "platform/ui/Geometry.h"

#include <string>

namespace dazizo {

struct CalculatorProgressViewModelInput {};

struct CalculatorProgressViewModelOutput {
  rx::Driver<std::string> returnsTypeTitle;
  /// The height of the green bar in points.
  rx::Driver<ui::Float> computedReturnsPercentage;
  /// The return as rupee text, in lakh or crore units when large.
  rx::Driver<std::string> computedReturnsValue;
};

class CalculatorProgressViewModel {
public:
  using Input = CalculatorProgressViewModelInput;
  using Output = CalculatorProgressViewModelOutput;

  /// The tallest bar, for a fraction of 1.
  static constexpr ui::Float kMaximumBarHeight = 72.0;

  /// `model.computedReturnsPercentage` is the bar's fraction of the largest return of its row.
  explicit CalculatorProgressViewModel(ComputedReturns model) : model(std::move(model)) {}

  /// Three single-value streams computed at once.
  Output transform(const Input& input) const;

  ComputedReturns model;
};

} // namespace dazizo
