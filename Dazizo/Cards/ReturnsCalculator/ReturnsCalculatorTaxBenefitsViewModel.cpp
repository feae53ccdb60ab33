#include "Dazizo/Cards/ReturnsCalculator/ReturnsCalculatorTaxBenefitsViewModel.h"

#include "Dazizo/Formatting/NumberFormatting.h"

namespace dazizo {

namespace {

std::string rupees(double amount) {
  return number_format::toFormattedCurrencyRepresentation(amount, currency_visual::Default{},
                                                          CurrencyDecimalRepresentationType::default_)
      .amountInString.value_or("");
}

} // namespace

ReturnsCalculatorTaxBenefitsViewModel::Output
ReturnsCalculatorTaxBenefitsViewModel::transform(const Input& /*input*/) const {
  const Colors color = taxBenefits ? Colors::mf(MFColors::kermitGreen) : Colors::mf(MFColors::dark);
  return Output{
      rx::Driver<std::string>::just(taxBenefits ? rupees(*taxBenefits) : "NIL"),
      rx::Driver<std::string>::just(disclaimer),
      rx::Driver<std::string>::just(rupees(inputAmount * timeframeInMonths)),
      rx::Driver<ui::Color>::just(color.uiColor()),
  };
}

} // namespace dazizo
