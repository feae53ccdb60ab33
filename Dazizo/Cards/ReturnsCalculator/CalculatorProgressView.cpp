#include "Dazizo/Cards/ReturnsCalculator/CalculatorProgressView.h"

#include "platform/uirx/Reactive.h"

namespace dazizo {

namespace {

std::shared_ptr<ZMLabel> makeLabel(MFFont face, MFColors color) {
  auto label = makeStyled<ZMLabel>(
      LabelStyle(Font::mf(face, ZMFontSizes::fontSize10), Colors::mf(color), Colors::mf(MFColors::white)));
  label->setTextAlignment(ui::TextAlignment::center);
  return label;
}

void addConstrained(ui::View& parent, const std::shared_ptr<ui::View>& child) {
  child->setTranslatesAutoresizingMaskIntoConstraints(false);
  parent.addSubview(child);
}

} // namespace

CalculatorProgressView::CalculatorProgressView(StyledCreation creation, const UIViewStyleable& style)
    : ZMView(creation, style), lossView_(makeStyled<ZMView>(UIViewStyle(Colors::mf(MFColors::silver)))),
      profitView_(makeStyled<RoundedShadowView>(UIViewStyle(Colors::mf(MFColors::kermitGreen)))),
      amountLabel_(makeLabel(MFFont::robotoCondensedRegular, MFColors::battleshipGrey)),
      returnTypeLabel_(makeLabel(MFFont::muliRegular, MFColors::coolGrey)),
      lineSeperator_(makeStyled<LineSeparatorView>()) {
  returnTypeLabel_->setContentHuggingPriority(ui::layout_priority::required, ui::LayoutAxis::vertical);
}

void CalculatorProgressView::commonInit() {
  ZMView::commonInit();
  profitView_->updateView(CellPosition::topCell);
  layoutColumn();
}

void CalculatorProgressView::layoutColumn() {
  for (const std::shared_ptr<ui::View>& v : std::initializer_list<std::shared_ptr<ui::View>>{
           amountLabel_, profitView_, lossView_, lineSeperator_, returnTypeLabel_}) {
    addConstrained(*this, v);
  }
  profitHeightConstraint_ = profitView_->heightAnchor().constraintEqualToConstant(0);
  lossHeightConstraint_ = lossView_->heightAnchor().constraintEqualToConstant(0);
  ui::LayoutConstraint::activate({
      amountLabel_->topAnchor().constraint(topAnchor()),
      amountLabel_->leadingAnchor().constraint(leadingAnchor()),
      amountLabel_->trailingAnchor().constraint(trailingAnchor()),
      profitView_->widthAnchor().constraintEqualToConstant(30),
      profitHeightConstraint_,
      profitView_->topAnchor().constraint(amountLabel_->bottomAnchor(), 6),
      profitView_->centerXAnchor().constraint(centerXAnchor()),
      lossView_->widthAnchor().constraintEqualToConstant(30),
      lossHeightConstraint_,
      lossView_->topAnchor().constraint(profitView_->bottomAnchor()),
      lossView_->centerXAnchor().constraint(centerXAnchor()),
      lineSeperator_->widthAnchor().constraint(widthAnchor()),
      // Without it the line's place across the column is left to chance; it spans the column under the bar.
      lineSeperator_->leadingAnchor().constraint(leadingAnchor()),
      lineSeperator_->topAnchor().constraint(lossView_->bottomAnchor()),
      returnTypeLabel_->leadingAnchor().constraint(leadingAnchor()),
      returnTypeLabel_->trailingAnchor().constraint(trailingAnchor()),
      returnTypeLabel_->bottomAnchor().constraint(bottomAnchor()),
      returnTypeLabel_->topAnchor().constraint(lineSeperator_->bottomAnchor(), 6),
  });
}

void CalculatorProgressView::configure(const CalculatorProgressViewModel& viewmodel) {
  disposeBag_ = rx::DisposeBag();
  const auto output = viewmodel.transform(CalculatorProgressViewModelInput{});
  std::weak_ptr<CalculatorProgressView> weak = std::static_pointer_cast<CalculatorProgressView>(shared_from_this());
  output.computedReturnsPercentage
      .drive([weak](const ui::Float& height) {
        if (auto self = weak.lock()) {
          self->updateHeight(height);
        }
      })
      .disposed(disposeBag_);
  auto toText = [](const std::string& t) { return std::optional<std::string>(t); };
  output.computedReturnsValue.map(toText).drive(rxui::text(amountLabel_)).disposed(disposeBag_);
  output.returnsTypeTitle.map(toText).drive(rxui::text(returnTypeLabel_)).disposed(disposeBag_);
}

void CalculatorProgressView::updateHeight(ui::Float height) {
  // A loss (or a height that cannot be computed) has no green bar: it draws empty rather than keeping an old
  // bar that no longer belongs to this row.
  profitHeightConstraint_->setConstant(height >= 0 ? height : 0);
  lossHeightConstraint_->setConstant(0);
  std::weak_ptr<ui::View> weak = std::static_pointer_cast<ui::View>(shared_from_this());
  ui::View::animate(0.4, [weak] {
    if (auto self = weak.lock()) {
      self->layoutIfNeeded();
    }
  });
}

} // namespace dazizo
