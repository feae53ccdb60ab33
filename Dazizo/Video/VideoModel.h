// One video as the kit's players and thumbnails know it, and what any other record must offer to stand for one.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>

namespace dazizo {

struct VideoModel {
  /// Address of the video stream.
  std::string videoURL;
  /// Shown with the video and sent with analytics.
  std::string videoTitle;
  /// The placeholder image shown before playing.
  std::string thumbnailURL;
  std::optional<std::string> description;
  /// Sent with analytics.
  std::optional<std::int64_t> videoID;

  bool operator==(const VideoModel&) const = default;
};

/// A record that describes a video by the same five read-only fields as `VideoModel`.
template <class T>
concept VideoModelDataSource = requires(const T& video) {
  { video.videoURL } -> std::convertible_to<std::string>;
  { video.videoTitle } -> std::convertible_to<std::string>;
  { video.thumbnailURL } -> std::convertible_to<std::string>;
  { video.description } -> std::convertible_to<std::optional<std::string>>;
  { video.videoID } -> std::convertible_to<std::optional<std::int64_t>>;
};

static_assert(VideoModelDataSource<VideoModel>);

} // namespace dazizo
