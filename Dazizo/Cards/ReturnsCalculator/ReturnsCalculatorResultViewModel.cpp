#include "Dazizo/Cards/ReturnsCalculator/ReturnsCalculatorResultViewModel.h"

#include "Dazizo/Formatting/NumberFormatting.h"

namespace dazizo {

namespace {

Colors colorOfSign(double percentage) {
  if (percentage > 0) {
    return Colors::mf(MFColors::kermitGreen);
  }
  if (percentage < 0) {
    return Colors::mf(MFColors::fadedRed);
  }
  return Colors::mf(MFColors::dark);
}

} // namespace

ReturnsCalculatorResultViewModel::Output ReturnsCalculatorResultViewModel::transform(const Input& /*input*/) const {
  const auto amount = number_format::toFormattedCurrencyRepresentation(model.returnsValue, currency_visual::Default{},
                                                                       CurrencyDecimalRepresentationType::default_);
  return Output{
      rx::Driver<std::string>::just(model.title),
      rx::Driver<std::string>::just(model.subtitle),
      rx::Driver<std::string>::just(amount.amountInString.value_or("")),
      rx::Driver<std::string>::just(number_format::toPercentChangeRepresentation(
          model.returnsPercentage, PercentageRepresentationType::twoDigitFraction)),
      rx::Driver<ui::Color>::just(colorOfSign(model.returnsPercentage).uiColor()),
  };
}

} // namespace dazizo
