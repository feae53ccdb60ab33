// A styled label with a 24-point icon button right after its text; the text and the image come from a view
// model, and taps leave through `onButtonTapped`.
#pragma once

#include "Dazizo/Reactive/ViewModelTransformable.h"
#include "Dazizo/BaseViews/ZMLabel.h"
#include "Dazizo/BaseViews/ZMView.h"
#include "Dazizo/Buttons/ZMButton.h"
#include "platform/rx/Driver.h"
#include "platform/ui/Image.h"

#include <memory>
#include <string>

namespace dazizo {

/// What a label-and-button view shows.
class LabelAndButtonViewPresentable {
public:
  virtual ~LabelAndButtonViewPresentable() = default;
  virtual std::string labelText() const = 0;
  virtual ui::Image buttonImage() const = 0;
};

struct LabelAndButtonViewModelModel final : LabelAndButtonViewPresentable {
  LabelAndButtonViewModelModel(std::string labelText, ui::Image buttonImage)
      : labelText_(std::move(labelText)), buttonImage_(std::move(buttonImage)) {}
  std::string labelText() const override { return labelText_; }
  ui::Image buttonImage() const override { return buttonImage_; }
  std::string labelText_;
  ui::Image buttonImage_;
};

struct LabelAndButtonViewModelInput {
  /// One element per tap of the icon button.
  rx::Driver<rx::Unit> buttonTapped;
};

struct LabelAndButtonViewModelOutput {
  rx::Driver<std::string> labelText;
  rx::Driver<ui::Image> buttonImage;
};

/// A view model with the label-and-button records.
/// Emits the presentable's text and image once each; taps are not read.
class LabelAndButtonViewModel {
public:
  using Input = LabelAndButtonViewModelInput;
  using Output = LabelAndButtonViewModelOutput;
  explicit LabelAndButtonViewModel(std::shared_ptr<const LabelAndButtonViewPresentable> presentable)
      : labelAndButtonViewPresentable_(std::move(presentable)) {}
  Output transform(const Input& input) const;

private:
  std::shared_ptr<const LabelAndButtonViewPresentable> labelAndButtonViewPresentable_;
};

class LabelAndButton : public ZMView {
public:
  /// Make it with `makeStyled<LabelAndButton>(labelStyle, buttonStyle)`.
  LabelAndButton(StyledCreation creation, const LabelStyleable& labelStyle, const ButtonStyleable& buttonStyle);
  void commonInit();

  /// Ends the earlier bindings, then shows the model's text and, as the button's image, its image.
  template <class VM>
  requires UIKitViewModelTransforming<VM, LabelAndButtonViewModelInput, LabelAndButtonViewModelOutput>
  void configure(const VM& viewModel) {
    disposeBag_ = rx::DisposeBag();
    bind(viewModel.transform(LabelAndButtonViewModelInput{onButtonTapped()}));
  }

  /// One element per tap of the icon button, configured or not.
  rx::Driver<rx::Unit> onButtonTapped() const;

  const std::shared_ptr<ZMLabel>& label() const { return label_; }
  const std::shared_ptr<ZMButton>& button() const { return button_; }

private:
  void bind(const LabelAndButtonViewModelOutput& output);

  rx::DisposeBag disposeBag_;
  std::shared_ptr<ZMLabel> label_;
  std::shared_ptr<ZMButton> button_;
};

} // namespace dazizo
