#include "Dazizo/Video/VideoThumbnailCollectionViewCell.h"

#include "Dazizo/Assets/ImageHelpers.h"
#include "Dazizo/Assets/ZMUIKit.h"
#include "Dazizo/Layout/ViewHelpers.h"
#include "Dazizo/Video/GradientImageInformation.h"

namespace dazizo {

VideoThumbnailOutputModel VideoThumbnailViewModel::transform(const Input&) const {
  return {rx::Driver<std::string>::just(videoModel.thumbnailURL), rx::Driver<std::string>::just(videoModel.videoTitle)};
}

namespace {

std::shared_ptr<ZMImageView> makeImageView() {
  auto view = ZMImageView::make(std::make_shared<UIKitMediaFetchService>(), ZMImageView::ViewType::none, {});
  view->contentMode = ui::ContentMode::scaleAspectFit;
  view->setTranslatesAutoresizingMaskIntoConstraints(false);
  return view;
}

} // namespace

VideoThumbnailCollectionViewCell::VideoThumbnailCollectionViewCell()
    : bgView_(makeStyled<ZMView>(UIViewStyle(Colors::mf(MFColors::white)))), thumbnailImageView_(makeImageView()),
      playImageView_(makeImageView()) {
  setBackgroundColor(ui::Color::clear());
  bgView_->layer()->cornerRadius = 10;
  bgView_->layer()->masksToBounds = true;
  bgView_->layer()->borderColor = Colors::mf(MFColors::coolGrey).uiColor().withAlphaComponent(0.3).cgColor();
  bgView_->setTranslatesAutoresizingMaskIntoConstraints(false);
  thumbnailImageView_->setBackgroundColor(ui::Color::gray());
  playImageView_->setImage(kit_image::playIcon());

  bgView_->addSubview(thumbnailImageView_);
  bgView_->addSubview(playImageView_);
  view_ext::pinEdges(*thumbnailImageView_, *bgView_);
  ui::LayoutConstraint::activate({
      thumbnailImageView_->widthAnchor().constraint(thumbnailImageView_->heightAnchor(), 1.8),
      playImageView_->bottomAnchor().constraint(thumbnailImageView_->bottomAnchor(), -4),
      playImageView_->rightAnchor().constraint(thumbnailImageView_->rightAnchor(), -4),
      playImageView_->widthAnchor().constraintEqualToConstant(20),
      playImageView_->heightAnchor().constraintEqualToConstant(20),
  });
}

void VideoThumbnailCollectionViewCell::attachBackgroundView() {
  if (weak_from_this().expired() || bgView_->superview().get() == this) {
    return;
  }
  addSubview(bgView_);
  view_ext::pinEdges(*bgView_, *this);
}

void VideoThumbnailCollectionViewCell::didMoveToSuperview() {
  ui::CollectionViewCell::didMoveToSuperview();
  attachBackgroundView();
}

void VideoThumbnailCollectionViewCell::layoutSubviews() {
  attachBackgroundView();
  ui::CollectionViewCell::layoutSubviews();
}

void VideoThumbnailCollectionViewCell::draw(const ui::Rect&, ui::GraphicsContext&) {
  bgView_->layer()->borderWidth = 1;
}

void VideoThumbnailCollectionViewCell::setSelected(bool selected) {
  ui::CollectionViewCell::setSelected(selected);
  if (selected) {
    bgView_->layer()->borderColor = Colors::mf(MFColors::brightSkyBlue).uiColor().cgColor();
    playImageView_->setImage(std::optional<ui::Image>());
  } else {
    bgView_->layer()->borderColor = Colors::mf(MFColors::layerDefaultColor).uiColor().cgColor();
    playImageView_->setImage(kit_image::playIcon());
  }
}

void VideoThumbnailCollectionViewCell::prepareForReuse() {
  ui::CollectionViewCell::prepareForReuse();
  disposeBag_ = std::make_unique<rx::DisposeBag>();
}

void VideoThumbnailCollectionViewCell::bind(const VideoThumbnailOutputModel& output) {
  attachBackgroundView();
  const std::weak_ptr<VideoThumbnailCollectionViewCell> weak =
      std::static_pointer_cast<VideoThumbnailCollectionViewCell>(shared_from_this());
  output.driverThumbnailURL
      .drive([weak](const std::string& address) {
        if (const auto cell = weak.lock()) {
          cell->showThumbnail(address);
        }
      })
      .disposed(*disposeBag_);
}

void VideoThumbnailCollectionViewCell::showThumbnail(const std::string& address) {
  setNeedsLayout();
  const auto gradient = informationModel(GradientImageInformation::amcProfile);
  const auto placeholder = image_ext::gradientImageFrom(gradient.arrColors, frame(), gradient.startPoint,
                                                        gradient.endPoint, std::nullopt, kit_image::placeholder());
  thumbnailImageView_->setImage(address, false, placeholder, false);
}

} // namespace dazizo
