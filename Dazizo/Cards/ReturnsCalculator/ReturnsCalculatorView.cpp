#include "Dazizo/Cards/ReturnsCalculator/ReturnsCalculatorView.h"

#include "Dazizo/Cards/ReturnsCalculator/ReturnsLayout.h"
#include "platform/uirx/Reactive.h"

namespace dazizo {

ReturnsCalculatorView::ReturnsCalculatorView(StyledCreation creation, const UIViewStyleable& style)
    : ZMView(creation, style),
      amountPlaceholder_(returns_layout::label(MFFont::muliRegular, ZMFontSizes::fontSize14, MFColors::battleshipGrey,
                                               ui::TextAlignment::center)),
      priceTextField_(makeStyled<ZMPriceTextField>(false)),
      returnsCoreStackView_(ui::View::make<ReturnsCalculatorStackView>()),
      resultView_(makeStyled<ReturnsCalculatorResultView>(UIViewStyle(Colors::mf(MFColors::white)))),
      taxBenefitsView_(makeStyled<ReturnsCalculatorTaxBenefitsView>()) {}

void ReturnsCalculatorView::commonInit() {
  ZMView::commonInit();
  layoutChain();
}

void ReturnsCalculatorView::layoutChain() {
  for (const std::shared_ptr<ui::View>& v : std::initializer_list<std::shared_ptr<ui::View>>{
           priceTextField_, amountPlaceholder_, returnsCoreStackView_, resultView_, taxBenefitsView_}) {
    v->setTranslatesAutoresizingMaskIntoConstraints(false);
    addSubview(v);
  }
  ui::LayoutConstraint::activate({
      priceTextField_->widthAnchor().constraintEqualToConstant(180),
      priceTextField_->centerXAnchor().constraint(centerXAnchor()),
      priceTextField_->topAnchor().constraint(topAnchor()),
      amountPlaceholder_->centerXAnchor().constraint(centerXAnchor()),
      amountPlaceholder_->leadingAnchor().constraint(leadingAnchor(), 20),
      amountPlaceholder_->trailingAnchor().constraint(trailingAnchor(), -20),
      amountPlaceholder_->topAnchor().constraint(priceTextField_->bottomAnchor(), 20),
      returnsCoreStackView_->leadingAnchor().constraint(leadingAnchor()),
      returnsCoreStackView_->trailingAnchor().constraint(trailingAnchor()),
      returnsCoreStackView_->topAnchor().constraint(amountPlaceholder_->bottomAnchor(), 20),
      resultView_->leadingAnchor().constraint(leadingAnchor()),
      resultView_->trailingAnchor().constraint(trailingAnchor()),
      resultView_->topAnchor().constraint(returnsCoreStackView_->bottomAnchor(), 20),
      taxBenefitsView_->leadingAnchor().constraint(leadingAnchor()),
      taxBenefitsView_->trailingAnchor().constraint(trailingAnchor()),
      taxBenefitsView_->bottomAnchor().constraint(bottomAnchor()),
      taxBenefitsView_->topAnchor().constraint(resultView_->bottomAnchor(), 20),
  });
}

void ReturnsCalculatorView::bind(const ReturnsCalculatorViewModelOutput& output) {
  std::weak_ptr<ReturnsCalculatorView> weak = std::static_pointer_cast<ReturnsCalculatorView>(shared_from_this());
  output.defaultInvestmentValue
      .drive([weak](const std::string& text) {
        if (auto self = weak.lock()) {
          self->priceTextField_->setText(text);
          self->priceTextField_->sendActions(ui::ControlEvents::editingDidEnd);
        }
      })
      .disposed(disposeBag_);
  output.defaultInvestmentValuePlaceholder.map([](const std::string& t) { return std::optional<std::string>(t); })
      .drive(rxui::text(amountPlaceholder_))
      .disposed(disposeBag_);
  output.computedReturns
      .drive([weak](const ReturnsCalculatorStackViewModel& model) {
        if (auto self = weak.lock()) {
          self->returnsCoreStackView_->configure(model);
        }
      })
      .disposed(disposeBag_);
  output.totalComputedReturnsContainer
      .drive([weak](const ReturnsCalculatorResultViewModel& model) {
        if (auto self = weak.lock()) {
          self->resultView_->configure(model);
        }
      })
      .disposed(disposeBag_);
  output.taxBenefits
      .drive([weak](const ReturnsCalculatorTaxBenefitsViewModel& model) {
        if (auto self = weak.lock()) {
          self->taxBenefitsView_->configure(model);
        }
      })
      .disposed(disposeBag_);
}

} // namespace dazizo
