// PNG encoding of a part of a frame, tuned for speed: frames go to a browser over loopback, so fast deflate beats
// small files.
#pragma once

#include "platform/ui/Image.h"

#include <cstdint>
#include <vector>

namespace simulator {

/// A rectangle of whole pixels.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  int area() const { return width * height; }
  bool operator==(const PixelRect&) const = default;
};

/// The pixels of `rect` (inside `bitmap`, premultiplied ARGB32) as an 8-bit RGBA PNG with straight alpha.
std::vector<std::uint8_t> encodePNG(const ui::Bitmap& bitmap, const PixelRect& rect);

} // namespace simulator
