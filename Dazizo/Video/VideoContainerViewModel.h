// The view model of a video section: the main player's video, the thumbnail strip, the description, what is
// hidden, the strip's height and the analytics payloads of thumbnail and main-video clicks.
#pragma once

#include "Dazizo/Video/VideoProfileProtocols.h"
#include "platform/rx/Driver.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/IndexPath.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace dazizo {

/// What analytics hear of a click: the video's id and title and the section's code.
struct VideoClickPayload {
  std::int64_t videoID = 0;
  std::string videoTitle;
  std::string amcCode;

  bool operator==(const VideoClickPayload&) const = default;
};

struct VideoContainerInputModel {
  /// An index path each time the user selects a thumbnail; its item indexes `arrVideos`.
  rx::ControlEvent<ui::IndexPath> controlEventItemSelected;
  /// One pulse each time the user starts the main video.
  rx::Driver<rx::Unit> driverMainVideoClicked;
};

struct VideoContainerOutputModel {
  rx::Driver<VideoModel> driverMainVideo;
  rx::Driver<std::vector<VideoModel>> driverThumbnailVideos;
  rx::Driver<std::optional<std::string>> driverDescription;
  rx::Driver<bool> driverShouldHideCollectionView;
  rx::Driver<bool> driverShouldHideDescription;
  rx::Driver<bool> driverShouldHideVideo;
  rx::Driver<std::optional<ui::Float>> driverCollectionViewHeight;
  rx::Driver<std::optional<VideoClickPayload>> driverLogSubtileClick;
  rx::Driver<std::optional<VideoClickPayload>> driverLogMainVideoClick;
};

class VideoContainerViewModel {
public:
  using Input = VideoContainerInputModel;
  using Output = VideoContainerOutputModel;

  explicit VideoContainerViewModel(std::shared_ptr<VideoContainerViewModelDataSource> model)
      : model_(std::move(model)) {}

  /// One-value streams read the model now; per-event mappings read it at each event. The main video starts with
  /// the first and follows each selection (one beyond the list shows the first again); a main-video click names
  /// the video the player shows.
  Output transform(const Input& input) const;

  /// The strip's height for the current list on the main screen's width: none under two videos, else the
  /// thumbnail height (rounded up) plus 17.
  std::optional<ui::Float> heightOfCollectionView() const;

private:
  std::shared_ptr<VideoContainerViewModelDataSource> model_;
};

} // namespace dazizo
