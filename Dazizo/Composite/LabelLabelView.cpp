#include "Dazizo/Composite/LabelLabelView.h"

#include "platform/uirx/Reactive.h"

namespace dazizo {

LabelLabelVM::Output LabelLabelVM::transform(const Input&) const {
  return Output{rx::Driver<std::string>::just(model_->labelTop()),
                rx::Driver<ui::AttributedString>::just(model_->labelBottom())};
}

LabelLabelView::LabelLabelView(StyledCreation creation, const LabelStyleable& labelTopStyle,
                               const LabelStyleable& labelBottomStyle)
    : ZMView(creation), labelTop_(makeStyled<ZMLabel>(labelTopStyle)),
      labelBottom_(makeStyled<ZMLabel>(labelBottomStyle)) {}

void LabelLabelView::commonInit() {
  ZMView::commonInit();
  addSubview(labelTop_);
  addSubview(labelBottom_);
  labelTop_->setTranslatesAutoresizingMaskIntoConstraints(false);
  labelBottom_->setTranslatesAutoresizingMaskIntoConstraints(false);
  ui::LayoutConstraint::activate({
      labelTop_->topAnchor().constraint(topAnchor()),
      labelTop_->leadingAnchor().constraint(leadingAnchor()),
      labelTop_->trailingAnchor().constraint(trailingAnchor()),
      labelBottom_->leadingAnchor().constraint(leadingAnchor()),
      labelBottom_->trailingAnchor().constraint(trailingAnchor()),
      labelBottom_->bottomAnchor().constraint(bottomAnchor()),
      labelBottom_->topAnchor().constraint(labelTop_->bottomAnchor(), 5),
  });
}

void LabelLabelView::bind(const LabelLabelOutputModel& output) {
  output.labelTop.map([](const std::string& text) { return std::optional<std::string>(text); })
      .drive(rxui::text(labelTop_))
      .disposed(disposeBag_);
  output.labelBottom.map([](const ui::AttributedString& text) { return std::optional<ui::AttributedString>(text); })
      .drive(rxui::attributedText(labelBottom_))
      .disposed(disposeBag_);
}

void LabelLabelView::setTopLabelCompressionResistance(ui::LayoutPriority priority, ui::LayoutAxis axis) {
  labelTop_->setContentCompressionResistancePriority(priority, axis);
}

void LabelLabelView::setBottomLabelCompressionResistance(ui::LayoutPriority priority, ui::LayoutAxis axis) {
  labelBottom_->setContentCompressionResistancePriority(priority, axis);
}

} // namespace dazizo
