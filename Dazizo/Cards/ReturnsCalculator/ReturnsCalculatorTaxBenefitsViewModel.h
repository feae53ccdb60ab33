// The tax-benefit card of a calculation as display streams: the yearly investment, the saving and its colour, and
// the disclaimer.
#pragma once

#include "platform/rx/Driver.h"
#include "platform/ui/Color.h"

#include <optional>
#include <string>

namespace dazizo {

struct ReturnsCalculatorTaxBenefitsViewModelInput {};

struct ReturnsCalculatorTaxBenefitsViewModelOutput {
  /// The saving as rupee text, or "NIL" when there is none.
  rx::Driver<std::string> taxBenefits;
  rx::Driver<std::string> disclaimer;
  /// The amount times the number of periods, as rupee text.
  rx::Driver<std::string> investedAmount;
  /// Green with a saving, dark without.
  rx::Driver<ui::Color> taxBenefitsColor;
};

class ReturnsCalculatorTaxBenefitsViewModel {
public:
  using Input = ReturnsCalculatorTaxBenefitsViewModelInput;
  using Output = ReturnsCalculatorTaxBenefitsViewModelOutput;

  ReturnsCalculatorTaxBenefitsViewModel(double inputAmount, double timeframeInMonths, std::optional<double> taxBenefits,
                                        std::string disclaimer)
      : inputAmount(inputAmount), timeframeInMonths(timeframeInMonths), taxBenefits(taxBenefits),
        disclaimer(std::move(disclaimer)) {}

  /// Four single-value streams computed at once.
  Output transform(const Input& input) const;

  /// Rupees invested each period.
  double inputAmount;
  /// The number of periods.
  double timeframeInMonths;
  /// Rupees saved; none when there is none to show.
  std::optional<double> taxBenefits;
  std::string disclaimer;
};

} // namespace dazizo
