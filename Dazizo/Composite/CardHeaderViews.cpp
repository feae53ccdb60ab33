#include "Dazizo/Composite/CardHeaderViews.h"

namespace dazizo {

CardImageTextHeaderView::CardImageTextHeaderView(StyledCreation creation, const UIViewStyleable& style)
    : ZMView(creation, style), imageView_(ZMImageView::make()),
      headerLabel_(makeStyled<ZMLabel>(LabelStyle(Font::mf(MFFont::muliSemiBold, ZMFontSizes::fontSize16),
                                                  Colors::mf(MFColors::dark), Colors::mf(MFColors::white)))),
      style_(style.backgroundColor()) {}

void CardImageTextHeaderView::commonInit() {
  ZMView::commonInit();
  imageView_->setBackgroundColor(style_.backgroundColor().uiColor());
  headerLabel_->setBackgroundColor(style_.backgroundColor().uiColor());
  imageView_->contentMode = ui::ContentMode::center;
  addSubview(imageView_);
  addSubview(headerLabel_);
  imageView_->setTranslatesAutoresizingMaskIntoConstraints(false);
  headerLabel_->setTranslatesAutoresizingMaskIntoConstraints(false);
  ui::LayoutConstraint::activate({
      imageView_->widthAnchor().constraintEqualToConstant(30),
      imageView_->heightAnchor().constraintEqualToConstant(30),
      imageView_->centerYAnchor().constraint(headerLabel_->centerYAnchor()),
      imageView_->leadingAnchor().constraint(leadingAnchor()),
      headerLabel_->topAnchor().constraint(topAnchor()),
      headerLabel_->trailingAnchor().constraint(trailingAnchor()),
      headerLabel_->bottomAnchor().constraint(bottomAnchor()),
      headerLabel_->leadingAnchor().constraint(imageView_->trailingAnchor(), 10),
      headerLabel_->heightAnchor().constraintGreaterThanOrEqual(imageView_->heightAnchor()),
  });
}

void CardImageTextHeaderView::configure(const Model& model) {
  imageView_->setImage(model.image, true);
  headerLabel_->setText(model.header);
}

void CardImageTextHeaderView::layoutSubviews() {
  ZMView::layoutSubviews();
  imageView_->makeRoundedImageView(15);
}

CardDescriptiveHeaderView::CardDescriptiveHeaderView(StyledCreation creation, const UIViewStyleable& style)
    : ZMView(creation, style), imageTextHeaderView_(makeStyled<CardImageTextHeaderView>()),
      descriptionLabel_(makeStyled<ZMLabel>(LabelStyle(Font::mf(MFFont::muliRegular, ZMFontSizes::fontSize14),
                                                       Colors::mf(MFColors::battleshipGrey),
                                                       Colors::mf(MFColors::white)))) {}

void CardDescriptiveHeaderView::commonInit() {
  ZMView::commonInit();
  addSubview(imageTextHeaderView_);
  addSubview(descriptionLabel_);
  imageTextHeaderView_->setTranslatesAutoresizingMaskIntoConstraints(false);
  descriptionLabel_->setTranslatesAutoresizingMaskIntoConstraints(false);
  ui::LayoutConstraint::activate({
      imageTextHeaderView_->topAnchor().constraint(topAnchor()),
      imageTextHeaderView_->leadingAnchor().constraint(leadingAnchor()),
      imageTextHeaderView_->trailingAnchor().constraint(trailingAnchor()),
      descriptionLabel_->leadingAnchor().constraint(leadingAnchor()),
      descriptionLabel_->trailingAnchor().constraint(trailingAnchor()),
      descriptionLabel_->bottomAnchor().constraint(bottomAnchor()),
      descriptionLabel_->topAnchor().constraint(imageTextHeaderView_->bottomAnchor(), 8),
  });
}

void CardDescriptiveHeaderView::configure(const Model& model) {
  imageTextHeaderView_->configure({model.image, model.header});
  descriptionLabel_->setText(model.description);
}

} // namespace dazizo
