#include "Dazizo/Cards/ReturnsCalculator/ReturnsCalculatorTaxBenefitsView.h"

#include "Dazizo/Cards/ReturnsCalculator/ReturnsLayout.h"
#include "platform/uirx/Reactive.h"

namespace dazizo {

using returns_layout::label;

ReturnsCalculatorTaxBenefitsView::ReturnsCalculatorTaxBenefitsView(StyledCreation creation,
                                                                   const UIViewStyleable& style)
    : ZMView(creation, style), rootStackView_(ui::View::make<BaseStackView>()),
      investmentPerYearLabel_(label(MFFont::muliRegular, ZMFontSizes::fontSize14, MFColors::coolGrey)),
      investmentPerYearValueLabel_(
          label(MFFont::robotoCondensedRegular, ZMFontSizes::fontSize14, MFColors::dark, ui::TextAlignment::right)),
      taxBenefitsLabel_(label(MFFont::muliRegular, ZMFontSizes::fontSize14, MFColors::coolGrey)),
      taxBenefitsValueLabel_(
          label(MFFont::robotoCondensedRegular, ZMFontSizes::fontSize14, MFColors::dark, ui::TextAlignment::right)),
      disclaimerLabel_(label(MFFont::muliRegular, ZMFontSizes::fontSize10, MFColors::coolGrey)) {
  rootStackView_->setAxis(ui::LayoutAxis::vertical);
  rootStackView_->setSpacing(6);
  investmentPerYearLabel_->setText("Investment per year");
  taxBenefitsLabel_->setText("Tax Benefits");
}

void ReturnsCalculatorTaxBenefitsView::commonInit() {
  ZMView::commonInit();
  returns_layout::pin(*this, rootStackView_, 0, 0, std::nullopt, 0);
  returns_layout::pin(*this, disclaimerLabel_, std::nullopt, 0, 0, 0);
  disclaimerLabel_->topAnchor().constraint(rootStackView_->bottomAnchor(), 15)->setActive(true);
  rootStackView_->addArrangedSubview(returns_layout::halvesRow(investmentPerYearLabel_, investmentPerYearValueLabel_));
  rootStackView_->addArrangedSubview(returns_layout::halvesRow(taxBenefitsLabel_, taxBenefitsValueLabel_));
}

void ReturnsCalculatorTaxBenefitsView::configure(const ReturnsCalculatorTaxBenefitsViewModel& viewmodel) {
  disposeBag_ = rx::DisposeBag();
  const auto output = viewmodel.transform(ReturnsCalculatorTaxBenefitsViewModelInput{});
  auto toText = [](const std::string& t) { return std::optional<std::string>(t); };
  output.taxBenefits.map(toText).drive(rxui::text(taxBenefitsValueLabel_)).disposed(disposeBag_);
  output.investedAmount.map(toText).drive(rxui::text(investmentPerYearValueLabel_)).disposed(disposeBag_);
  output.disclaimer.map(toText).drive(rxui::text(disclaimerLabel_)).disposed(disposeBag_);
  output.taxBenefitsColor.drive(rxui::textColor(taxBenefitsValueLabel_)).disposed(disposeBag_);
}

} // namespace dazizo
