#include "platform/simulator/FrameEncoder.h"

#include <algorithm>
#include <cstring>
#include <future>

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
  if (!whole && !candidates.empty()) {
    // Candidates covering most of the frame go whole without looking for the changed part.
    long covered = 0;
    for (const PixelRect& c : candidates) {
      covered += clampTo(c, frame.width, frame.height).area();
    }
    if (static_cast<double>(covered) > kWholeFrameShare * 1.5 * all.area()) {
      if (previous_.pixels == frame.pixels) {
        return std::nullopt; // drawn again, nothing changed
      }
      whole = true;
    }
  }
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
    // Horizontal strips, so the encodes below can run side by side.
    out.tiles.clear();
    const int strip = (frame.height + kWholeFrameStrips - 1) / kWholeFrameStrips;
    for (int y = 0; y < frame.height; y += strip) {
      out.tiles.push_back({0, y, frame.width, std::min(strip, frame.height - y)});
    }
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
  // Each tile is encoded on its own thread when there are several; the first on this one.
  std::vector<std::future<std::vector<std::uint8_t>>> encodes;
  for (std::size_t i = 1; i < out.tiles.size(); ++i) {
    encodes.push_back(std::async(std::launch::async, [&frame, tile = out.tiles[i]] { return encodePNG(frame, tile); }));
  }
  std::vector<std::vector<std::uint8_t>> pngs;
  pngs.push_back(encodePNG(frame, out.tiles.front()));
  for (auto& e : encodes) {
    pngs.push_back(e.get());
  }
  for (std::size_t i = 0; i < out.tiles.size(); ++i) {
    const PixelRect& t = out.tiles[i];
    const auto& png = pngs[i];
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
