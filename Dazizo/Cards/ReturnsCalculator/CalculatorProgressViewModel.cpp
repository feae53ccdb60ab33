#include "Dazizo/Cards/ReturnsCalculator/CalculatorProgressViewModel.h"

#include "Dazizo/Formatting/NumberFormatting.h"

namespace dazizo {

CalculatorProgressViewModel::Output CalculatorProgressViewModel::transform(const Input& /*input*/) const {
  const auto amount = number_format::toFormattedCurrencyRepresentation(
      model.computedReturnsValue, currency_visual::DefaultWithIndianNumberingSystem{},
      CurrencyDecimalRepresentationType::default_);
  return Output{
      rx::Driver<std::string>::just(model.returnsTypeTitle),
      rx::Driver<ui::Float>::just(static_cast<ui::Float>(model.computedReturnsPercentage * kMaximumBarHeight)),
      rx::Driver<std::string>::just(amount.amountInString.value_or("")),
  };
}

} // namespace dazizo
