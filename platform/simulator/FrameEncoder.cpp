#include "platform/simulator/FrameEncoder.h"

#include <algorithm>
#include <cstring>

namespace simulator {

namespace {

void put16(std::vector<std::uint8_t>& out, int v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) {
    out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  }
}

PixelRect clampTo(PixelRect r, int width, int height) {
  const int x0 = std::clamp(r.x, 0, width), y0 = std::clamp(r.y, 0, height);
  const int x1 = std::clamp(r.x + r.width, 0, width), y1 = std::clamp(r.y + r.height, 0, height);
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

} // namespace

std::optional<PixelRect> FrameEncoder::changedPart(const ui::Bitmap& frame, PixelRect area) const {
  const auto row = [&](const ui::Bitmap& b, int y) {
    return b.pixels.data() + static_cast<std::size_t>(y) * b.width + static_cast<std::size_t>(area.x);
  };
  const std::size_t bytes = static_cast<std::size_t>(area.width) * 4;
  int top = -1, bottom = -1;
  for (int y = area.y; y < area.y + area.height; ++y) {
    if (std::memcmp(row(frame, y), row(previous_, y), bytes) != 0) {
      top = top < 0 ? y : top;
      bottom = y;
    }
  }
  if (top < 0) {
    return std::nullopt;
  }
  int left = area.x + area.width, right = area.x - 1;
  for (int y = top; y <= bottom; ++y) {
    const std::uint32_t* now = row(frame, y);
    const std::uint32_t* was = row(previous_, y);
    for (int x = 0; x < area.width; ++x) {
      if (now[x] != was[x]) {
        left = std::min(left, area.x + x);
        right = std::max(right, area.x + x);
      }
    }
  }
  return PixelRect{left, top, right - left + 1, bottom - top + 1};
}

void FrameEncoder::remember(const ui::Bitmap& frame, const PixelRect& r) {
  for (int y = r.y; y < r.y + r.height; ++y) {
    const std::size_t at = static_cast<std::size_t>(y) * frame.width + static_cast<std::size_t>(r.x);
    std::memcpy(previous_.pixels.data() + at, frame.pixels.data() + at, static_cast<std::size_t>(r.width) * 4);
  }
}

std::optional<EncodedFrame> FrameEncoder::encode(const ui::Bitmap& frame, const std::vector<PixelRect>& candidates) {
  const PixelRect all{0, 0, frame.width, frame.height};
  if (frame.width <= 0 || frame.height <= 0) {
    return std::nullopt;
  }
  bool whole = whole_ || previous_.width != frame.width || previous_.height != frame.height;
  EncodedFrame out;
  if (!whole) {
    int area = 0;
    for (const PixelRect& c : candidates.empty() ? std::vector<PixelRect>{all} : candidates) {
      const PixelRect clipped = clampTo(c, frame.width, frame.height);
      if (clipped.area() == 0) {
        continue;
      }
      if (auto changed = changedPart(frame, clipped)) {
        out.tiles.push_back(*changed);
        area += changed->area();
      }
    }
    if (out.tiles.empty()) {
      return std::nullopt;
    }
    whole = area > kWholeFrameShare * all.area();
  }
  if (whole) {
    out.tiles.assign(1, all);
    previous_ = frame;
  } else {
    for (const PixelRect& t : out.tiles) {
      remember(frame, t);
    }
  }
  whole_ = false;
  out.whole = whole;
  ++number_;
  std::vector<std::uint8_t>& m = out.message;
  m.push_back('F');
  m.push_back(whole ? 1 : 0);
  put16(m, static_cast<int>(out.tiles.size()));
  put32(m, number_);
  put16(m, frame.width);
  put16(m, frame.height);
  for (const PixelRect& t : out.tiles) {
    const auto png = encodePNG(frame, t);
    put16(m, t.x);
    put16(m, t.y);
    put16(m, t.width);
    put16(m, t.height);
    put32(m, static_cast<std::uint32_t>(png.size()));
    m.insert(m.end(), png.begin(), png.end());
  }
  return out;
}

} // namespace simulator
