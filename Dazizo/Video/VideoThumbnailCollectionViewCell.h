// One thumbnail of a video container's strip: a rounded frame with the video's image and a small play symbol in
// its bottom-right corner; the selected thumbnail (the main video) has a bright sky blue frame and no symbol. An
// image that cannot be loaded shows a grey gradient of the cell's own size.
#pragma once

#include "Dazizo/BaseViews/ZMView.h"
#include "Dazizo/Images/ZMImageView.h"
#include "Dazizo/Reactive/ViewModelTransformable.h"
#include "Dazizo/Video/VideoModel.h"
#include "platform/rx/Driver.h"
#include "platform/ui/CollectionView.h"

#include <concepts>
#include <memory>

namespace dazizo {

struct VideoThumbnailInputModel {};

struct VideoThumbnailOutputModel {
  /// The video's thumbnail address.
  rx::Driver<std::string> driverThumbnailURL;
  /// The video's title.
  rx::Driver<std::string> driverDescription;
};

class VideoThumbnailViewModel {
public:
  using Input = VideoThumbnailInputModel;
  using Output = VideoThumbnailOutputModel;

  template <VideoModelDataSource Model>
  explicit VideoThumbnailViewModel(const Model& model)
      : videoModel{model.videoURL, model.videoTitle, model.thumbnailURL, model.description, model.videoID} {}

  /// Each driver gives its one element at once and completes.
  Output transform(const Input& input) const;

  const VideoModel videoModel;
};

class VideoThumbnailCollectionViewCell : public ui::CollectionViewCell {
public:
  VideoThumbnailCollectionViewCell();

  void didMoveToSuperview() override;
  void layoutSubviews() override;
  /// Border width 1 from the first drawing on; draws nothing else.
  void draw(const ui::Rect& rect, ui::GraphicsContext& context) override;
  /// Selected: a bright sky blue frame and no play symbol; otherwise the default layer colour and the symbol.
  void setSelected(bool selected) override;
  /// Ends the binding of the last configuration; the image and the selected look stay.
  void prepareForReuse() override;

  /// Renders the gradient placeholder at the cell's current size, then loads the thumbnail over it.
  template <class ViewModel>
  requires UIKitViewModelTransforming<ViewModel, VideoThumbnailInputModel, VideoThumbnailOutputModel>
  void configure(const ViewModel& viewModel) {
    disposeBag_ = std::make_unique<rx::DisposeBag>();
    bind(viewModel.transform(VideoThumbnailInputModel{}));
  }

  const std::shared_ptr<ZMView>& bgView() const { return bgView_; }
  const std::shared_ptr<ZMImageView>& thumbnailImageView() const { return thumbnailImageView_; }
  const std::shared_ptr<ZMImageView>& playImageView() const { return playImageView_; }

private:
  /// The frame and its contents join the cell (itself, not its content view) once the cell is shared.
  void attachBackgroundView();
  void bind(const VideoThumbnailOutputModel& output);
  void showThumbnail(const std::string& address);

  std::unique_ptr<rx::DisposeBag> disposeBag_ = std::make_unique<rx::DisposeBag>();
  std::shared_ptr<ZMView> bgView_;
  std::shared_ptr<ZMImageView> thumbnailImageView_;
  std::shared_ptr<ZMImageView> playImageView_;
};

} // namespace dazizo
