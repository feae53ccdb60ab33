// The bordered result card: a title with the total in rupees, a subtitle with the signed percentage.
#pragma once

#include "Dazizo/BaseViews/ZMLabel.h"
#include "Dazizo/BaseViews/ZMView.h"
#include "Dazizo/Cards/ReturnsCalculator/ReturnsCalculatorResultViewModel.h"
#include "Dazizo/Stacks/BaseStackView.h"
#include "platform/rx/Disposable.h"

namespace dazizo {

class ReturnsCalculatorResultView : public ZMView {
public:
  ReturnsCalculatorResultView(StyledCreation creation, const UIViewStyleable& style);

  /// Ends the earlier configuration's bindings and shows this one's texts.
  void configure(const ReturnsCalculatorResultViewModel& viewmodel);

  const std::shared_ptr<ZMLabel>& titleLabel() const { return titleLabel_; }
  const std::shared_ptr<ZMLabel>& subTitleLabel() const { return subTitleLabel_; }
  const std::shared_ptr<ZMLabel>& returnsValueLabel() const { return returnsValueLabel_; }
  const std::shared_ptr<ZMLabel>& returnsPercentageLabel() const { return returnsPercentageLabel_; }

  void commonInit();

private:
  std::shared_ptr<BaseStackView> rootStackView_;
  std::shared_ptr<ZMLabel> titleLabel_;
  std::shared_ptr<ZMLabel> subTitleLabel_;
  std::shared_ptr<ZMLabel> returnsValueLabel_;
  std::shared_ptr<ZMLabel> returnsPercentageLabel_;
  rx::DisposeBag disposeBag_;
};

} // namespace dazizo
