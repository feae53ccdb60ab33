#include "platform/ui/GraphicsContext.h"

#include "platform/ui/internal/CairoDraw.h"
#include "platform/ui/internal/TextEngine.h"

#include <algorithm>

namespace ui {

namespace {
cairo_t* cr(void* p) {
  return static_cast<cairo_t*>(p);
}

cairo_operator_t cairoOperator(BlendMode mode) {
  switch (mode) {
  case BlendMode::normal: return CAIRO_OPERATOR_OVER;
  case BlendMode::multiply: return CAIRO_OPERATOR_MULTIPLY;
  case BlendMode::clear: return CAIRO_OPERATOR_CLEAR;
  case BlendMode::copy: return CAIRO_OPERATOR_SOURCE;
  }
  return CAIRO_OPERATOR_OVER;
}
} // namespace

void GraphicsContext::saveGState() {
  cairo_save(cr(native_));
}
void GraphicsContext::restoreGState() {
  cairo_restore(cr(native_));
}
void GraphicsContext::translate(Float dx, Float dy) {
  cairo_translate(cr(native_), dx, dy);
}
void GraphicsContext::scale(Float sx, Float sy) {
  cairo_scale(cr(native_), sx, sy);
}
void GraphicsContext::concat(const AffineTransform& t) {
  internal::concat(cr(native_), t);
}

void GraphicsContext::clip(const BezierPath& path) {
  internal::addPath(cr(native_), path);
  cairo_clip(cr(native_));
}

void GraphicsContext::fill(const Rect& r) {
  fill(BezierPath::rect(r));
}

void GraphicsContext::setBlendMode(BlendMode mode) {
  cairo_set_operator(cr(native_), cairoOperator(mode));
}

void GraphicsContext::setAlpha(Float alpha) {
  alpha_ = std::clamp<Float>(alpha, 0, 1);
}

void GraphicsContext::fill(const BezierPath& path) {
  internal::addPath(cr(native_), path);
  internal::setColor(cr(native_), fill_, alpha_);
  cairo_set_fill_rule(cr(native_), path.usesEvenOddFillRule ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
  cairo_fill(cr(native_));
}

void GraphicsContext::stroke(const BezierPath& path) {
  internal::addPath(cr(native_), path);
  internal::setColor(cr(native_), stroke_, alpha_);
  cairo_set_line_width(cr(native_), path.lineWidth > 0 ? path.lineWidth : lineWidth_);
  internal::setLineStyle(cr(native_), path.lineCapStyle, path.lineJoinStyle);
  cairo_stroke(cr(native_));
}

void GraphicsContext::strokePath() {
  internal::addPath(cr(native_), path_);
  internal::setColor(cr(native_), stroke_, alpha_);
  cairo_set_line_width(cr(native_), lineWidth_);
  internal::setLineStyle(cr(native_), lineCap_, lineJoin_);
  cairo_stroke(cr(native_));
  path_.removeAllPoints();
}

void GraphicsContext::fillPath() {
  fill(path_);
  path_.removeAllPoints();
}

void GraphicsContext::drawText(const AttributedString& text, const Rect& rect, int numberOfLines,
                               std::optional<LineBreakMode> lineBreakMode, std::optional<TextAlignment> alignment) {
  if (text.length() == 0) {
    return;
  }
  std::lock_guard lock(internal::textMutex());
  internal::LaidOutText laid =
      internal::layoutText(text, rect.size.width, numberOfLines, lineBreakMode, alignment, internal::sharedContext());
  cairo_save(cr(native_));
  cairo_move_to(cr(native_), rect.origin.x + laid.originX, rect.origin.y);
  // Colours come from the attributes; default to black where a run sets none.
  cairo_set_source_rgba(cr(native_), 0, 0, 0, 1);
  pango_cairo_show_layout(cr(native_), laid.layout.get());
  cairo_restore(cr(native_));
}

void GraphicsContext::drawImage(const Image& image, const Rect& rect, std::optional<Color> tint) {
  internal::drawImage(cr(native_), image, rect, tint, alpha_);
}

void GraphicsContext::drawImage(const Image& image, const Rect& rect, BlendMode mode, Float alpha) {
  cairo_save(cr(native_));
  setBlendMode(mode);
  internal::drawImage(cr(native_), image, rect, std::nullopt, alpha_ * std::clamp<Float>(alpha, 0, 1));
  cairo_restore(cr(native_));
}

} // namespace ui
