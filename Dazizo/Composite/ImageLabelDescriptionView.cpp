#include "Dazizo/Composite/ImageLabelDescriptionView.h"

#include "Dazizo/Stacks/StackHelpers.h"

namespace dazizo {

std::shared_ptr<ImageLabelDescriptionView> ImageLabelDescriptionView::make(const ui::Rect& frame) {
  auto view = std::make_shared<ImageLabelDescriptionView>(frame);
  view->setup();
  return view;
}

ImageLabelDescriptionView::ImageLabelDescriptionView(const ui::Rect& frame)
    : imageView_(ZMImageView::make()),
      label_(makeStyled<ZMLabel>(
          LabelStyle(Font::mf(MFFont::muliSemiBold, ZMFontSizes::fontSize10), Colors::mf(MFColors::kermitGreen)))),
      descriptionLabel_(makeStyled<ZMLabel>(
          LabelStyle(Font::mf(MFFont::muliRegular, ZMFontSizes::fontSize10), Colors::mf(MFColors::battleshipGrey)))) {
  setFrame(frame);
}

void ImageLabelDescriptionView::setup() {
  imageView_->setTranslatesAutoresizingMaskIntoConstraints(false);
  ui::LayoutConstraint::activate({imageView_->heightAnchor().constraintEqualToConstant(80),
                                  imageView_->widthAnchor().constraint(imageView_->heightAnchor(), 1.25)});
  for (const auto& label : {label_, descriptionLabel_}) {
    label->setContentCompressionResistancePriority(ui::layout_priority::required, ui::LayoutAxis::vertical);
    label->setTextAlignment(ui::TextAlignment::center);
  }
  setAxis(ui::LayoutAxis::vertical);
  setAlignment(Alignment::center);
  setDistribution(Distribution::fillProportionally);
  stack_ext::addArrangedSubviewsInOrder(*this, {imageView_, label_, descriptionLabel_});
}

void ImageLabelDescriptionView::configure(const ui::Image& image, const std::string& label,
                                          const std::string& description, Colors color) {
  imageView_->setImage(image, false);
  label_->setText(label);
  label_->setTextColor(color.uiColor());
  descriptionLabel_->setText(description);
}

} // namespace dazizo
