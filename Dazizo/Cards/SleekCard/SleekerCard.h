// The compact, dismissible message card of the home screen: a small remote image, a message of up to three lines
// with an inline " Read More", an optional text call to action and a close button in the top-right corner.
#pragma once

#include "Dazizo/BaseViews/ZMView.h"
#include "Dazizo/Buttons/ZMButton.h"
#include "Dazizo/Cards/SleekCard/SleekCardViewModel.h"
#include "Dazizo/Images/ZMImageView.h"
#include "Dazizo/Labels/ReadMoreLabel.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Subjects.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/StackView.h"

#include <concepts>
#include <functional>

namespace dazizo {

class SleekerCardViewDelegate {
public:
  virtual ~SleekerCardViewDelegate() = default;
  /// The user closed the card; the argument is its message.
  virtual void dismissTapped(const std::string& message) = 0;
  /// The user tapped the call to action; the argument is the encoded deep link.
  virtual void actionButtonTapped(const std::string& deeplink) = 0;
};

class SleekerCard : public ZMView, public ReadMoreLabelDelegate {
public:
  using Transform = std::function<SleekCardViewModelOutput(const SleekCardViewModelInput&)>;

  /// The card callers use: white, bound to the view model once for its whole life.
  template <class VM>
  requires std::same_as<typename VM::Input, SleekCardViewModelInput> &&
      std::same_as<typename VM::Output, SleekCardViewModelOutput>
      SleekerCard(StyledCreation creation, VM viewModel, const std::shared_ptr<SleekerCardViewDelegate>& delegate)
      : SleekerCard(creation, UIViewStyle(Colors::mf(MFColors::white)),
                    [viewModel = std::move(viewModel)](const SleekCardViewModelInput& input) {
                      return viewModel.transform(input);
                    }) {
    sleekCardDelegate_ = delegate;
  }
  /// The empty layout with the given style; no view model, so it reacts to nothing.
  SleekerCard(StyledCreation creation, const UIViewStyleable& style) : SleekerCard(creation, style, Transform{}) {}

  /// The platform's layout, then one layout event for the view model (which answers with the message).
  void layoutSubviews() override;
  /// The message label shows every line from now on.
  void trailingTextTapped() override;

  const std::shared_ptr<ZMImageView>& imageView() const { return imageView_; }
  const std::shared_ptr<ReadMoreLabel>& messageReadMoreLabel() const { return messageReadMoreLabel_; }
  const std::shared_ptr<ZMButton>& actionButton() const { return actionButton_; }
  const std::shared_ptr<ZMButton>& dismissButton() const { return dismissButton_; }
  const std::shared_ptr<ui::TapGestureRecognizer>& outerTapGesture() const { return outerTapGesture_; }

  void commonInit();

private:
  SleekerCard(StyledCreation creation, const UIViewStyleable& style, Transform transform);
  void buildViewTree();
  void bind();
  SleekCardViewModelInput makeInput();

  std::weak_ptr<SleekerCardViewDelegate> sleekCardDelegate_;
  std::shared_ptr<ui::TapGestureRecognizer> outerTapGesture_;
  rx::PublishSubject<rx::Unit> layoutSubviewsCalled_;
  rx::DisposeBag disposeBag_;
  Font readMoreFont_ = Font::mf(MFFont::muliBold, ZMFontSizes::fontSize12);
  Colors readMoreColor_ = Colors::mf(MFColors::brightSkyBlue);
  Transform transform_;
  std::shared_ptr<ui::StackView> outerStack_;
  std::shared_ptr<ZMView> imageContainer_;
  std::shared_ptr<ZMImageView> imageView_;
  std::shared_ptr<ReadMoreLabel> messageReadMoreLabel_;
  std::shared_ptr<ZMButton> actionButton_;
  std::shared_ptr<ZMButton> dismissButton_;
  std::shared_ptr<ui::StackView> messageAndActionStack_;
};

} // namespace dazizo
