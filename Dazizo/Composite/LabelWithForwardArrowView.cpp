#include "Dazizo/Composite/LabelWithForwardArrowView.h"

#include "Dazizo/Assets/ZMUIKit.h"

namespace dazizo {

LabelWithForwardArrowView::LabelWithForwardArrowView(StyledCreation creation, const UIViewStyleable& style)
    : ZMView(creation, style), contentStack_(std::make_shared<ui::StackView>()),
      label_(makeStyled<PreferedWidthUILabel>(LabelStyle(Font::mf(MFFont::muliSemiBold, ZMFontSizes::fontSize14),
                                                         Colors::mf(MFColors::dark), Colors::mf(MFColors::white)))),
      forwardArrow_(std::make_shared<ui::ImageView>(kit_image::forwardArrow())) {}

void LabelWithForwardArrowView::commonInit() {
  ZMView::commonInit();
  contentStack_->setAxis(ui::LayoutAxis::horizontal);
  contentStack_->setDistribution(ui::StackView::Distribution::fill);
  contentStack_->setAlignment(ui::StackView::Alignment::leading);
  contentStack_->setSpacing(20);
  forwardArrow_->setContentHuggingPriority(ui::layout_priority::required, ui::LayoutAxis::horizontal);
  forwardArrow_->setContentCompressionResistancePriority(ui::layout_priority::required, ui::LayoutAxis::horizontal);
  contentStack_->addArrangedSubview(label_);
  contentStack_->addArrangedSubview(forwardArrow_);
  addSubview(contentStack_);
  contentStack_->setTranslatesAutoresizingMaskIntoConstraints(false);
  auto leading = contentStack_->leadingAnchor().constraint(leadingAnchor());
  auto trailing = contentStack_->trailingAnchor().constraint(trailingAnchor());
  leading->setPriority(999);
  trailing->setPriority(999);
  ui::LayoutConstraint::activate({leading, trailing, contentStack_->topAnchor().constraint(topAnchor()),
                                  contentStack_->bottomAnchor().constraint(bottomAnchor())});
}

void LabelWithForwardArrowView::configure(const LabelWithForwardArrowViewRepresentable& representable) {
  label_->setText(representable.text());
}

} // namespace dazizo
