#include "Dazizo/Cards/ReturnsCalculator/ReturnsCalculatorStackView.h"

namespace dazizo {

ReturnsCalculatorStackView::ReturnsCalculatorStackView(const ui::Rect& frame) : BaseStackView(frame) {
  setAxis(ui::LayoutAxis::horizontal);
  setSpacing(0);
  setDistribution(Distribution::fillEqually);
}

std::vector<std::shared_ptr<CalculatorProgressView>> ReturnsCalculatorStackView::bars() const {
  std::vector<std::shared_ptr<CalculatorProgressView>> result;
  for (const auto& view : arrangedSubviews()) {
    if (auto bar = std::dynamic_pointer_cast<CalculatorProgressView>(view)) {
      result.push_back(bar);
    }
  }
  return result;
}

void ReturnsCalculatorStackView::configure(const ReturnsCalculatorStackViewModel& viewmodel) {
  disposeBag_ = rx::DisposeBag();
  const auto output = viewmodel.transform(ReturnsCalculatorStackViewModelInput{});
  std::weak_ptr<ReturnsCalculatorStackView> weak =
      std::static_pointer_cast<ReturnsCalculatorStackView>(shared_from_this());
  output.datasource
      .drive([weak](const std::vector<CalculatorProgressViewModel>& rows) {
        if (auto self = weak.lock()) {
          self->show(rows);
        }
      })
      .disposed(disposeBag_);
}

void ReturnsCalculatorStackView::show(const std::vector<CalculatorProgressViewModel>& rows) {
  const auto& current = subviews();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    std::shared_ptr<CalculatorProgressView> bar;
    if (i < current.size()) {
      bar = std::dynamic_pointer_cast<CalculatorProgressView>(current[i]);
    }
    if (!bar) {
      bar = makeStyled<CalculatorProgressView>();
      addArrangedSubview(bar);
    }
    bar->setHidden(false);
    bar->configure(rows[i]);
  }
  // A shorter row (an empty one too) hides the bars it no longer fills, so none shows stale figures.
  for (std::size_t i = rows.size(); i < subviews().size(); ++i) {
    subviews()[i]->setHidden(true);
  }
}

} // namespace dazizo
