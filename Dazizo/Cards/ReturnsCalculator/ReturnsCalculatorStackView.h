// The row of return bars, side by side and of equal width, reused by position across calculations.
#pragma once

#include "Dazizo/Cards/ReturnsCalculator/CalculatorProgressView.h"
#include "Dazizo/Cards/ReturnsCalculator/ReturnsCalculatorStackViewModel.h"
#include "Dazizo/Stacks/BaseStackView.h"
#include "platform/rx/Disposable.h"

namespace dazizo {

class ReturnsCalculatorStackView : public BaseStackView {
public:
  /// Horizontal, no spacing, equal widths; make it with `ui::View::make<ReturnsCalculatorStackView>()`.
  explicit ReturnsCalculatorStackView(const ui::Rect& frame = {});

  /// Bars are reconfigured by position and appended when the row grows; bars beyond a shorter row are hidden
  /// until a longer row needs them again.
  void configure(const ReturnsCalculatorStackViewModel& viewmodel);

  /// The bars, in order (hidden ones included).
  std::vector<std::shared_ptr<CalculatorProgressView>> bars() const;

private:
  void show(const std::vector<CalculatorProgressViewModel>& rows);

  rx::DisposeBag disposeBag_;
};

} // namespace dazizo
