#include "platform/ui/Render.h"

#include "platform/foundation/Check.h"
#include "platform/ui/GraphicsContext.h"
#include "platform/ui/TraitCollection.h"
#include "platform/ui/internal/CairoDraw.h"

#include <algorithm>
#include <cmath>

namespace ui {

namespace internal {

void addPath(cairo_t* cr, const BezierPath& path) {
  cairo_new_path(cr);
  for (const auto& e : path.elements()) {
    switch (e.type) {
    case BezierPath::ElementType::moveTo:
      cairo_move_to(cr, e.points[0].x, e.points[0].y);
      break;
    case BezierPath::ElementType::lineTo:
      cairo_line_to(cr, e.points[0].x, e.points[0].y);
      break;
    case BezierPath::ElementType::curveTo:
      cairo_curve_to(cr, e.points[0].x, e.points[0].y, e.points[1].x, e.points[1].y, e.points[2].x, e.points[2].y);
      break;
    case BezierPath::ElementType::closePath:
      cairo_close_path(cr);
      break;
    }
  }
}

void setColor(cairo_t* cr, const Color& color, double alphaFactor) {
  const Color c = color.cgColor();
  cairo_set_source_rgba(cr, c.redComponent(), c.greenComponent(), c.blueComponent(), c.alphaComponent() * alphaFactor);
}

void setLineStyle(cairo_t* cr, LineCap cap, LineJoin join) {
  cairo_set_line_cap(cr, cap == LineCap::round    ? CAIRO_LINE_CAP_ROUND
                         : cap == LineCap::square ? CAIRO_LINE_CAP_SQUARE
                                                  : CAIRO_LINE_CAP_BUTT);
  cairo_set_line_join(cr, join == LineJoin::round   ? CAIRO_LINE_JOIN_ROUND
                          : join == LineJoin::bevel ? CAIRO_LINE_JOIN_BEVEL
                                                    : CAIRO_LINE_JOIN_MITER);
}

void concat(cairo_t* cr, const AffineTransform& t) {
  cairo_matrix_t m;
  cairo_matrix_init(&m, t.a, t.b, t.c, t.d, t.tx, t.ty);
  cairo_transform(cr, &m);
}

void drawImage(cairo_t* cr, const Image& image, const Rect& rect, std::optional<Color> tint, double alpha) {
  // Drawn as shown: turned by the image's orientation.
  const auto bitmap = image.orientedBitmap();
  if (!bitmap || bitmap->width == 0 || bitmap->height == 0 || rect.isEmpty()) {
    return;
  }
  const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, bitmap->width);
  std::vector<unsigned char> data(static_cast<std::size_t>(stride) * bitmap->height);
  for (int y = 0; y < bitmap->height; ++y) {
    std::memcpy(&data[static_cast<std::size_t>(y) * stride],
                &bitmap->pixels[static_cast<std::size_t>(y) * bitmap->width],
                static_cast<std::size_t>(bitmap->width) * 4);
  }
  cairo_surface_t* s =
      cairo_image_surface_create_for_data(data.data(), CAIRO_FORMAT_ARGB32, bitmap->width, bitmap->height, stride);
  // Draws the source rectangle `from` (pixels) into `to` (points).
  // A piece of a resizable image samples only its own pixels (padded at its edges), so caps do not bleed.
  const auto piece = [&](const Rect& from, const Rect& to, bool isolated) {
    if (from.size.width <= 0 || from.size.height <= 0 || to.size.width <= 0 || to.size.height <= 0) {
      return;
    }
    cairo_surface_t* source = isolated ? cairo_surface_create_for_rectangle(s, from.origin.x, from.origin.y,
                                                                            from.size.width, from.size.height)
                                       : cairo_surface_reference(s);
    cairo_save(cr);
    cairo_rectangle(cr, to.origin.x, to.origin.y, to.size.width, to.size.height);
    cairo_clip(cr);
    cairo_translate(cr, to.origin.x, to.origin.y);
    cairo_scale(cr, to.size.width / from.size.width, to.size.height / from.size.height);
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(source);
    if (isolated) {
      cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    }
    if (tint) {
      // A template image is its alpha, painted in the tint.
      setColor(cr, *tint, alpha);
      cairo_mask(cr, pattern);
    } else {
      cairo_set_source(cr, pattern);
      cairo_paint_with_alpha(cr, alpha);
    }
    cairo_pattern_destroy(pattern);
    cairo_restore(cr);
    cairo_surface_destroy(source);
  };
  const EdgeInsets caps = image.capInsets();
  if (caps == EdgeInsets::zero()) {
    piece({0, 0, Float(bitmap->width), Float(bitmap->height)}, rect, false);
  } else {
    // Nine pieces: caps keep their size in points (shrunk together when the rectangle is too small for them).
    const Float sx = Float(bitmap->width) / std::max<Float>(image.size().width, 1e-9);
    const Float sy = Float(bitmap->height) / std::max<Float>(image.size().height, 1e-9);
    const Float fitX = std::min<Float>(1, rect.size.width / std::max<Float>(caps.left + caps.right, 1e-9));
    const Float fitY = std::min<Float>(1, rect.size.height / std::max<Float>(caps.top + caps.bottom, 1e-9));
    const Float srcX[4] = {0, caps.left * sx, bitmap->width - caps.right * sx, Float(bitmap->width)};
    const Float srcY[4] = {0, caps.top * sy, bitmap->height - caps.bottom * sy, Float(bitmap->height)};
    const Float dstX[4] = {rect.minX(), rect.minX() + caps.left * fitX, rect.maxX() - caps.right * fitX, rect.maxX()};
    const Float dstY[4] = {rect.minY(), rect.minY() + caps.top * fitY, rect.maxY() - caps.bottom * fitY, rect.maxY()};
    for (int row = 0; row < 3; ++row) {
      for (int col = 0; col < 3; ++col) {
        piece({srcX[col], srcY[row], srcX[col + 1] - srcX[col], srcY[row + 1] - srcY[row]},
              {dstX[col], dstY[row], dstX[col + 1] - dstX[col], dstY[row + 1] - dstY[row]}, true);
      }
    }
  }
  cairo_surface_destroy(s);
}

} // namespace internal

namespace {

using namespace internal;

BezierPath outline(const Layer& layer) {
  const Rect b = layer.bounds();
  if (layer.cornerRadius > 0) {
    return BezierPath::roundedRect(b, layer.maskedCorners, {layer.cornerRadius, layer.cornerRadius});
  }
  return BezierPath::rect(b);
}

// Three box blurs approximate a Gaussian; `radius` in pixels.
void blurAlpha(std::vector<float>& a, int w, int h, int radius) {
  if (radius <= 0) {
    return;
  }
  std::vector<float> tmp(a.size());
  for (int pass = 0; pass < 3; ++pass) {
    for (int y = 0; y < h; ++y) {
      float sum = 0;
      const float* row = &a[static_cast<std::size_t>(y) * w];
      for (int x = -radius; x <= radius; ++x) {
        sum += row[std::clamp(x, 0, w - 1)];
      }
      for (int x = 0; x < w; ++x) {
        tmp[static_cast<std::size_t>(y) * w + x] = sum / (2 * radius + 1);
        sum += row[std::min(x + radius + 1, w - 1)] - row[std::max(x - radius, 0)];
      }
    }
    for (int x = 0; x < w; ++x) {
      float sum = 0;
      for (int y = -radius; y <= radius; ++y) {
        sum += tmp[static_cast<std::size_t>(std::clamp(y, 0, h - 1)) * w + x];
      }
      for (int y = 0; y < h; ++y) {
        a[static_cast<std::size_t>(y) * w + x] = sum / (2 * radius + 1);
        sum += tmp[static_cast<std::size_t>(std::min(y + radius + 1, h - 1)) * w + x] -
               tmp[static_cast<std::size_t>(std::max(y - radius, 0)) * w + x];
      }
    }
  }
}

void drawShadow(cairo_t* cr, const Layer& layer, const BezierPath& shape) {
  // Clipping to the bounds clips the shadow away, as on the platform.
  if (layer.shadowOpacity <= 0 || !layer.shadowColor || layer.masksToBounds) {
    return;
  }
  const BezierPath path = layer.shadowPath ? *layer.shadowPath : shape;
  if (path.isEmpty()) {
    return;
  }
  // Blur in device pixels: find how large a point is on the target.
  double ux = 1, uy = 0;
  cairo_user_to_device_distance(cr, &ux, &uy);
  const double scale = std::max(0.01, std::hypot(ux, uy));
  const Rect bounds = path.bounds();
  const double pad = layer.shadowRadius * 2 + 2;
  const Rect area = bounds.insetBy(-pad, -pad);
  const int w = std::max(1, static_cast<int>(std::ceil(area.width() * scale)));
  const int h = std::max(1, static_cast<int>(std::ceil(area.height() * scale)));
  if (static_cast<long>(w) * h > 40'000'000) {
    return;
  }
  cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
  cairo_t* mc = cairo_create(mask);
  cairo_scale(mc, scale, scale);
  cairo_translate(mc, -area.minX(), -area.minY());
  addPath(mc, path);
  cairo_set_source_rgba(mc, 0, 0, 0, 1);
  cairo_fill(mc);
  cairo_destroy(mc);
  cairo_surface_flush(mask);
  const int stride = cairo_image_surface_get_stride(mask);
  unsigned char* data = cairo_image_surface_get_data(mask);
  std::vector<float> alpha(static_cast<std::size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      alpha[static_cast<std::size_t>(y) * w + x] = data[y * stride + x] / 255.0f;
    }
  }
  // The platform's shadow radius behaves like a Gaussian with sigma about radius / 2.
  const double sigma = layer.shadowRadius / 2 * scale;
  blurAlpha(alpha, w, h, static_cast<int>(std::lround(sigma * 1.2)));
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      data[y * stride + x] =
          static_cast<unsigned char>(std::clamp(alpha[static_cast<std::size_t>(y) * w + x], 0.0f, 1.0f) * 255);
    }
  }
  cairo_surface_mark_dirty(mask);
  cairo_surface_set_device_scale(mask, scale, scale);
  cairo_save(cr);
  setColor(cr, *layer.shadowColor, layer.shadowOpacity);
  cairo_mask_surface(cr, mask, area.minX() + layer.shadowOffset.width, area.minY() + layer.shadowOffset.height);
  cairo_restore(cr);
  cairo_surface_destroy(mask);
}

void drawGradient(cairo_t* cr, const GradientLayer& g, const BezierPath& shape) {
  if (g.colors.empty()) {
    return;
  }
  const Rect b = g.bounds();
  cairo_pattern_t* p = nullptr;
  const Point s{b.minX() + g.startPoint.x * b.width(), b.minY() + g.startPoint.y * b.height()};
  const Point e{b.minX() + g.endPoint.x * b.width(), b.minY() + g.endPoint.y * b.height()};
  if (g.type == GradientLayer::Type::radial) {
    p = cairo_pattern_create_radial(s.x, s.y, 0, s.x, s.y, std::hypot(e.x - s.x, e.y - s.y));
  } else {
    p = cairo_pattern_create_linear(s.x, s.y, e.x, e.y);
  }
  const std::size_t n = g.colors.size();
  for (std::size_t i = 0; i < n; ++i) {
    const double offset = i < g.locations.size() ? g.locations[i] : (n == 1 ? 0.0 : double(i) / double(n - 1));
    const Color c = g.colors[i].cgColor();
    cairo_pattern_add_color_stop_rgba(p, offset, c.redComponent(), c.greenComponent(), c.blueComponent(),
                                      c.alphaComponent());
  }
  addPath(cr, shape);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

double pathLength(cairo_t* cr) {
  cairo_path_t* flat = cairo_copy_path_flat(cr);
  double length = 0, x = 0, y = 0, sx = 0, sy = 0;
  for (int i = 0; i < flat->num_data; i += flat->data[i].header.length) {
    const cairo_path_data_t* d = &flat->data[i];
    switch (d->header.type) {
    case CAIRO_PATH_MOVE_TO:
      x = sx = d[1].point.x;
      y = sy = d[1].point.y;
      break;
    case CAIRO_PATH_LINE_TO:
      length += std::hypot(d[1].point.x - x, d[1].point.y - y);
      x = d[1].point.x;
      y = d[1].point.y;
      break;
    case CAIRO_PATH_CLOSE_PATH:
      length += std::hypot(sx - x, sy - y);
      x = sx;
      y = sy;
      break;
    case CAIRO_PATH_CURVE_TO:
      break;
    }
  }
  cairo_path_destroy(flat);
  return length;
}

void drawShape(cairo_t* cr, const ShapeLayer& s) {
  if (!s.path || s.path->isEmpty()) {
    return;
  }
  if (s.fillColor) {
    addPath(cr, *s.path);
    setColor(cr, *s.fillColor);
    cairo_set_fill_rule(cr, s.evenOddFill ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
    cairo_fill(cr);
  }
  if (s.strokeColor && s.lineWidth > 0 && s.strokeEnd > s.strokeStart) {
    addPath(cr, *s.path);
    setColor(cr, *s.strokeColor);
    cairo_set_line_width(cr, s.lineWidth);
    setLineStyle(cr, s.lineCap, s.lineJoin);
    cairo_set_miter_limit(cr, s.miterLimit);
    if (s.strokeStart > 0 || s.strokeEnd < 1) {
      // Partial strokes: one dash covering the visible part of the path.
      const double length = pathLength(cr);
      const double start = std::clamp<double>(s.strokeStart, 0, 1) * length;
      const double end = std::clamp<double>(s.strokeEnd, 0, 1) * length;
      const double dashes[2] = {end - start, length + 1};
      cairo_set_dash(cr, dashes, 2, -start);
    } else if (!s.lineDashPattern.empty()) {
      std::vector<double> dashes(s.lineDashPattern.begin(), s.lineDashPattern.end());
      cairo_set_dash(cr, dashes.data(), static_cast<int>(dashes.size()), s.lineDashPhase);
    }
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
  }
}

void renderLayer(cairo_t* cr, const Layer& layer, bool isRoot);

// Sublayers in drawing order: by z position, the tree's order among equals.
std::vector<const Layer*> byZPosition(const std::vector<std::shared_ptr<Layer>>& sublayers) {
  std::vector<const Layer*> order;
  order.reserve(sublayers.size());
  for (const auto& sub : sublayers) {
    order.push_back(sub.get());
  }
  std::ranges::stable_sort(order, {}, [](const Layer* l) { return l->zPosition; });
  return order;
}

// Draws the layer's content in its bounds coordinates (the current transform).
void renderContent(cairo_t* cr, const Layer& layer) {
  const BezierPath shape = outline(layer);
  drawShadow(cr, layer, shape);
  cairo_save(cr);
  if (layer.masksToBounds) {
    addPath(cr, shape);
    cairo_clip(cr);
  }
  if (layer.backgroundColor) {
    addPath(cr, shape);
    setColor(cr, *layer.backgroundColor);
    cairo_fill(cr);
  }
  if (const auto* g = dynamic_cast<const GradientLayer*>(&layer)) {
    drawGradient(cr, *g, shape);
  }
  if (const auto* s = dynamic_cast<const ShapeLayer*>(&layer)) {
    drawShape(cr, *s);
  }
  if (layer.contents) {
    drawImage(cr, *layer.contents, layer.bounds(), std::nullopt);
  }
  {
    cairo_save(cr);
    GraphicsContext context(cr);
    layer.draw(context);
    cairo_restore(cr);
  }
  if (View* view = layer.delegate()) {
    cairo_save(cr);
    GraphicsContext context(cr);
    // Dynamic colours in the view's drawing resolve for its own traits (dark appearance in a dark window).
    const ScopedTraitCollection traits(view->traitCollection());
    view->draw(view->bounds(), context);
    cairo_restore(cr);
  }
  for (const Layer* sub : byZPosition(layer.sublayers())) {
    renderLayer(cr, *sub, false);
  }
  cairo_restore(cr);
  if (layer.borderWidth > 0) {
    // The border lies inside the bounds, above the sublayers.
    const Float half = layer.borderWidth / 2;
    const Rect inner = layer.bounds().insetBy(half, half);
    const Float r = std::max<Float>(0, layer.cornerRadius - half);
    addPath(cr, r > 0 ? BezierPath::roundedRect(inner, layer.maskedCorners, {r, r}) : BezierPath::rect(inner));
    setColor(cr, layer.borderColor);
    cairo_set_line_width(cr, layer.borderWidth);
    cairo_stroke(cr);
  }
}

void renderLayer(cairo_t* cr, const Layer& layer, bool isRoot) {
  if (layer.isHidden || layer.opacity <= 0) {
    return;
  }
  cairo_save(cr);
  if (!isRoot) {
    concat(cr, layer.transformToSuperlayer());
  }
  const bool group = layer.opacity < 1 || layer.mask;
  if (group) {
    cairo_push_group(cr);
  }
  renderContent(cr, layer);
  if (group) {
    cairo_pattern_t* content = cairo_pop_group(cr);
    if (layer.mask) {
      cairo_push_group(cr);
      renderLayer(cr, *layer.mask, false);
      cairo_pattern_t* mask = cairo_pop_group(cr);
      cairo_push_group(cr);
      cairo_set_source(cr, content);
      cairo_mask(cr, mask);
      cairo_pattern_destroy(mask);
      cairo_pattern_destroy(content);
      content = cairo_pop_group(cr);
    }
    cairo_set_source(cr, content);
    cairo_paint_with_alpha(cr, layer.opacity);
    cairo_pattern_destroy(content);
  }
  cairo_restore(cr);
}

cairo_surface_t* renderSurface(View& view, Float scale) {
  view.layoutIfNeeded();
  const Rect b = view.bounds();
  const int w = std::max(1, static_cast<int>(std::ceil(b.width() * scale)));
  const int h = std::max(1, static_cast<int>(std::ceil(b.height() * scale)));
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(surface);
  cairo_scale(cr, scale, scale);
  cairo_translate(cr, -b.minX(), -b.minY());
  renderLayer(cr, *view.layer(), true);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  return surface;
}

} // namespace

Image renderImage(View& view, Float scale) {
  DUDUV_DCHECK_MAIN_THREAD();
  cairo_surface_t* s = renderSurface(view, scale);
  auto bitmap = std::make_shared<Bitmap>();
  bitmap->width = cairo_image_surface_get_width(s);
  bitmap->height = cairo_image_surface_get_height(s);
  const int stride = cairo_image_surface_get_stride(s);
  const unsigned char* data = cairo_image_surface_get_data(s);
  bitmap->pixels.resize(static_cast<std::size_t>(bitmap->width) * bitmap->height);
  for (int y = 0; y < bitmap->height; ++y) {
    std::memcpy(&bitmap->pixels[static_cast<std::size_t>(y) * bitmap->width], data + y * stride,
                static_cast<std::size_t>(bitmap->width) * 4);
  }
  cairo_surface_destroy(s);
  return Image::fromBitmap(std::move(bitmap), scale);
}

void renderInContext(View& view, GraphicsContext& context) {
  DUDUV_DCHECK_MAIN_THREAD();
  view.layoutIfNeeded();
  auto* cr = static_cast<cairo_t*>(context.native());
  cairo_save(cr);
  cairo_translate(cr, -view.bounds().minX(), -view.bounds().minY());
  renderLayer(cr, *view.layer(), true);
  cairo_restore(cr);
}

void renderLayerInContext(const Layer& layer, GraphicsContext& context) {
  auto* cr = static_cast<cairo_t*>(context.native());
  cairo_save(cr);
  cairo_translate(cr, -layer.bounds().minX(), -layer.bounds().minY());
  renderLayer(cr, layer, true);
  cairo_restore(cr);
}

void renderRegion(View& view, Float scale, const Rect& region, Bitmap& target) {
  DUDUV_DCHECK_MAIN_THREAD();
  view.layoutIfNeeded();
  const Rect b = view.bounds();
  const int w = std::max(1, static_cast<int>(std::ceil(b.width() * scale)));
  const int h = std::max(1, static_cast<int>(std::ceil(b.height() * scale)));
  if (target.width != w || target.height != h) {
    target.width = w;
    target.height = h;
    target.pixels.assign(static_cast<std::size_t>(w) * h, 0);
  }
  // The clip in whole pixels, so no pixel at the region's edge is half redrawn over its old value.
  const int x0 = std::clamp(static_cast<int>(std::floor(region.minX() * scale)), 0, w);
  const int y0 = std::clamp(static_cast<int>(std::floor(region.minY() * scale)), 0, h);
  const int x1 = std::clamp(static_cast<int>(std::ceil(region.maxX() * scale)), 0, w);
  const int y1 = std::clamp(static_cast<int>(std::ceil(region.maxY() * scale)), 0, h);
  if (x1 <= x0 || y1 <= y0) {
    return;
  }
  cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(target.pixels.data()),
                                                                 CAIRO_FORMAT_ARGB32, w, h, w * 4);
  cairo_t* cr = cairo_create(surface);
  cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
  cairo_clip(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_paint(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  cairo_scale(cr, scale, scale);
  cairo_translate(cr, -b.minX(), -b.minY());
  renderLayer(cr, *view.layer(), true);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  cairo_surface_destroy(surface);
}

bool renderPNG(View& view, const std::filesystem::path& path, Float scale) {
  DUDUV_DCHECK_MAIN_THREAD();
  cairo_surface_t* s = renderSurface(view, scale);
  const cairo_status_t status = cairo_surface_write_to_png(s, path.c_str());
  cairo_surface_destroy(s);
  return status == CAIRO_STATUS_SUCCESS;
}

} // namespace ui
