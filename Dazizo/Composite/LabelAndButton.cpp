#include "Dazizo/Composite/LabelAndButton.h"

#include "platform/uirx/Reactive.h"

namespace dazizo {

LabelAndButtonViewModel::Output LabelAndButtonViewModel::transform(const Input&) const {
  return Output{rx::Driver<std::string>::just(labelAndButtonViewPresentable_->labelText()),
                rx::Driver<ui::Image>::just(labelAndButtonViewPresentable_->buttonImage())};
}

LabelAndButton::LabelAndButton(StyledCreation creation, const LabelStyleable& labelStyle,
                               const ButtonStyleable& buttonStyle)
    : ZMView(creation), label_(makeStyled<ZMLabel>(labelStyle)), button_(makeStyled<ZMButton>(buttonStyle)) {}

void LabelAndButton::commonInit() {
  ZMView::commonInit();
  addSubview(label_);
  addSubview(button_);
  label_->setTranslatesAutoresizingMaskIntoConstraints(false);
  button_->setTranslatesAutoresizingMaskIntoConstraints(false);
  ui::LayoutConstraint::activate({
      label_->topAnchor().constraint(topAnchor()),
      label_->leadingAnchor().constraint(leadingAnchor()),
      label_->bottomAnchor().constraint(bottomAnchor()),
      button_->leadingAnchor().constraint(label_->trailingAnchor()),
      button_->centerYAnchor().constraint(label_->centerYAnchor()),
      button_->widthAnchor().constraintEqualToConstant(24),
      button_->heightAnchor().constraintEqualToConstant(24),
  });
}

rx::Driver<rx::Unit> LabelAndButton::onButtonTapped() const {
  return rxui::tap(button_).asDriverOrEmpty();
}

void LabelAndButton::bind(const LabelAndButtonViewModelOutput& output) {
  output.labelText.map([](const std::string& text) { return std::optional<std::string>(text); })
      .drive(rxui::text(label_))
      .disposed(disposeBag_);
  std::weak_ptr<ZMButton> weakButton = button_;
  output.buttonImage
      .drive([weakButton](const ui::Image& image) {
        if (auto button = weakButton.lock()) {
          button->setImage(image, ui::ControlState::normal);
        }
      })
      .disposed(disposeBag_);
}

} // namespace dazizo
