#include "Dazizo/Cards/ErrorView/ZMErrorView.h"

#include "Dazizo/Layout/ViewHelpers.h"
#include "platform/uirx/Reactive.h"

namespace dazizo {

namespace {

constexpr ui::Float kSideInset = 15;
constexpr ui::Float kTitleTop = 20;
constexpr ui::Float kDescriptionTop = 10;
constexpr ui::Float kButtonTop = 50;
constexpr ui::Float kButtonHeight = 46;

void pinVertically(const std::shared_ptr<ui::View>& view) {
  view->setContentCompressionResistancePriority(ui::layout_priority::required, ui::LayoutAxis::vertical);
  view->setContentHuggingPriority(ui::layout_priority::required, ui::LayoutAxis::vertical);
}

} // namespace

ZMErrorView::ZMErrorView(StyledCreation creation, const UIViewStyleable& style, Flow flow, Colors buttonColor)
    : ZMView(creation, style), flow_(flow), buttonColor_(buttonColor) {
  imageView_ = std::make_shared<ui::ImageView>(std::nullopt);
  imageView_->contentMode = ui::ContentMode::scaleAspectFit;

  titleLabel_ = makeStyled<PaddingLabel>(LabelStyle(Font::mf(MFFont::muliRegular, ZMFontSizes::fontSize14),
                                                    Colors::mf(MFColors::dark), Colors::mf(MFColors::clear)));
  titleLabel_->setTextAlignment(ui::TextAlignment::center);
  titleLabel_->setPadding(5);
  pinVertically(titleLabel_);

  descriptionLabel_ =
      makeStyled<ZMLabel>(LabelStyle(Font::mf(MFFont::muliRegular, ZMFontSizes::fontSize12),
                                     Colors::mf(MFColors::battleshipGrey), Colors::mf(MFColors::clear)));
  descriptionLabel_->setTextAlignment(ui::TextAlignment::center);
  pinVertically(descriptionLabel_);

  button_ = makeStyled<ZMSubmitButton>(ButtonStyle(Font::mf(MFFont::muliBold, ZMFontSizes::fontSize18), buttonColor_,
                                                   Colors::mf(MFColors::white), Colors::mf(MFColors::coolGrey)),
                                       ResizableMetric::height);
  button_->setContentEdgeInsets({8, 0, 8, 0});
  actionButton = button_;
}

ZMErrorView::ZMErrorView(StyledCreation creation, const UIViewStyleable& style)
    : ZMErrorView(creation, style, Flow::centered, Colors::eq(EQColors::mainIndigo)) {}

void ZMErrorView::commonInit() {
  ZMView::commonInit();
  addSubviews();
  bindActionButton();
}

void ZMErrorView::addSubviews() {
  for (const std::shared_ptr<ui::View>& subview :
       std::initializer_list<std::shared_ptr<ui::View>>{imageView_, titleLabel_, descriptionLabel_, button_}) {
    subview->setTranslatesAutoresizingMaskIntoConstraints(false);
    addSubview(subview);
  }
  layoutImage();
  layoutTexts();
  layoutButton();
}

void ZMErrorView::layoutImage() {
  std::vector<ui::ConstraintPtr> constraints{
      imageView_->leadingAnchor().constraint(leadingAnchor(), kSideInset),
      imageView_->trailingAnchor().constraint(trailingAnchor(), -kSideInset),
  };
  if (flow_ == Flow::centered) {
    constraints.push_back(imageView_->bottomAnchor().constraint(centerYAnchor()));
    constraints.push_back(imageView_->topAnchor().constraintGreaterThanOrEqual(topAnchor(), kSideInset));
  } else {
    constraints.push_back(imageView_->topAnchor().constraint(topAnchor(), kSideInset));
  }
  ui::LayoutConstraint::activate(constraints);
}

void ZMErrorView::layoutTexts() {
  titleLabelTopConstraint_ = titleLabel_->topAnchor().constraint(imageView_->bottomAnchor(), kTitleTop);
  descriptionLabelTopConstraint_ =
      descriptionLabel_->topAnchor().constraint(titleLabel_->bottomAnchor(), kDescriptionTop);
  ui::LayoutConstraint::activate({
      titleLabelTopConstraint_,
      titleLabel_->leadingAnchor().constraint(leadingAnchor(), kSideInset),
      titleLabel_->trailingAnchor().constraint(trailingAnchor(), -kSideInset),
      descriptionLabelTopConstraint_,
      descriptionLabel_->leadingAnchor().constraint(titleLabel_->leadingAnchor()),
      descriptionLabel_->trailingAnchor().constraint(titleLabel_->trailingAnchor()),
  });
}

void ZMErrorView::layoutButton() {
  actionButtonTopConstraint_ = button_->topAnchor().constraint(descriptionLabel_->bottomAnchor(), kButtonTop);
  actionButtonHeightConstraint_ = button_->heightAnchor().constraintEqualToConstant(kButtonHeight);
  auto bottom = flow_ == Flow::centered ? button_->bottomAnchor().constraintLessThanOrEqual(bottomAnchor(), -kSideInset)
                                        : button_->bottomAnchor().constraint(bottomAnchor(), -kSideInset);
  ui::LayoutConstraint::activate({
      actionButtonTopConstraint_,
      button_->leadingAnchor().constraint(titleLabel_->leadingAnchor()),
      button_->trailingAnchor().constraint(titleLabel_->trailingAnchor()),
      actionButtonHeightConstraint_,
      bottom,
  });
}

void ZMErrorView::bindActionButton() {
  std::weak_ptr<ZMErrorView> weak = std::static_pointer_cast<ZMErrorView>(shared_from_this());
  rxui::tap(button_)
      .subscribe([weak](const rx::Unit&) {
        if (auto self = weak.lock()) {
          self->actionButtonTapped();
        }
      })
      .disposed(disposeBag_);
}

void ZMErrorView::actionButtonTapped() {
  if (shouldShowActionLoader_) {
    button_->startActivity();
  }
  if (auto d = delegate.lock()) {
    d->actionButtonTapped(buttonTagId_);
  }
}

void ZMErrorView::configure(const ZMErrorViewParamProtocol& params) {
  buttonTagId_ = params.buttonTagId();
  button_->setTitle(params.actionButtonTitle());
  imageView_->setImage(params.imageAsset());
  titleLabel_->setText(params.title());
  descriptionLabel_->setText(params.description());
  delegate = params.delegate();
  shouldShowActionLoader_ = params.shouldShowActionLoader();
  setTitleHidden(params.title().empty());
  setDescriptionHidden(params.description().empty());
  setActionButtonHidden(delegate.expired());
}

void ZMErrorView::setTitleHidden(bool hidden) {
  titleLabel_->setHidden(hidden);
  titleLabelTopConstraint_->setConstant(hidden ? 0 : kTitleTop);
}

void ZMErrorView::setDescriptionHidden(bool hidden) {
  descriptionLabel_->setHidden(hidden);
  descriptionLabelTopConstraint_->setConstant(hidden ? 0 : kDescriptionTop);
}

void ZMErrorView::setActionButtonHidden(bool hidden) {
  button_->setHidden(hidden);
  actionButtonHeightConstraint_->setConstant(hidden ? 0 : kButtonHeight);
  actionButtonTopConstraint_->setConstant(hidden ? 0 : kButtonTop);
}

void ZMErrorView::showRetrySuccess(std::function<void()> completionHandler) {
  button_->endActivityWithState(ZMSubmitButton::ActivityCompletionState::success, true, std::move(completionHandler));
}

void ZMErrorView::showRetryFailure(std::function<void()> completionHandler) {
  if (!button_->isAnimating()) {
    return;
  }
  button_->endActivityWithState(ZMSubmitButton::ActivityCompletionState::error, false, std::move(completionHandler));
}

ZMErrorViewTableViewCell::ZMErrorViewTableViewCell(ui::TableViewCellStyle style, std::string reuseIdentifier)
    : ui::TableViewCell(style, std::move(reuseIdentifier)),
      parentView_(makeStyled<ZMView>(UIViewStyle(Colors::mf(MFColors::white)))),
      view_(makeStyled<ZMErrorView>(UIViewStyle(Colors::mf(MFColors::white)), ZMErrorView::Flow::topToBottom)) {
  parentView_->addSubview(view_);
  view_ext::pinEdges(*view_, *parentView_);
  contentView()->addSubview(parentView_);
  view_ext::pinEdges(*parentView_, *contentView());
}

void ZMErrorViewTableViewCell::configure(const ZMErrorViewParamProtocol& params) {
  view_->configure(params);
}

} // namespace dazizo
