#include "Dazizo/Video/VideoTableViewCell.h"

#include "Dazizo/Corners/CornersAndBorders.h"
#include "Dazizo/Layout/ViewHelpers.h"
#include "Dazizo/Video/SharedPlayerViewViewModel.h"

namespace dazizo {

VideoTableViewCellViewModelOutput VideoTableViewCellViewModel::transform(const Input&) const {
  return {rx::Driver<VideoModel>::just(videoModel_)};
}

VideoTableViewCell::VideoTableViewCell(ui::TableViewCellStyle style, std::string reuseIdentifier)
    : CustomTableViewCell(style, std::move(reuseIdentifier)) {
  player_->setTranslatesAutoresizingMaskIntoConstraints(false);
  player_->heightAnchor().constraintEqualToConstant(135)->setActive(true);
  view_ext::setCornerRadii(*this, 4);
}

void VideoTableViewCell::attachPlayer() {
  if (weak_from_this().expired() || player_->superview().get() == this) {
    return;
  }
  view_ext::addSubviewWithConstraints(
      *this, player_, [this](const std::shared_ptr<SharedPlayerView>& player) { view_ext::pinEdges(*player, *this); });
}

void VideoTableViewCell::didMoveToSuperview() {
  CustomTableViewCell::didMoveToSuperview();
  attachPlayer();
}

void VideoTableViewCell::layoutSubviews() {
  attachPlayer();
  CustomTableViewCell::layoutSubviews();
}

void VideoTableViewCell::bind(const VideoTableViewCellViewModelOutput& output) {
  attachPlayer();
  const std::weak_ptr<VideoTableViewCell> weak = std::static_pointer_cast<VideoTableViewCell>(shared_from_this());
  output.driverMainVideo
      .drive([weak](const VideoModel& video) {
        const auto cell = weak.lock();
        if (!cell) {
          return;
        }
        const SharedPlayerViewDataModel model(video, cell, avfoundation::LayerVideoGravity::resizeAspectFill,
                                              avfoundation::Time::zero());
        cell->player_->configure(SharedPlayerViewViewModel(model));
      })
      .disposed(*disposeBag_);
}

void VideoTableViewCell::prepareForReuse() {
  CustomTableViewCell::prepareForReuse();
  disposeBag_ = std::make_unique<rx::DisposeBag>();
}

void VideoTableViewCell::presentAVPlayerController(const std::string& url, std::function<void()> completionHandler) {
  if (const auto delegate = delegate_.lock()) {
    delegate->presentAVPlayerController(url, std::move(completionHandler));
  }
}

} // namespace dazizo
