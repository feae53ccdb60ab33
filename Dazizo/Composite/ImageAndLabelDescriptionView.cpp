#include "Dazizo/Composite/ImageAndLabelDescriptionView.h"

#include "Dazizo/TextExtensions/LabelExtensions.h"

namespace dazizo {

ImageAndLabelDescriptionViewViewModel::Output ImageAndLabelDescriptionViewViewModel::transform(const Input&) const {
  const auto& record = imageAndLabelDescriptionViewModel_;
  const auto description =
      record.description ? rx::Driver<DescriptionText>::just({*record.description, record.descriptionType})
                         : rx::Driver<DescriptionText>::empty();
  const auto imageFromUrl = record.imageUrlWithPlaceholder
                                ? rx::Driver<ImageUrlWithPlaceholder>::just(*record.imageUrlWithPlaceholder)
                                : rx::Driver<ImageUrlWithPlaceholder>::empty();
  return Output{rx::Driver<std::optional<ui::Image>>::just(record.image), rx::Driver<std::string>::just(record.label),
                description, imageFromUrl,
                rx::Driver<std::optional<TermsAndConditionsViewModel>>::just(record.tappableLabelVM)};
}

ImageAndLabelDescriptionView::ImageAndLabelDescriptionView(StyledCreation creation, ui::Size imageSize,
                                                           const LabelStyleable& labelStyle,
                                                           const LabelStyleable& descriptionLabelStyle,
                                                           std::shared_ptr<UIKitMediaFetchServiceable> mediaFetchService)
    : ZMView(creation, UIViewStyle(labelStyle.backgroundColor())), imageSize_(imageSize),
      style_(labelStyle.backgroundColor()), imageView_(ZMImageView::make(std::move(mediaFetchService))),
      label_(makeStyled<PreferedWidthUILabel>(labelStyle)),
      descriptionLabel_(makeStyled<PreferedWidthUILabel>(descriptionLabelStyle)),
      tappableLabel_(makeStyled<TermsAndConditionsView>(UIViewStyle(Colors::mf(MFColors::backgroundColor)))),
      labelsView_(makeStyled<ZMView>()) {}

void ImageAndLabelDescriptionView::commonInit() {
  ZMView::commonInit();
  labelsView_->applyStyle(style_);
  imageView_->contentMode = ui::ContentMode::scaleAspectFit;
  addSubview(imageView_);
  addSubview(labelsView_);
  labelsView_->addSubview(label_);
  labelsView_->addSubview(descriptionLabel_);
  labelsView_->addSubview(tappableLabel_);
  layOut();
}

void ImageAndLabelDescriptionView::layOut() {
  for (const auto& view : std::initializer_list<std::shared_ptr<ui::View>>{imageView_, labelsView_, label_,
                                                                          descriptionLabel_, tappableLabel_}) {
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
  }
  imageSizeConstraints_ = {imageView_->widthAnchor().constraintEqualToConstant(imageSize_.width),
                           imageView_->heightAnchor().constraintEqualToConstant(imageSize_.height)};
  ui::LayoutConstraint::activate(imageSizeConstraints_);
  collapsedConstraints_ = {imageView_->widthAnchor().constraintEqualToConstant(0),
                           imageView_->heightAnchor().constraintEqualToConstant(0)};
  for (const auto& constraint : collapsedConstraints_) {
    constraint->setPriority(ui::layout_priority::required - 1);
  }
  tappableLabel_->setBackgroundColor(ui::Color::clear());
  ui::LayoutConstraint::activate({
      imageView_->leadingAnchor().constraint(leadingAnchor()),
      imageView_->topAnchor().constraint(topAnchor()),
      labelsView_->topAnchor().constraint(topAnchor()),
      labelsView_->trailingAnchor().constraint(trailingAnchor()),
      labelsView_->bottomAnchor().constraint(bottomAnchor()),
      labelsView_->leadingAnchor().constraint(imageView_->trailingAnchor(), 10),
      label_->topAnchor().constraint(labelsView_->topAnchor()),
      label_->leadingAnchor().constraint(labelsView_->leadingAnchor()),
      label_->trailingAnchor().constraint(labelsView_->trailingAnchor()),
      tappableLabel_->leadingAnchor().constraint(labelsView_->leadingAnchor()),
      tappableLabel_->trailingAnchor().constraint(labelsView_->trailingAnchor()),
      tappableLabel_->bottomAnchor().constraint(labelsView_->bottomAnchor()),
      tappableLabel_->topAnchor().constraint(label_->bottomAnchor(), 10),
      descriptionLabel_->leadingAnchor().constraint(labelsView_->leadingAnchor()),
      descriptionLabel_->trailingAnchor().constraint(labelsView_->trailingAnchor()),
      descriptionLabel_->bottomAnchor().constraint(labelsView_->bottomAnchor()),
      descriptionLabel_->topAnchor().constraint(label_->bottomAnchor(), 10),
  });
}

void ImageAndLabelDescriptionView::bind(const ImageAndLabelDescriptionViewOutputModel& output) {
  std::weak_ptr<ImageAndLabelDescriptionView> weak =
      std::static_pointer_cast<ImageAndLabelDescriptionView>(shared_from_this());
  output.description
      .drive([weak](const DescriptionText& description) {
        if (auto self = weak.lock()) {
          self->showDescription(description);
        }
      })
      .disposed(disposebag_);
  std::weak_ptr<PreferedWidthUILabel> weakLabel = label_;
  output.label
      .drive([weakLabel](const std::string& text) {
        if (auto label = weakLabel.lock()) {
          label->setText(text);
        }
      })
      .disposed(disposebag_);
  output.image
      .drive([weak](const std::optional<ui::Image>& image) {
        if (auto self = weak.lock()) {
          self->showImage(image);
        }
      })
      .disposed(disposebag_);
  output.imageFromUrl
      .drive([weak](const ImageUrlWithPlaceholder& address) {
        if (auto self = weak.lock()) {
          self->loadImage(address);
        }
      })
      .disposed(disposebag_);
  output.tappableLabelVM
      .drive([weak](const std::optional<TermsAndConditionsViewModel>& terms) {
        if (auto self = weak.lock()) {
          self->showTerms(terms);
        }
      })
      .disposed(disposebag_);
}

void ImageAndLabelDescriptionView::showDescription(const DescriptionText& description) {
  if (description.type == DescriptionType::html) {
    label_ext::setHtmlStringPreservingFontStyle(*descriptionLabel_, description.text);
  } else {
    descriptionLabel_->setText(description.text);
  }
}

void ImageAndLabelDescriptionView::showImage(const std::optional<ui::Image>& image) {
  if (image) {
    imageView_->setImage(*image, false);
    ui::LayoutConstraint::deactivate(collapsedConstraints_);
    ui::LayoutConstraint::activate(imageSizeConstraints_);
    return;
  }
  // Without an image the view gives up its space: the required size constraints go (required zero sizes beside
  // them could not all hold), and zero sizes just below required collapse it.
  ui::LayoutConstraint::deactivate(imageSizeConstraints_);
  ui::LayoutConstraint::activate(collapsedConstraints_);
}

void ImageAndLabelDescriptionView::loadImage(const ImageUrlWithPlaceholder& address) {
  ui::LayoutConstraint::deactivate(collapsedConstraints_);
  ui::LayoutConstraint::activate(imageSizeConstraints_);
  imageView_->setImage(address.urlString, false, address.placeHolder, false);
}

void ImageAndLabelDescriptionView::showTerms(const std::optional<TermsAndConditionsViewModel>& terms) {
  if (!terms) {
    return;
  }
  tappableLabel_->configure(*terms);
  descriptionLabel_->setHidden(true);
}

} // namespace dazizo
