#include "Dazizo/Composite/ButtonLabelView.h"

#include "platform/uirx/Reactive.h"

namespace dazizo {

ButtonLabelView::ButtonLabelView(StyledCreation creation, const LabelStyleable& labelStyle)
    : ZMView(creation), button_(makeStyled<ZMButton>()), label_(makeStyled<ZMLabel>(labelStyle)) {}

void ButtonLabelView::commonInit() {
  ZMView::commonInit();
  label_->setTextAlignment(ui::TextAlignment::center);
  addSubview(button_);
  addSubview(label_);
  setBackgroundColor(ui::Color::clear());
  button_->setTranslatesAutoresizingMaskIntoConstraints(false);
  label_->setTranslatesAutoresizingMaskIntoConstraints(false);
  ui::LayoutConstraint::activate({
      button_->topAnchor().constraint(topAnchor(), 10),
      button_->bottomAnchor().constraint(label_->topAnchor(), -3),
      button_->centerXAnchor().constraint(label_->centerXAnchor()),
      label_->leadingAnchor().constraint(leadingAnchor()),
      label_->trailingAnchor().constraint(trailingAnchor()),
      label_->bottomAnchor().constraint(bottomAnchor(), -10),
      button_->widthAnchor().constraintEqualToConstant(22),
      button_->heightAnchor().constraintEqualToConstant(22),
  });
}

rx::Driver<rx::Unit> ButtonLabelView::buttonTaps() const {
  return rxui::tap(button_).asDriverOrEmpty();
}

void ButtonLabelView::bind(const LabelAndButtonViewModelOutput& output) {
  output.labelText.map([](const std::string& text) { return std::optional<std::string>(text); })
      .drive(rxui::text(label_))
      .disposed(disposeBag_);
  std::weak_ptr<ZMButton> weakButton = button_;
  output.buttonImage
      .drive([weakButton](const ui::Image& image) {
        if (auto button = weakButton.lock()) {
          button->setBackgroundImage(image, ui::ControlState::normal);
        }
      })
      .disposed(disposeBag_);
}

} // namespace dazizo
