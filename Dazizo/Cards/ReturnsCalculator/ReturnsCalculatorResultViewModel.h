// The result card of a calculation as display streams: the texts, the total in rupees and the signed, coloured
// percentage.
#pragma once

#include "Dazizo/Cards/ReturnsCalculator/ReturnsCalculatorRecords.h"
#include "platform/rx/Driver.h"
#include "platform/ui/Color.h"

#include <string>

namespace dazizo {

struct ReturnsCalculatorResultViewModelInput {};

struct ReturnsCalculatorResultViewModelOutput {
  rx::Driver<std::string> title;
  rx::Driver<std::string> subtitle;
  /// The total return as rupee text with two fraction digits.
  rx::Driver<std::string> returnsValue;
  /// The total as percent text, "+" in front above 0 and "0.00%" for 0.
  rx::Driver<std::string> returnsPercentage;
  /// Green above 0, red below, dark for 0.
  rx::Driver<ui::Color> returnsPercentageColor;
};

class ReturnsCalculatorResultViewModel {
public:
  using Input = ReturnsCalculatorResultViewModelInput;
  using Output = ReturnsCalculatorResultViewModelOutput;

  explicit ReturnsCalculatorResultViewModel(ReturnsCalculatorResultModel model) : model(std::move(model)) {}

  /// Five single-value streams computed at once.
  Output transform(const Input& input) const;

  ReturnsCalculatorResultModel model;
};

} // namespace dazizo
