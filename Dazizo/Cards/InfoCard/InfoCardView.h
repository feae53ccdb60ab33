// A server-driven info card on screen: a rounded beige card with the illustration, the message with "Read More"
// past three lines, a link-style call to action and a close button. It only reports what the user did.
#pragma once

#include "Dazizo/BaseViews/ZMView.h"
#include "Dazizo/Buttons/ZMButton.h"
#include "Dazizo/Cards/InfoCard/InfoCardViewModel.h"
#include "Dazizo/Images/ZMImageView.h"
#include "Dazizo/Labels/ReadMoreLabel.h"
#include "Dazizo/ShadowCard/RoundedShadowView.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Subjects.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/StackView.h"

#include <concepts>

namespace dazizo {

class InfoCardViewDelegate {
public:
  virtual ~InfoCardViewDelegate() = default;
  virtual void dismissTapped(const std::string& message) = 0;
  /// The encoded deep link of the call to action.
  virtual void actionButtonTapped(const std::string& deeplink) = 0;
  /// The message grew to its full length; the screen may measure the card again.
  virtual void readMoreTapped() {}
};

class InfoCardView : public ZMView, public ReadMoreLabelDelegate {
public:
  /// The background style fills the margin `insets` leaves around the rounded card.
  InfoCardView(StyledCreation creation, const UIViewStyleable& backgroundStyle, const ui::EdgeInsets& insets);
  InfoCardView(StyledCreation creation, const UIViewStyleable& style) : InfoCardView(creation, style, {}) {}

  /// Binds the card to the view model; a later call replaces every earlier binding.
  template <class VM>
  requires std::same_as<typename VM::Input, InfoCardViewModelInput> &&
      std::same_as<typename VM::Output, InfoCardViewModelOutput>
  void configure(const VM& viewModel) {
    disposeBag_ = rx::DisposeBag();
    bind(viewModel.transform(makeInput()));
  }
  /// Ends the bindings of the last configuration; the views keep what they show.
  void prepareForReuse();

  /// The platform's layout, then the message cut to its lines with " Read More" when it needs more.
  void layoutSubviews() override;
  /// The message shows every line from now on and is sent again; the delegate may re-measure.
  void trailingTextTapped() override;

  std::shared_ptr<RoundedShadowView> containerView;
  std::weak_ptr<InfoCardViewDelegate> infoCardViewDelegate;

  const std::shared_ptr<ReadMoreLabel>& infoLabel() const { return infoLabel_; }
  const std::shared_ptr<ZMImageView>& imageView() const { return imageView_; }
  const std::shared_ptr<ZMButton>& knowMoreActionButton() const { return knowMoreActionButton_; }
  const std::shared_ptr<ZMButton>& closeButton() const { return closeButton_; }
  const std::shared_ptr<RoundedShadowView>& customView() const { return customView_; }

  void commonInit();

private:
  InfoCardViewModelInput makeInput();
  void bind(const InfoCardViewModelOutput& output);
  void buildViewTree();
  void layoutViewTree(const std::shared_ptr<ui::View>& spacer);

  ui::EdgeInsets edgeInsets_;
  std::shared_ptr<ui::TapGestureRecognizer> outerTapGesture_;
  rx::DisposeBag disposeBag_;
  rx::PublishSubject<rx::Unit> messageExpandTapped_;
  std::shared_ptr<RoundedShadowView> customView_;
  std::shared_ptr<ReadMoreLabel> infoLabel_;
  std::shared_ptr<ZMView> imageContainer_;
  std::shared_ptr<ZMView> dismissButtonContainer_;
  std::shared_ptr<ZMImageView> imageView_;
  std::shared_ptr<ZMButton> knowMoreActionButton_;
  std::shared_ptr<ZMButton> closeButton_;
  std::shared_ptr<ui::StackView> messageAndActionStack_;
  Font readMoreFont_ = Font::mf(MFFont::muliBold, ZMFontSizes::fontSize12);
  Colors readMoreColor_ = Colors::eq(EQColors::mainIndigo);
  std::shared_ptr<ui::StackView> outerStack_;
};

} // namespace dazizo
