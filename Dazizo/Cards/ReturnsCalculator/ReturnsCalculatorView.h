// The returns calculator section: an amount field, a hint under it, the row of return bars, the result card and
// the tax-benefit card, driven by a view model the embedding screen supplies.
#pragma once

#include "Dazizo/BaseViews/ZMLabel.h"
#include "Dazizo/BaseViews/ZMView.h"
#include "Dazizo/Cards/ReturnsCalculator/ReturnsCalculatorResultView.h"
#include "Dazizo/Cards/ReturnsCalculator/ReturnsCalculatorStackView.h"
#include "Dazizo/Cards/ReturnsCalculator/ReturnsCalculatorTaxBenefitsView.h"
#include "Dazizo/TextInput/ZMPriceTextField.h"
#include "platform/rx/Disposable.h"

#include <concepts>
#include <cstdint>

namespace dazizo {

struct ReturnsCalculatorViewModelInput {
  /// The whole rupees entered, at the end of each edit (and each time the view model sets the field's text).
  rx::Driver<std::int64_t> amount;
};

struct ReturnsCalculatorViewModelOutput {
  /// Each value becomes the field's text and counts as a finished edit.
  rx::Driver<std::string> defaultInvestmentValue;
  rx::Driver<std::string> defaultInvestmentValuePlaceholder;
  rx::Driver<ReturnsCalculatorResultViewModel> totalComputedReturnsContainer;
  rx::Driver<ReturnsCalculatorStackViewModel> computedReturns;
  rx::Driver<ReturnsCalculatorTaxBenefitsViewModel> taxBenefits;
};

/// One complete calculation, as a screen's view model may hold it.
struct ReturnsCalculatorModel {
  std::int64_t defaultInvestmentValue = 0;
  std::string defaultInvestmentValuePlaceholder;
  ReturnsCalculatorResultViewModel totalComputedReturnsContainer;
  std::vector<ComputedReturns> computedReturns;
};

class ReturnsCalculatorView : public ZMView {
public:
  ReturnsCalculatorView(StyledCreation creation, const UIViewStyleable& style);

  /// Ends the earlier view model's subscriptions, hands the amount stream to this one and follows its answers;
  /// the cards keep what they show until it answers.
  template <class VM>
  requires std::same_as<typename VM::Input, ReturnsCalculatorViewModelInput> &&
      std::same_as<typename VM::Output, ReturnsCalculatorViewModelOutput>
  void configure(const VM& viewmodel) {
    disposeBag_ = rx::DisposeBag();
    bind(viewmodel.transform(ReturnsCalculatorViewModelInput{price_text_field_rx::amountInInt64(priceTextField_)}));
  }

  const std::shared_ptr<ZMPriceTextField>& priceTextField() const { return priceTextField_; }
  const std::shared_ptr<ZMLabel>& amountPlaceholder() const { return amountPlaceholder_; }
  const std::shared_ptr<ReturnsCalculatorStackView>& returnsCoreStackView() const { return returnsCoreStackView_; }
  const std::shared_ptr<ReturnsCalculatorResultView>& resultView() const { return resultView_; }
  const std::shared_ptr<ReturnsCalculatorTaxBenefitsView>& taxBenefitsView() const { return taxBenefitsView_; }

  void commonInit();

private:
  void layoutChain();
  void bind(const ReturnsCalculatorViewModelOutput& output);

  rx::DisposeBag disposeBag_;
  std::shared_ptr<ZMLabel> amountPlaceholder_;
  std::shared_ptr<ZMPriceTextField> priceTextField_;
  std::shared_ptr<ReturnsCalculatorStackView> returnsCoreStackView_;
  std::shared_ptr<ReturnsCalculatorResultView> resultView_;
  std::shared_ptr<ReturnsCalculatorTaxBenefitsView> taxBenefitsView_;
};

} // namespace dazizo
