// What the stand-in knows about each media address, in place of decoding real files: set by tests and the sandbox.
#pragma once

#include "platform/avfoundation/Time.h"
#include "platform/ui/Image.h"

#include <optional>
#include <string>

namespace avfoundation {

struct MediaInfo {
  Time duration = Time::zero();
  /// Drawn as every frame; without one a frame is a plain dark picture with its time on it.
  std::optional<ui::Image> posterImage;
  /// Clock time from the item's creation until its playback is likely to keep up (buffering before that).
  double startupDelay = 0;
  /// Seeks with a tolerance land on a multiple of this interval when one lies within the tolerance; zero means
  /// every time is a key frame.
  Time keyFrameInterval = Time::zero();
};

/// Address → media info. An address that is not registered behaves as a stream that cannot be loaded: its items
/// fail, their duration is indefinite and they never become likely to keep up.
class MediaRegistry {
public:
  static void registerMedia(const std::string& address, MediaInfo info);
  static void unregisterMedia(const std::string& address);
  static std::optional<MediaInfo> info(const std::string& address);
  /// Forgets every address (tests).
  static void removeAll();
};

} // namespace avfoundation
