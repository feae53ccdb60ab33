// The tax-benefit card: the yearly investment and the tax saved in two rows, and a disclaimer under them.
#pragma once

#include "Dazizo/BaseViews/ZMLabel.h"
#include "Dazizo/BaseViews/ZMView.h"
#include "Dazizo/Cards/ReturnsCalculator/ReturnsCalculatorTaxBenefitsViewModel.h"
#include "Dazizo/Stacks/BaseStackView.h"
#include "platform/rx/Disposable.h"

namespace dazizo {

class ReturnsCalculatorTaxBenefitsView : public ZMView {
public:
  ReturnsCalculatorTaxBenefitsView(StyledCreation creation, const UIViewStyleable& style = defaultStyle());

  /// Ends the earlier configuration's bindings and shows this one's figures.
  void configure(const ReturnsCalculatorTaxBenefitsViewModel& viewmodel);

  const std::shared_ptr<ZMLabel>& investmentPerYearValueLabel() const { return investmentPerYearValueLabel_; }
  const std::shared_ptr<ZMLabel>& taxBenefitsValueLabel() const { return taxBenefitsValueLabel_; }
  const std::shared_ptr<ZMLabel>& disclaimerLabel() const { return disclaimerLabel_; }

  void commonInit();

private:
  std::shared_ptr<BaseStackView> rootStackView_;
  std::shared_ptr<ZMLabel> investmentPerYearLabel_;
  std::shared_ptr<ZMLabel> investmentPerYearValueLabel_;
  std::shared_ptr<ZMLabel> taxBenefitsLabel_;
  std::shared_ptr<ZMLabel> taxBenefitsValueLabel_;
  std::shared_ptr<ZMLabel> disclaimerLabel_;
  rx::DisposeBag disposeBag_;
};

} // namespace dazizo
