#include "Dazizo/Cards/SleekCard/SleekerCard.h"

#include "Dazizo/Assets/ZMUIKit.h"
#include "Dazizo/Cards/InfoCard/CardStreams.h"
#include "platform/uirx/Reactive.h"

namespace dazizo {

namespace {

std::shared_ptr<ZMButton> makeTextButton(MFColors titleColor) {
  return makeStyled<ZMButton>(ButtonStyle(Font::mf(MFFont::muliBold, ZMFontSizes::fontSize12),
                                          Colors::mf(MFColors::clear), Colors::mf(titleColor),
                                          Colors::mf(MFColors::paleGrey)),
                              ResizableMetric::height);
}

void addConstrained(ui::View& parent, const std::shared_ptr<ui::View>& child) {
  child->setTranslatesAutoresizingMaskIntoConstraints(false);
  parent.addSubview(child);
}

} // namespace

SleekerCard::SleekerCard(StyledCreation creation, const UIViewStyleable& style, Transform transform)
    : ZMView(creation, style), outerTapGesture_(std::make_shared<ui::TapGestureRecognizer>()),
      transform_(std::move(transform)), outerStack_(ui::View::make<ui::StackView>()),
      imageContainer_(makeStyled<ZMView>(UIViewStyle(Colors::mf(MFColors::clear)))), imageView_(ZMImageView::make()),
      actionButton_(makeTextButton(MFColors::brightSkyBlue)), dismissButton_(makeTextButton(MFColors::darkSlateBlue)),
      messageAndActionStack_(ui::View::make<ui::StackView>()) {
  outerStack_->setAxis(ui::LayoutAxis::horizontal);
  outerStack_->setAlignment(ui::StackView::Alignment::leading);
  outerStack_->setDistribution(ui::StackView::Distribution::fill);
  outerStack_->setSpacing(0);
  imageView_->contentMode = ui::ContentMode::scaleAspectFit;
  messageAndActionStack_->setAxis(ui::LayoutAxis::vertical);
  messageAndActionStack_->setDistribution(ui::StackView::Distribution::fill);
  messageAndActionStack_->setAlignment(ui::StackView::Alignment::fill);
  messageAndActionStack_->setSpacing(8);
  actionButton_->setContentCompressionResistancePriority(ui::layout_priority::required, ui::LayoutAxis::vertical);
  actionButton_->contentHorizontalAlignment = ui::ContentHorizontalAlignment::left;
  dismissButton_->setImage(kit_image::dismissIcon(), ui::ControlState::normal);
  dismissButton_->imageView()->contentMode = ui::ContentMode::scaleAspectFit;
}

void SleekerCard::commonInit() {
  ZMView::commonInit();
  std::weak_ptr<ReadMoreLabelDelegate> self = std::static_pointer_cast<SleekerCard>(shared_from_this());
  messageReadMoreLabel_ = makeStyled<ReadMoreLabel>(
      LabelStyle(Font::mf(MFFont::muliRegular, ZMFontSizes::fontSize12), Colors::mf(MFColors::darkSlateBlue)), self);
  messageReadMoreLabel_->setNumberOfLines(3);
  messageReadMoreLabel_->setContentCompressionResistancePriority(ui::layout_priority::required,
                                                                 ui::LayoutAxis::vertical);
  // A card that draws its shadow below itself: nothing clips it.
  layer()->masksToBounds = false;
  layer()->shadowColor = ui::Color(0, 0, 0, 0.2);
  layer()->shadowOffset = {0, 5};
  layer()->shadowOpacity = 0.5;
  buildViewTree();
  if (transform_) {
    bind();
  }
}

void SleekerCard::buildViewTree() {
  addGestureRecognizer(outerTapGesture_);
  addConstrained(*this, outerStack_);
  outerStack_->addArrangedSubview(imageContainer_);
  outerStack_->addArrangedSubview(messageAndActionStack_);
  outerStack_->addArrangedSubview(dismissButton_);
  addConstrained(*imageContainer_, imageView_);
  auto spacer = ui::View::make<ui::View>();
  messageAndActionStack_->addArrangedSubview(spacer);
  messageAndActionStack_->addArrangedSubview(messageReadMoreLabel_);
  messageAndActionStack_->addArrangedSubview(actionButton_);
  ui::LayoutConstraint::activate({
      spacer->heightAnchor().constraintEqualToConstant(7),
      outerStack_->leadingAnchor().constraint(leadingAnchor(), 15),
      outerStack_->bottomAnchor().constraint(bottomAnchor(), -15),
      outerStack_->topAnchor().constraint(topAnchor()),
      outerStack_->trailingAnchor().constraint(trailingAnchor()),
      imageView_->heightAnchor().constraintEqualToConstant(42),
      imageView_->widthAnchor().constraintEqualToConstant(42),
      imageView_->leadingAnchor().constraint(imageContainer_->leadingAnchor()),
      imageView_->trailingAnchor().constraint(imageContainer_->trailingAnchor(), -10),
      imageView_->topAnchor().constraint(imageContainer_->topAnchor(), 15),
      imageView_->bottomAnchor().constraintLessThanOrEqual(imageContainer_->bottomAnchor()),
      dismissButton_->widthAnchor().constraintEqualToConstant(40),
      dismissButton_->heightAnchor().constraintEqualToConstant(45),
  });
}

SleekCardViewModelInput SleekerCard::makeInput() {
  return SleekCardViewModelInput{rxui::tap(dismissButton_).asDriver(),
                                 card_streams::debouncedCallToAction(actionButton_, outerTapGesture_),
                                 layoutSubviewsCalled_.asObservable().asDriverOrEmpty()};
}

void SleekerCard::bind() {
  const auto output = transform_(makeInput());
  std::weak_ptr<SleekerCard> weak = std::static_pointer_cast<SleekerCard>(shared_from_this());
  output.ctaTitleTrigger.map([](const std::string& t) { return std::optional<std::string>(t); })
      .drive(rxui::title(actionButton_))
      .disposed(disposeBag_);
  output.imageTrigger.drive(rxui::image(imageView_)).disposed(disposeBag_);
  output.messageTrigger
      .drive([weak](const std::string& message) {
        if (auto self = weak.lock()) {
          self->messageReadMoreLabel_->setText(message);
          self->messageReadMoreLabel_->addTrailingText("...", " Read More", self->readMoreFont_, self->readMoreColor_);
        }
      })
      .disposed(disposeBag_);
  output.dismissTrigger
      .drive([weak](const std::string& message) {
        if (auto self = weak.lock()) {
          if (auto delegate = self->sleekCardDelegate_.lock()) {
            delegate->dismissTapped(message);
          }
        }
      })
      .disposed(disposeBag_);
  output.actionButtonTapTrigger
      .drive([weak](const std::string& deeplink) {
        if (auto self = weak.lock()) {
          if (auto delegate = self->sleekCardDelegate_.lock()) {
            delegate->actionButtonTapped(deeplink);
          }
        }
      })
      .disposed(disposeBag_);
  output.hideActionButton.drive(rxui::isHidden(actionButton_)).disposed(disposeBag_);
  output.hideImageTrigger
      .drive([weak](const bool& hidden) {
        if (auto self = weak.lock()) {
          self->imageView_->setHidden(hidden);
        }
      })
      .disposed(disposeBag_);
}

void SleekerCard::layoutSubviews() {
  ZMView::layoutSubviews();
  layoutSubviewsCalled_.onNext(rx::Unit{});
}

void SleekerCard::trailingTextTapped() {
  messageReadMoreLabel_->setNumberOfLines(0);
}

} // namespace dazizo
