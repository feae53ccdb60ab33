#include "Dazizo/Composite/ImageAtCenterWithLabelAndDescriptionView.h"

#include "Dazizo/Assets/ZMUIKit.h"
#include "Dazizo/Layout/ViewHelpers.h"
#include "Dazizo/Stacks/StackHelpers.h"
#include "platform/uirx/Reactive.h"

namespace dazizo {

ImageAtCenterWithLabelAndDescriptionView::ImageAtCenterWithLabelAndDescriptionView(
    StyledCreation creation, const LabelStyleable& labelStyle, const LabelStyleable& descriptionLabelStyle,
    std::shared_ptr<UIKitMediaFetchServiceable> mediaFetchService)
    : ZMView(creation), imageView_(ZMImageView::make(std::move(mediaFetchService))),
      label_(makeStyled<ZMLabel>(labelStyle)), descriptionLabel_(makeStyled<ZMLabel>(descriptionLabelStyle)),
      labelsStackView_(std::make_shared<ui::StackView>()), parentStackView_(std::make_shared<ui::StackView>()),
      parentView_(makeStyled<ZMView>(UIViewStyle(Colors::eq(EQColors::clear)))),
      lineSeparatorView_(makeStyled<LineSeparatorView>(UIViewStyle(Colors::eq(EQColors::lines)))) {}

std::shared_ptr<ImageAtCenterWithLabelAndDescriptionView> ImageAtCenterWithLabelAndDescriptionView::self() {
  return std::static_pointer_cast<ImageAtCenterWithLabelAndDescriptionView>(shared_from_this());
}

void ImageAtCenterWithLabelAndDescriptionView::commonInit() {
  ZMView::commonInit();
  imageView_->contentMode = ui::ContentMode::scaleAspectFit;
  labelsStackView_->setAxis(ui::LayoutAxis::vertical);
  labelsStackView_->setSpacing(4);
  parentStackView_->setAxis(ui::LayoutAxis::vertical);
  parentStackView_->setSpacing(17);
  lineSeparatorView_->setHidden(true);
  addSubview(parentStackView_);
  parentView_->addSubview(imageView_);
  parentView_->addSubview(labelsStackView_);
  stack_ext::addArrangedSubviewsInOrder(*labelsStackView_, {label_, descriptionLabel_});
  stack_ext::addArrangedSubviewsInOrder(*parentStackView_, {parentView_, lineSeparatorView_});
  view_ext::pinEdges(*parentStackView_, *this);
  imageView_->setTranslatesAutoresizingMaskIntoConstraints(false);
  labelsStackView_->setTranslatesAutoresizingMaskIntoConstraints(false);
  imageHeightConstraint_ = imageView_->heightAnchor().constraintEqualToConstant(24);
  imageWidthConstraint_ = imageView_->widthAnchor().constraintEqualToConstant(24);
  ui::LayoutConstraint::activate({
      imageView_->leadingAnchor().constraint(parentView_->leadingAnchor()),
      imageView_->centerYAnchor().constraint(labelsStackView_->centerYAnchor()),
      labelsStackView_->topAnchor().constraint(parentView_->topAnchor()),
      labelsStackView_->bottomAnchor().constraint(parentView_->bottomAnchor()),
      labelsStackView_->trailingAnchor().constraint(parentView_->trailingAnchor()),
      labelsStackView_->leadingAnchor().constraint(imageView_->trailingAnchor(), 10),
      imageHeightConstraint_,
      imageWidthConstraint_,
  });
}

void ImageAtCenterWithLabelAndDescriptionView::bind(const ImageAndLabelDescriptionViewOutputModel& output) {
  output.description.map([](const DescriptionText& d) { return std::optional<std::string>(d.text); })
      .drive(rxui::text(descriptionLabel_))
      .disposed(disposeBag_);
  output.label.map([](const std::string& text) { return std::optional<std::string>(text); })
      .drive(rxui::text(label_))
      .disposed(disposeBag_);
  output.image.drive(rxui::image(std::static_pointer_cast<ui::ImageView>(imageView_))).disposed(disposeBag_);
  std::weak_ptr<ImageAtCenterWithLabelAndDescriptionView> weak = self();
  output.imageFromUrl
      .drive([weak](const ImageUrlWithPlaceholder& address) {
        if (auto view = weak.lock()) {
          view->imageView_->setImage(address.urlString, false, address.placeHolder, false);
        }
      })
      .disposed(disposeBag_);
}

void ImageAtCenterWithLabelAndDescriptionView::updateImage(const ui::Image& image, const ui::AffineTransform& scale) {
  imageView_->setImage(image, false);
  imageView_->contentMode = ui::ContentMode::top;
  imageView_->setTransform(scale);
}

void ImageAtCenterWithLabelAndDescriptionView::updateText(const std::string& title, const std::string& description) {
  label_->setText(title);
  descriptionLabel_->setText(description);
}

void ImageAtCenterWithLabelAndDescriptionView::updateImageConstraints(int height, int width) {
  imageHeightConstraint_->setConstant(height);
  imageWidthConstraint_->setConstant(width);
}

void ImageAtCenterWithLabelAndDescriptionView::shouldShowLineSeparator(bool shouldShow) {
  lineSeparatorView_->setHidden(!shouldShow);
}

rx::Binder<std::string> ImageAtCenterWithLabelAndDescriptionView::labelText() {
  return rx::Binder<std::string>(self(), [](ImageAtCenterWithLabelAndDescriptionView& view,
                                            const std::string& text) { view.label_->setText(text); });
}

rx::Binder<std::string> ImageAtCenterWithLabelAndDescriptionView::descriptionlabelText() {
  return rx::Binder<std::string>(self(), [](ImageAtCenterWithLabelAndDescriptionView& view,
                                            const std::string& text) { view.descriptionLabel_->setText(text); });
}

rx::Binder<std::string> ImageAtCenterWithLabelAndDescriptionView::imageForView() {
  return rx::Binder<std::string>(self(), [](ImageAtCenterWithLabelAndDescriptionView& view, const std::string& url) {
    view.imageView_->setImage(url, false, kit_image::placeholder(), true);
  });
}

} // namespace dazizo
