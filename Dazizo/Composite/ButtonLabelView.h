// A 22-point icon button centred above a centred caption on a clear background, configured through the
// label-and-button records; and the keyed record that pairs such content with an identity.
#pragma once

#include "Dazizo/Composite/LabelAndButton.h"

#include <any>
#include <memory>

namespace dazizo {

class ButtonLabelView : public ZMView {
public:
  /// Make it with `makeStyled<ButtonLabelView>(labelStyle)`.
  ButtonLabelView(StyledCreation creation, const LabelStyleable& labelStyle);
  void commonInit();

  /// Ends the earlier bindings; hands the button's taps to the model, shows its text as the caption and its image
  /// as the button's background image.
  template <class VM>
  requires UIKitViewModelTransforming<VM, LabelAndButtonViewModelInput, LabelAndButtonViewModelOutput>
  void configure(const VM& viewModel) {
    disposeBag_ = rx::DisposeBag();
    bind(viewModel.transform(LabelAndButtonViewModelInput{buttonTaps()}));
  }

  const std::shared_ptr<ZMButton>& button() const { return button_; }
  const std::shared_ptr<ZMLabel>& label() const { return label_; }

private:
  rx::Driver<rx::Unit> buttonTaps() const;
  void bind(const LabelAndButtonViewModelOutput& output);

  rx::DisposeBag disposeBag_;
  std::shared_ptr<ZMButton> button_;
  std::shared_ptr<ZMLabel> label_;
};

/// One tile's content and its identity among its siblings.
class ButtonLabelViewModel {
public:
  template <class Key>
  ButtonLabelViewModel(std::shared_ptr<const LabelAndButtonViewPresentable> buttonData, Key key)
      : buttonData_(std::move(buttonData)), key_(std::move(key)) {}
  const std::shared_ptr<const LabelAndButtonViewPresentable>& buttonData() const { return buttonData_; }
  const std::any& key() const { return key_; }

private:
  std::shared_ptr<const LabelAndButtonViewPresentable> buttonData_;
  std::any key_;
};

} // namespace dazizo
