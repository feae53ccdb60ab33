#include "platform/ui/GraphicsImageRenderer.h"

#include "platform/ui/Screen.h"

#include <cairo.h>
#include <cmath>
#include <cstring>

namespace ui {

GraphicsImageRenderer::GraphicsImageRenderer(Size size, GraphicsImageRendererFormat format)
    : size_(size), format_(format) {
  if (!(format_.scale > 0)) {
    format_.scale = Screen::main().scale();
  }
}

Image GraphicsImageRenderer::image(const std::function<void(GraphicsContext&)>& actions) const {
  const Float scale = format_.scale;
  const double w = std::ceil(size_.width * scale - 1e-9), h = std::ceil(size_.height * scale - 1e-9);
  // Cairo refuses surfaces above 32767 pixels a side.
  if (!(w >= 1 && h >= 1) || w > 32767 || h > 32767) {
    return Image::empty(size_, scale);
  }
  const int pw = static_cast<int>(w), ph = static_cast<int>(h);
  cairo_surface_t* surface =
      cairo_image_surface_create(format_.opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, pw, ph);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return Image::empty(size_, scale);
  }
  cairo_t* cr = cairo_create(surface);
  if (format_.opaque) {
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
  }
  cairo_scale(cr, scale, scale);
  GraphicsContext context(cr);
  if (actions) {
    actions(context);
  }
  cairo_destroy(cr);
  cairo_surface_flush(surface);

  auto bitmap = std::make_shared<Bitmap>();
  bitmap->width = pw;
  bitmap->height = ph;
  bitmap->pixels.resize(static_cast<std::size_t>(pw) * static_cast<std::size_t>(ph));
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  for (int y = 0; y < ph; ++y) {
    std::memcpy(&bitmap->pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(pw)], data + y * stride,
                static_cast<std::size_t>(pw) * 4);
  }
  if (format_.opaque) {
    for (std::uint32_t& p : bitmap->pixels) {
      p |= 0xFF000000u; // RGB24 leaves the top byte undefined
    }
  }
  cairo_surface_destroy(surface);
  return Image::fromBitmap(std::move(bitmap), scale);
}

std::optional<Color> areaAverageColor(const Image& image) {
  const auto& bitmap = image.bitmap();
  if (!bitmap || bitmap->pixels.empty()) {
    return std::nullopt;
  }
  // Pixels are premultiplied: summing them weights each colour by its alpha.
  double r = 0, g = 0, b = 0, a = 0;
  for (std::uint32_t p : bitmap->pixels) {
    a += (p >> 24) & 0xFF;
    r += (p >> 16) & 0xFF;
    g += (p >> 8) & 0xFF;
    b += p & 0xFF;
  }
  const double n = static_cast<double>(bitmap->pixels.size());
  if (a == 0) {
    return Color(0, 0, 0, 0);
  }
  return Color(r / a, g / a, b / a, a / (255.0 * n));
}

} // namespace ui
