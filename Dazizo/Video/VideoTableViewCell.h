// A table row that shows one video in an inline shared player, 135 points tall, configured from a view model
// that delivers the video.
#pragma once

#include "Dazizo/Cells/CustomTableViewCell.h"
#include "Dazizo/Reactive/ViewModelTransformable.h"
#include "Dazizo/Video/SharedPlayerView.h"
#include "Dazizo/Video/VideoModel.h"
#include "platform/rx/Driver.h"

#include <functional>
#include <memory>

namespace dazizo {

struct VideoTableViewCellViewModelInput {};

struct VideoTableViewCellViewModelOutput {
  rx::Driver<VideoModel> driverMainVideo;
};

class VideoTableViewCellViewModel {
public:
  using Input = VideoTableViewCellViewModelInput;
  using Output = VideoTableViewCellViewModelOutput;

  explicit VideoTableViewCellViewModel(VideoModel model) : videoModel_(std::move(model)) {}
  /// The video, once, at subscription.
  Output transform(const Input& input) const;

private:
  VideoModel videoModel_;
};

/// Shows a row's video full screen.
class VideoTableViewCellDelegate {
public:
  virtual ~VideoTableViewCellDelegate() = default;
  virtual void presentAVPlayerController(const std::string& url, std::function<void()> completionHandler) = 0;
};

class VideoTableViewCell : public CustomTableViewCell, public SharedPlayerViewDelegate {
public:
  explicit VideoTableViewCell(ui::TableViewCellStyle style = ui::TableViewCellStyle::defaultStyle,
                              std::string reuseIdentifier = {});

  /// Each video that arrives configures the player (aspect fill, from the start, the row as its host).
  template <class ViewModel>
  requires UIKitViewModelTransforming<ViewModel, VideoTableViewCellViewModelInput, VideoTableViewCellViewModelOutput>
  void configure(const ViewModel& viewModel) { bind(viewModel.transform(VideoTableViewCellViewModelInput{})); }
  /// Ends the subscription of the last configuration; the player is not reset.
  void prepareForReuse() override;
  void didMoveToSuperview() override;
  void layoutSubviews() override;

  /// Who shows full screen; held weakly. Without one a full-screen request is dropped.
  void setDelegate(const std::shared_ptr<VideoTableViewCellDelegate>& delegate) { delegate_ = delegate; }

  void presentAVPlayerController(const std::string& url, std::function<void()> completionHandler) override;
  void updateVideoState(const avfoundation::Time&) override {}
  /// The row sends no analytics.
  void handleAnalyticsEventMainVideoClicked(std::optional<std::int64_t>, std::optional<std::string>) override {}

  const std::shared_ptr<SharedPlayerView>& player() const { return player_; }

private:
  /// The player joins the row itself (not its content view) once the row is shared.
  void attachPlayer();
  void bind(const VideoTableViewCellViewModelOutput& output);

  std::unique_ptr<rx::DisposeBag> disposeBag_ = std::make_unique<rx::DisposeBag>();
  std::weak_ptr<VideoTableViewCellDelegate> delegate_;
  std::shared_ptr<SharedPlayerView> player_ = SharedPlayerView::make();
};

} // namespace dazizo
