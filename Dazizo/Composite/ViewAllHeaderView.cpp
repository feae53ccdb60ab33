#include "Dazizo/Composite/ViewAllHeaderView.h"

namespace dazizo {

ViewAllHeaderView::ViewAllHeaderView(StyledCreation creation, const UIViewStyleable& style)
    : ZMView(creation, style), viewAllImgView_(ZMImageView::make()),
      viewAllHeading_(makeStyled<ZMLabel>(LabelStyle(Font::mf(MFFont::muliSemiBold, ZMFontSizes::fontSize16),
                                                     Colors::mf(MFColors::dark), Colors::mf(MFColors::white)))),
      viewAllButtonView_(makeStyled<ViewAllButtonView>()), contentStack_(std::make_shared<ui::StackView>()) {}

void ViewAllHeaderView::commonInit() {
  ZMView::commonInit();
  viewAllImgView_->contentMode = ui::ContentMode::scaleAspectFit;
  contentStack_->setAxis(ui::LayoutAxis::horizontal);
  contentStack_->setDistribution(ui::StackView::Distribution::fill);
  contentStack_->setAlignment(ui::StackView::Alignment::center);
  contentStack_->setSpacing(10);
  contentStack_->addArrangedSubview(viewAllImgView_);
  contentStack_->addArrangedSubview(viewAllHeading_);
  contentStack_->addArrangedSubview(viewAllButtonView_);
  addSubview(contentStack_);
  contentStack_->setTranslatesAutoresizingMaskIntoConstraints(false);
  auto leading = contentStack_->leadingAnchor().constraint(leadingAnchor());
  auto trailing = contentStack_->trailingAnchor().constraint(trailingAnchor());
  leading->setPriority(999);
  trailing->setPriority(999);
  ui::LayoutConstraint::activate({leading, trailing, contentStack_->topAnchor().constraint(topAnchor()),
                                  contentStack_->bottomAnchor().constraint(bottomAnchor()),
                                  viewAllImgView_->widthAnchor().constraintEqualToConstant(30),
                                  viewAllImgView_->heightAnchor().constraintEqualToConstant(30)});
  viewAllImgView_->makeRoundedImageView(15);
}

void ViewAllHeaderView::configure(const ViewAllHeaderViewModel& model) {
  viewAllImgView_->setImage(model.image, false);
  viewAllHeading_->setText(model.title);
  viewAllButtonView_->setViewAllText(model.viewAllText);
  if (!model.shouldShowViewAllButton) {
    viewAllButtonView_->setHidden(true);
  }
}

rx::Driver<rx::Unit> ViewAllHeaderView::viewAllTap() const {
  return viewAllButtonView_->tap();
}

} // namespace dazizo
