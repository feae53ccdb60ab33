// One bar of the returns calculator: the amount on top, a green bar whose height stands for the return, a base
// line and the caption.
#pragma once

#include "Dazizo/BaseViews/ZMLabel.h"
#include "Dazizo/BaseViews/ZMView.h"
#include "Dazizo/Cards/ReturnsCalculator/CalculatorProgressViewModel.h"
#include "Dazizo/ShadowCard/RoundedShadowView.h"
#include "Dazizo/Shapes/LineSeparatorView.h"
#include "platform/rx/Disposable.h"

namespace dazizo {

class CalculatorProgressView : public ZMView {
public:
  CalculatorProgressView(StyledCreation creation, const UIViewStyleable& style = defaultStyle());

  /// Ends the earlier configuration's bindings; the green bar animates from its height to the new one over
  /// 0.4 s (to nothing for a negative or not-a-number height).
  void configure(const CalculatorProgressViewModel& viewmodel);

  const std::shared_ptr<RoundedShadowView>& profitView() const { return profitView_; }
  const std::shared_ptr<ZMView>& lossView() const { return lossView_; }
  const std::shared_ptr<ZMLabel>& amountLabel() const { return amountLabel_; }
  const std::shared_ptr<ZMLabel>& returnTypeLabel() const { return returnTypeLabel_; }

  void commonInit();

private:
  void layoutColumn();
  void updateHeight(ui::Float height);

  std::shared_ptr<ZMView> lossView_;
  ui::ConstraintPtr lossHeightConstraint_;
  std::shared_ptr<RoundedShadowView> profitView_;
  ui::ConstraintPtr profitHeightConstraint_;
  std::shared_ptr<ZMLabel> amountLabel_;
  std::shared_ptr<ZMLabel> returnTypeLabel_;
  std::shared_ptr<LineSeparatorView> lineSeperator_;
  rx::DisposeBag disposeBag_;
};

} // namespace dazizo
