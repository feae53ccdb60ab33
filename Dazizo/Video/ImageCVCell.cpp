#include "Dazizo/Video/ImageCVCell.h"

#include "Dazizo/Corners/CornersAndBorders.h"
#include "Dazizo/Layout/ViewHelpers.h"

namespace dazizo {

ImageCVCell::ImageCVCell()
    : imageView_(ZMImageView::make(std::make_shared<UIKitMediaFetchService>(), ZMImageView::ViewType::none, {})) {
  imageView_->contentMode = ui::ContentMode::scaleAspectFit;
  imageView_->setTranslatesAutoresizingMaskIntoConstraints(false);
  view_ext::makeBorderedSquircle(*contentView());
}

void ImageCVCell::attachImageView() {
  if (weak_from_this().expired() || imageView_->superview().get() == this) {
    return;
  }
  view_ext::addSubviewWithConstraints(*this, imageView_, [this](const std::shared_ptr<ZMImageView>& image) {
    view_ext::pinEdges(*image, *this, {8, 8, 8, 8});
    ui::LayoutConstraint::activate({
        image->centerXAnchor().constraint(centerXAnchor()),
        image->centerYAnchor().constraint(centerYAnchor()),
    });
  });
}

void ImageCVCell::didMoveToSuperview() {
  CustomCollectionViewCell::didMoveToSuperview();
  attachImageView();
}

void ImageCVCell::layoutSubviews() {
  attachImageView();
  CustomCollectionViewCell::layoutSubviews();
}

void ImageCVCell::prepareForReuse() {
  CustomCollectionViewCell::prepareForReuse();
  imageView_->setImage(std::optional<ui::Image>());
}

void ImageCVCell::configureWithImage(const ui::Image& image) {
  imageView_->setImage(std::optional<ui::Image>(image));
}

void ImageCVCell::configureWithImageUrlString(const std::string& urlString, const ui::Image& defaultImage) {
  imageView_->setImage(std::optional<std::string>(urlString), false, defaultImage, false);
}

void ImageCVCell::configureWithImageUrl(const foundation::URL& url, const ui::Image& defaultImage) {
  configureWithImageUrlString(url.absoluteString(), defaultImage);
}

} // namespace dazizo
