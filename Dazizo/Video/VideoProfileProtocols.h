// The protocols between the kit's video views and the screens that own them: full-screen presentation, the video
// container's host and its content.
#pragma once

#include "Dazizo/Video/VideoModel.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace dazizo {

/// A marker for view controllers: adopting it gives them `showAVPlayerController`.
class SharedAVPlayerFullScreenPresentable {
public:
  virtual ~SharedAVPlayerFullScreenPresentable() = default;

  /// Presents the video at `url` full screen in a player of its own (not the shared one), started where the
  /// shared player stands, and calls `completionHandler` once presented. An address that is no URL is reported
  /// ("could not get shared player instance") and presents nothing; so does an adopter that is no view controller.
  void showAVPlayerController(const std::string& url, std::function<void()> completionHandler);
};

/// The screen that owns a video container.
class VideoContainerViewDelegate : public SharedAVPlayerFullScreenPresentable {
public:
  /// The container forwards its player's full-screen request unchanged.
  virtual void presentAVPlayerController(const std::string& url, std::function<void()> completionHandler) = 0;
  /// The container's height changed (its description was expanded).
  virtual void heightChanged() {}
  virtual void logAnalyticsEventMainVideoClicked(std::optional<std::int64_t> /*id*/,
                                                 std::optional<std::string> /*videoTitle*/,
                                                 std::optional<std::string> /*amcCode*/) {}
  virtual void logAnalyticsEventSubtileVideoClicked(std::optional<std::int64_t> /*id*/,
                                                    std::optional<std::string> /*videoTitle*/,
                                                    std::optional<std::string> /*amcCode*/) {}
};

/// The content of one video container.
class VideoContainerViewModelDataSource {
public:
  virtual ~VideoContainerViewModelDataSource() = default;
  virtual std::optional<std::string> amcCode() const = 0;
  virtual std::vector<VideoModel> arrVideos() const = 0;
  virtual std::optional<std::string> description() const = 0;
  virtual void setDescription(std::optional<std::string> description) = 0;
};

class VideoContainerModel : public VideoContainerViewModelDataSource {
public:
  VideoContainerModel(std::vector<VideoModel> arrVideos, std::optional<std::string> description,
                      std::optional<std::string> amcCode)
      : amcCode_(std::move(amcCode)), arrVideos_(std::move(arrVideos)), description_(std::move(description)) {}

  std::optional<std::string> amcCode() const override { return amcCode_; }
  std::vector<VideoModel> arrVideos() const override { return arrVideos_; }
  std::optional<std::string> description() const override { return description_; }
  void setDescription(std::optional<std::string> description) override { description_ = std::move(description); }

private:
  std::optional<std::string> amcCode_;
  std::vector<VideoModel> arrVideos_;
  std::optional<std::string> description_;
};

} // namespace dazizo
