#include "Dazizo/Composite/ViewAllButtonView.h"

#include "Dazizo/Assets/ZMUIKit.h"
#include "platform/uirx/Reactive.h"

namespace dazizo {

LabelStyle ViewAllButtonView::defaultLabelStyle() {
  return LabelStyle(Font::mf(MFFont::muliBold, ZMFontSizes::fontSize12), Colors::mf(MFColors::brightSkyBlue),
                    Colors::mf(MFColors::white));
}

ViewAllButtonView::ViewAllButtonView(StyledCreation creation, const ui::Rect& frame, const UIViewStyleable& style,
                                     const LabelStyle& labelStyle, Colors imageColor)
    : ZMControl(creation, frame, style), viewAllLabel_(makeStyled<ZMLabel>(labelStyle)), imageColor_(imageColor),
      arrowImgView_(std::make_shared<ui::ImageView>(
          kit_image::forwardArrow().withRenderingMode(ui::ImageRenderingMode::alwaysTemplate))),
      style_(style.backgroundColor()) {}

ViewAllButtonView::ViewAllButtonView(StyledCreation creation, const ui::Rect& frame, const UIViewStyleable& style)
    : ViewAllButtonView(creation, frame, style, defaultLabelStyle(), Colors::mf(MFColors::brightSkyBlue)) {}

void ViewAllButtonView::commonInit() {
  ZMControl::commonInit();
  applyStyle(style_);
  setUpParts();
  addSubview(viewAllLabel_);
  addSubview(arrowImgView_);
  addConstraints();
}

void ViewAllButtonView::applyStyle(const UIViewStyleable& style) {
  ZMControl::applyStyle(style);
  viewAllLabel_->setBackgroundColor(style.backgroundColor().uiColor());
}

void ViewAllButtonView::setUpParts() {
  viewAllLabel_->setText("View All");
  viewAllLabel_->setContentHuggingPriority(ui::layout_priority::required, ui::LayoutAxis::horizontal);
  viewAllLabel_->setContentCompressionResistancePriority(ui::layout_priority::required, ui::LayoutAxis::horizontal);
  arrowImgView_->contentMode = ui::ContentMode::scaleAspectFit;
  arrowImgView_->setTintColor(imageColor_.uiColor());
  std::weak_ptr<ViewAllButtonView> weak = std::static_pointer_cast<ViewAllButtonView>(shared_from_this());
  tap()
      .drive([weak](const rx::Unit&) {
        if (auto self = weak.lock()) {
          self->impactGenerator().impactOccurred();
        }
      })
      .disposed(disposeBag_);
}

void ViewAllButtonView::addConstraints() {
  viewAllLabel_->setTranslatesAutoresizingMaskIntoConstraints(false);
  arrowImgView_->setTranslatesAutoresizingMaskIntoConstraints(false);
  ui::LayoutConstraint::activate({
      viewAllLabel_->topAnchor().constraint(topAnchor()),
      viewAllLabel_->leadingAnchor().constraint(leadingAnchor()),
      viewAllLabel_->bottomAnchor().constraint(bottomAnchor()),
      arrowImgView_->leadingAnchor().constraint(viewAllLabel_->trailingAnchor(), 4),
      arrowImgView_->widthAnchor().constraintEqualToConstant(12),
      arrowImgView_->heightAnchor().constraintEqualToConstant(12),
      arrowImgView_->centerYAnchor().constraint(centerYAnchor()),
      arrowImgView_->trailingAnchor().constraint(trailingAnchor()),
  });
}

void ViewAllButtonView::setViewAllText(const std::string& text) {
  viewAllLabel_->setText(text);
}

void ViewAllButtonView::hideArrowView() {
  arrowImgView_->setHidden(true);
}

rx::Driver<rx::Unit> ViewAllButtonView::tap() {
  return rxui::controlEvent(std::static_pointer_cast<ui::Control>(shared_from_this()),
                            ui::ControlEvents::touchUpInside)
      .asDriverOrEmpty();
}

device::ImpactFeedbackGenerator& ViewAllButtonView::impactGenerator() {
  if (!impactGenerator_) {
    impactGenerator_ = std::make_unique<device::ImpactFeedbackGenerator>(device::ImpactFeedbackStyle::light);
  }
  return *impactGenerator_;
}

} // namespace dazizo
