// Turns drawn frames into the messages the page draws: only the pixels that changed since the last frame sent, as
// PNG tiles, or the whole frame when most of it changed.
#pragma once

#include "platform/simulator/PngEncoder.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace simulator {

/// One frame message (binary, little-endian): 'F', flags (1 = the whole frame, in strips), u16 tile count, u32
/// frame number, u16 frame width, u16 frame height; then per tile u16 x, y, width, height (pixels), u32 byte count
/// and the PNG.
struct EncodedFrame {
  bool whole = false;
  std::vector<PixelRect> tiles;
  std::vector<std::uint8_t> message;
};

class FrameEncoder {
public:
  /// Above this share of the frame's area, changed tiles are sent as one whole frame.
  static constexpr double kWholeFrameShare = 0.5;
  /// A whole frame goes as this many horizontal strips, encoded side by side.
  static constexpr int kWholeFrameStrips = 4;

  /// Compares `frame` with the last frame encoded, inside `candidates` (pixel rectangles where something may have
  /// changed; the whole frame when empty), and encodes what differs. None when no pixel changed. The first frame,
  /// a frame of another size, the frame after `resendWhole()` and a changed frame whose candidates cover more
  /// than three quarters of it go whole.
  std::optional<EncodedFrame> encode(const ui::Bitmap& frame, const std::vector<PixelRect>& candidates);
  /// The next frame is sent whole (a page connected and has nothing yet).
  void resendWhole() { whole_ = true; }
  std::uint32_t framesSent() const { return number_; }

private:
  std::optional<PixelRect> changedPart(const ui::Bitmap& frame, PixelRect area) const;
  void remember(const ui::Bitmap& frame, const PixelRect& rect);

  ui::Bitmap previous_;
  bool whole_ = true;
  std::uint32_t number_ = 0;
};

} // namespace simulator
