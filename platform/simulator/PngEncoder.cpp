#include "platform/simulator/PngEncoder.h"

#include <array>
#include <stdexcept>
#include <string_view>
#include <zlib.h>

namespace simulator {

namespace {

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v >> 24));
  out.push_back(static_cast<std::uint8_t>(v >> 16));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
  out.push_back(static_cast<std::uint8_t>(v));
}

void chunk(std::vector<std::uint8_t>& out, std::string_view type, const std::uint8_t* data, std::size_t size) {
  put32(out, static_cast<std::uint32_t>(size));
  const std::size_t start = out.size();
  out.insert(out.end(), type.begin(), type.end());
  out.insert(out.end(), data, data + size);
  const auto crc = crc32(0, out.data() + start, static_cast<uInt>(out.size() - start));
  put32(out, static_cast<std::uint32_t>(crc));
}

// One PNG row: the filter byte (Sub: each byte minus the byte one pixel to the left, which turns flat runs into
// zeros that deflate's run-length mode packs well) and the straight-alpha RGBA bytes.
void filteredRow(const std::uint32_t* pixels, int width, std::uint8_t* out) {
  out[0] = 1;
  std::uint8_t* row = out + 1;
  for (int i = 0; i < width; ++i) {
    const std::uint32_t p = pixels[i];
    const std::uint32_t a = p >> 24;
    std::uint32_t r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
    if (a != 255 && a != 0) {
      r = r * 255 / a;
      g = g * 255 / a;
      b = b * 255 / a;
    }
    std::uint8_t* o = row + 4 * i;
    o[0] = static_cast<std::uint8_t>(r);
    o[1] = static_cast<std::uint8_t>(g);
    o[2] = static_cast<std::uint8_t>(b);
    o[3] = static_cast<std::uint8_t>(a);
  }
  for (int i = 4 * width - 1; i >= 4; --i) {
    row[i] = static_cast<std::uint8_t>(row[i] - row[i - 4]);
  }
}

} // namespace

std::vector<std::uint8_t> encodePNG(const ui::Bitmap& bitmap, const PixelRect& rect) {
  if (rect.width <= 0 || rect.height <= 0 || rect.x < 0 || rect.y < 0 || rect.x + rect.width > bitmap.width ||
      rect.y + rect.height > bitmap.height) {
    throw std::invalid_argument("encodePNG: the rectangle is not inside the bitmap");
  }
  std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  std::array<std::uint8_t, 13> header{};
  const auto be = [](std::uint8_t* p, std::uint32_t v) {
    p[0] = static_cast<std::uint8_t>(v >> 24);
    p[1] = static_cast<std::uint8_t>(v >> 16);
    p[2] = static_cast<std::uint8_t>(v >> 8);
    p[3] = static_cast<std::uint8_t>(v);
  };
  be(header.data(), static_cast<std::uint32_t>(rect.width));
  be(header.data() + 4, static_cast<std::uint32_t>(rect.height));
  header[8] = 8; // bits per channel
  header[9] = 6; // RGBA
  chunk(out, "IHDR", header.data(), header.size());

  z_stream z{};
  deflateInit2(&z, 1, Z_DEFLATED, 15, 8, Z_RLE);
  const std::size_t rowBytes = 1 + 4 * static_cast<std::size_t>(rect.width);
  std::vector<std::uint8_t> row(rowBytes);
  std::vector<std::uint8_t> compressed(deflateBound(&z, static_cast<uLong>(rowBytes * rect.height)));
  z.next_out = compressed.data();
  z.avail_out = static_cast<uInt>(compressed.size());
  for (int y = 0; y < rect.height; ++y) {
    const std::uint32_t* src =
        bitmap.pixels.data() + static_cast<std::size_t>(rect.y + y) * bitmap.width + static_cast<std::size_t>(rect.x);
    filteredRow(src, rect.width, row.data());
    z.next_in = row.data();
    z.avail_in = static_cast<uInt>(rowBytes);
    deflate(&z, y + 1 == rect.height ? Z_FINISH : Z_NO_FLUSH);
  }
  const std::size_t size = compressed.size() - z.avail_out;
  deflateEnd(&z);
  chunk(out, "IDAT", compressed.data(), size);
  chunk(out, "IEND", nullptr, 0);
  return out;
}

} // namespace simulator
