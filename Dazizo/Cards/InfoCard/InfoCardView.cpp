#include "Dazizo/Cards/InfoCard/InfoCardView.h"

#include "Dazizo/Assets/ZMUIKit.h"
#include "Dazizo/Corners/CornersAndBorders.h"

#include "Dazizo/Cards/InfoCard/CardStreams.h"
#include "Dazizo/Layout/ViewHelpers.h"
#include "platform/uirx/Reactive.h"

namespace dazizo {

namespace {

std::shared_ptr<ZMButton> makeButton(Colors background) {
  return makeStyled<ZMButton>(ButtonStyle(Font::mf(MFFont::muliBold, ZMFontSizes::fontSize12), background,
                                          Colors::eq(EQColors::mainIndigo), Colors::mf(MFColors::paleGrey)),
                              ResizableMetric::height);
}

void addConstrained(ui::View& parent, const std::shared_ptr<ui::View>& child) {
  child->setTranslatesAutoresizingMaskIntoConstraints(false);
  parent.addSubview(child);
}

} // namespace

InfoCardView::InfoCardView(StyledCreation creation, const UIViewStyleable& backgroundStyle,
                           const ui::EdgeInsets& insets)
    : ZMView(creation, backgroundStyle), containerView(makeStyled<RoundedShadowView>(CellPosition::normal)),
      edgeInsets_(insets), outerTapGesture_(std::make_shared<ui::TapGestureRecognizer>()),
      customView_(makeStyled<RoundedShadowView>(UIViewStyle(Colors::eq(EQColors::beige)))),
      imageContainer_(makeStyled<ZMView>(UIViewStyle(Colors::mf(MFColors::clear)))),
      dismissButtonContainer_(makeStyled<ZMView>(UIViewStyle(Colors::mf(MFColors::clear)))),
      imageView_(ZMImageView::make()), knowMoreActionButton_(makeButton(Colors::mf(MFColors::clear))),
      closeButton_(makeButton(Colors::eq(EQColors::clear))), messageAndActionStack_(ui::View::make<ui::StackView>()),
      outerStack_(ui::View::make<ui::StackView>()) {
  view_ext::setCornerRadii(*containerView, 5);
  view_ext::setCornerRadii(*customView_, 5);
  imageView_->contentMode = ui::ContentMode::scaleAspectFit;
  imageView_->ui::ImageView::setImage(kit_image::speakerIcon());
  knowMoreActionButton_->setContentCompressionResistancePriority(ui::layout_priority::required,
                                                                 ui::LayoutAxis::vertical);
  knowMoreActionButton_->contentHorizontalAlignment = ui::ContentHorizontalAlignment::left;
  closeButton_->setImage(kit_image::dismissIcon(), ui::ControlState::normal);
  closeButton_->imageView()->contentMode = ui::ContentMode::scaleAspectFit;
  messageAndActionStack_->setAxis(ui::LayoutAxis::vertical);
  messageAndActionStack_->setDistribution(ui::StackView::Distribution::fill);
  messageAndActionStack_->setAlignment(ui::StackView::Alignment::fill);
  messageAndActionStack_->setSpacing(0);
  outerStack_->setAxis(ui::LayoutAxis::horizontal);
  outerStack_->setAlignment(ui::StackView::Alignment::leading);
  outerStack_->setDistribution(ui::StackView::Distribution::fill);
  outerStack_->setSpacing(0);
}

void InfoCardView::commonInit() {
  ZMView::commonInit();
  std::weak_ptr<ReadMoreLabelDelegate> self = std::static_pointer_cast<InfoCardView>(shared_from_this());
  infoLabel_ = makeStyled<ReadMoreLabel>(LabelStyle(Font::mf(MFFont::muliRegular, ZMFontSizes::fontSize12),
                                                    Colors::eq(EQColors::greyishBrown), Colors::mf(MFColors::clear)),
                                         self);
  infoLabel_->setContentCompressionResistancePriority(ui::layout_priority::required, ui::LayoutAxis::vertical);
  infoLabel_->setNumberOfLines(3);
  addGestureRecognizer(outerTapGesture_);
  buildViewTree();
}

void InfoCardView::buildViewTree() {
  addSubview(containerView);
  addSubview(customView_);
  auto spacer = ui::View::make<ui::View>();
  messageAndActionStack_->addArrangedSubview(spacer);
  messageAndActionStack_->addArrangedSubview(infoLabel_);
  messageAndActionStack_->addArrangedSubview(knowMoreActionButton_);
  messageAndActionStack_->setCustomSpacing(8, infoLabel_.get());
  addConstrained(*imageContainer_, imageView_);
  addConstrained(*dismissButtonContainer_, closeButton_);
  outerStack_->addArrangedSubview(imageContainer_);
  outerStack_->addArrangedSubview(messageAndActionStack_);
  outerStack_->addArrangedSubview(dismissButtonContainer_);
  addConstrained(*customView_, outerStack_);
  layoutViewTree(spacer);
}

void InfoCardView::layoutViewTree(const std::shared_ptr<ui::View>& spacer) {
  view_ext::pinEdges(*containerView, *this, edgeInsets_);
  view_ext::pinEdges(*customView_, *this, edgeInsets_);
  ui::LayoutConstraint::activate({
      spacer->heightAnchor().constraintEqualToConstant(8),
      outerStack_->leadingAnchor().constraint(customView_->leadingAnchor(), 14),
      outerStack_->topAnchor().constraint(customView_->topAnchor()),
      outerStack_->trailingAnchor().constraint(customView_->trailingAnchor()),
      outerStack_->bottomAnchor().constraint(customView_->bottomAnchor(), -8),
      imageView_->widthAnchor().constraintEqualToConstant(32),
      imageView_->heightAnchor().constraintEqualToConstant(32),
      imageView_->leadingAnchor().constraint(imageContainer_->leadingAnchor()),
      imageView_->trailingAnchor().constraint(imageContainer_->trailingAnchor(), -10),
      imageView_->topAnchor().constraint(imageContainer_->topAnchor(), 8),
      imageView_->bottomAnchor().constraintLessThanOrEqual(imageContainer_->bottomAnchor()),
      closeButton_->widthAnchor().constraintEqualToConstant(40),
      closeButton_->heightAnchor().constraintEqualToConstant(45),
      closeButton_->leadingAnchor().constraint(dismissButtonContainer_->leadingAnchor()),
      closeButton_->trailingAnchor().constraint(dismissButtonContainer_->trailingAnchor()),
      closeButton_->topAnchor().constraint(dismissButtonContainer_->topAnchor(), -6),
      closeButton_->bottomAnchor().constraint(dismissButtonContainer_->bottomAnchor()),
  });
}

InfoCardViewModelInput InfoCardView::makeInput() {
  return InfoCardViewModelInput{rxui::tap(closeButton_).asDriver(),
                                card_streams::debouncedCallToAction(knowMoreActionButton_, outerTapGesture_),
                                messageExpandTapped_.asObservable().asDriverOrEmpty()};
}

void InfoCardView::bind(const InfoCardViewModelOutput& output) {
  std::weak_ptr<InfoCardView> weak = std::static_pointer_cast<InfoCardView>(shared_from_this());
  output.ctaTitleTrigger.map([](const std::string& t) { return std::optional<std::string>(t); })
      .drive(rxui::title(knowMoreActionButton_))
      .disposed(disposeBag_);
  output.imageTrigger.drive(rxui::image(imageView_)).disposed(disposeBag_);
  output.messageTrigger
      .drive([weak](const std::string& message) {
        if (auto self = weak.lock()) {
          self->infoLabel_->setText(message);
        }
      })
      .disposed(disposeBag_);
  output.dismissTrigger
      .drive([weak](const std::string& message) {
        if (auto self = weak.lock()) {
          if (auto delegate = self->infoCardViewDelegate.lock()) {
            delegate->dismissTapped(message);
          }
        }
      })
      .disposed(disposeBag_);
  output.actionButtonTapTrigger
      .drive([weak](const std::string& deeplink) {
        if (auto self = weak.lock()) {
          if (auto delegate = self->infoCardViewDelegate.lock()) {
            delegate->actionButtonTapped(deeplink);
          }
        }
      })
      .disposed(disposeBag_);
  output.hideActionButton.drive(rxui::isHidden(knowMoreActionButton_)).disposed(disposeBag_);
  output.hideImageTrigger.drive(rxui::isHidden(imageView_)).disposed(disposeBag_);
}

void InfoCardView::prepareForReuse() {
  disposeBag_ = rx::DisposeBag();
}

void InfoCardView::layoutSubviews() {
  ZMView::layoutSubviews();
  infoLabel_->layoutIfNeeded();
  infoLabel_->addTrailingText("...", " Read More", readMoreFont_, readMoreColor_);
}

void InfoCardView::trailingTextTapped() {
  infoLabel_->setNumberOfLines(0);
  messageExpandTapped_.onNext(rx::Unit{});
  infoLabel_->setNeedsLayout();
  infoLabel_->layoutIfNeeded();
  if (auto delegate = infoCardViewDelegate.lock()) {
    delegate->readMoreTapped();
  }
}

} // namespace dazizo
