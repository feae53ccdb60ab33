// One piece of media to play: its address, duration, playback position and buffering state.
#pragma once

#include "platform/avfoundation/MediaRegistry.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/URL.h"

#include <memory>

namespace avfoundation {

class PlayerItem {
public:
  /// Posted on the default centre, with the item as object, when playback reaches the item's end.
  static inline const std::string didPlayToEndTimeNotification = "AVPlayerItemDidPlayToEndTimeNotification";

  enum class Status { unknown, readyToPlay, failed };

  /// The item's media comes from `MediaRegistry` as it is when the item is made.
  static std::shared_ptr<PlayerItem> make(foundation::URL url);
  explicit PlayerItem(foundation::URL url);

  const foundation::URL& url() const { return url_; }
  /// Ready for a registered address, failed for any other.
  Status status() const { return info_ ? Status::readyToPlay : Status::failed; }
  /// Indefinite when the media could not be loaded.
  Time duration() const;
  Time currentTime() const;
  /// True once the media's start-up delay has passed on the clock; never for media that could not be loaded.
  bool isPlaybackLikelyToKeepUp() const;
  const std::optional<MediaInfo>& media() const { return info_; }

private:
  friend class Player;

  foundation::Nanos positionAt(foundation::Nanos now) const;
  /// From `now` the position advances at `rate` (0 holds it still).
  void setAdvance(foundation::Nanos now, double rate);
  void setPosition(foundation::Nanos now, foundation::Nanos position);
  foundation::Nanos durationNanos() const;
  foundation::Nanos readyAt() const { return readyAt_; }

  foundation::URL url_;
  std::optional<MediaInfo> info_;
  foundation::Nanos readyAt_{};
  foundation::Nanos anchorPosition_{};
  foundation::Nanos anchorClock_{};
  double rate_ = 0;
};

/// A time on the clock's nanosecond scale.
Time timeFromNanos(foundation::Nanos nanos);
/// Numeric and infinite times to nanoseconds (infinity saturates); invalid and indefinite ones give none.
std::optional<foundation::Nanos> nanosFromTime(const Time& time);

} // namespace avfoundation
