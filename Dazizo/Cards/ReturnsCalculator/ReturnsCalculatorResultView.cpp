#include "Dazizo/Cards/ReturnsCalculator/ReturnsCalculatorResultView.h"

#include "Dazizo/Cards/ReturnsCalculator/ReturnsLayout.h"
#include "Dazizo/Corners/CornersAndBorders.h"
#include "platform/uirx/Reactive.h"

namespace dazizo {

ReturnsCalculatorResultView::ReturnsCalculatorResultView(StyledCreation creation, const UIViewStyleable& style)
    : ZMView(creation, style), rootStackView_(ui::View::make<BaseStackView>()),
      titleLabel_(returns_layout::label(MFFont::muliRegular, ZMFontSizes::fontSize14, MFColors::dark)),
      subTitleLabel_(returns_layout::label(MFFont::muliRegular, ZMFontSizes::fontSize10, MFColors::battleshipGrey)),
      returnsValueLabel_(returns_layout::label(MFFont::robotoCondensedBold, ZMFontSizes::fontSize18, MFColors::dark,
                                               ui::TextAlignment::right)),
      returnsPercentageLabel_(returns_layout::label(MFFont::robotoCondensedRegular, ZMFontSizes::fontSize10,
                                                    MFColors::dark, ui::TextAlignment::right)) {
  rootStackView_->setAxis(ui::LayoutAxis::vertical);
  rootStackView_->setSpacing(6);
}

void ReturnsCalculatorResultView::commonInit() {
  ZMView::commonInit();
  view_ext::makeBorderedSquircle(*this);
  returns_layout::pin(*this, rootStackView_, 10, 10, 10, 10);
  rootStackView_->addArrangedSubview(returns_layout::halvesRow(titleLabel_, returnsValueLabel_));
  rootStackView_->addArrangedSubview(returns_layout::halvesRow(subTitleLabel_, returnsPercentageLabel_));
}

void ReturnsCalculatorResultView::configure(const ReturnsCalculatorResultViewModel& viewmodel) {
  disposeBag_ = rx::DisposeBag();
  const auto output = viewmodel.transform(ReturnsCalculatorResultViewModelInput{});
  auto toText = [](const std::string& t) { return std::optional<std::string>(t); };
  output.returnsPercentageColor.drive(rxui::textColor(returnsPercentageLabel_)).disposed(disposeBag_);
  output.returnsPercentage.map(toText).drive(rxui::text(returnsPercentageLabel_)).disposed(disposeBag_);
  output.returnsValue.map(toText).drive(rxui::text(returnsValueLabel_)).disposed(disposeBag_);
  output.title.map(toText).drive(rxui::text(titleLabel_)).disposed(disposeBag_);
  output.subtitle.map(toText).drive(rxui::text(subTitleLabel_)).disposed(disposeBag_);
}

} // namespace dazizo
