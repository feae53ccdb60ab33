// What configures one inline player view: its video, how the picture fills the layer, where playback starts and
// the host that hears full-screen requests and start-of-play reports; and the player's state.
#pragma once

#include "Dazizo/Video/VideoModel.h"
#include "platform/avfoundation/PlayerLayer.h"
#include "platform/avfoundation/Time.h"

#include <functional>
#include <memory>

namespace dazizo {

/// The player as its view model and view see it.
enum class PlayerState {
  /// Nothing has played in the view yet, or it was reset: it shows the video's placeholder image.
  preplay,
  /// The video is to play.
  play,
  /// Paused, or at the end.
  pause,
};

/// The host of a player view.
class SharedPlayerViewDelegate {
public:
  virtual ~SharedPlayerViewDelegate() = default;
  /// Show the video at `url` full screen and call `completionHandler` once it is shown.
  virtual void presentAVPlayerController(const std::string& url, std::function<void()> completionHandler) = 0;
  /// The player view never calls it.
  virtual void updateVideoState(const avfoundation::Time& seekTime) = 0;
  /// The user started the video in the player view.
  virtual void handleAnalyticsEventMainVideoClicked(std::optional<std::int64_t> id,
                                                    std::optional<std::string> videoTitle) = 0;
};

/// What a player view model reads: the host, the gravity, the start time and the video.
class SharedPlayerViewModelDataSource {
public:
  virtual ~SharedPlayerViewModelDataSource() = default;
  /// None once the host is gone.
  virtual std::shared_ptr<SharedPlayerViewDelegate> delegate() const = 0;
  virtual avfoundation::LayerVideoGravity videoGravity() const = 0;
  virtual avfoundation::Time seekTime() const = 0;
  virtual VideoModel videoModel() const = 0;
};

/// The standard configuration. The host is held weakly, so copies never keep it alive.
class SharedPlayerViewDataModel : public SharedPlayerViewModelDataSource {
public:
  SharedPlayerViewDataModel(VideoModel videoModel, const std::shared_ptr<SharedPlayerViewDelegate>& delegate,
                            avfoundation::LayerVideoGravity videoGravity,
                            avfoundation::Time seekTime = avfoundation::Time::zero())
      : delegate_(delegate), videoGravity_(videoGravity), seekTime_(seekTime), videoModel_(std::move(videoModel)) {}

  std::shared_ptr<SharedPlayerViewDelegate> delegate() const override { return delegate_.lock(); }
  void setDelegate(const std::shared_ptr<SharedPlayerViewDelegate>& delegate) { delegate_ = delegate; }
  avfoundation::LayerVideoGravity videoGravity() const override { return videoGravity_; }
  avfoundation::Time seekTime() const override { return seekTime_; }
  VideoModel videoModel() const override { return videoModel_; }
  void setVideoModel(VideoModel videoModel) { videoModel_ = std::move(videoModel); }

private:
  std::weak_ptr<SharedPlayerViewDelegate> delegate_;
  avfoundation::LayerVideoGravity videoGravity_;
  avfoundation::Time seekTime_;
  VideoModel videoModel_;
};

} // namespace dazizo
