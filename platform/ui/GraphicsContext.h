// Drawing into a view during rendering (what `draw(rect)` receives). Backed by Cairo.
#pragma once

#include "platform/ui/AttributedString.h"
#include "platform/ui/BezierPath.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"

namespace ui {

class GraphicsContext {
public:
  /// `native` is the renderer's cairo_t.
  explicit GraphicsContext(void* native) : native_(native) {}
  void saveGState();
  void restoreGState();
  void translate(Float dx, Float dy);
  void scale(Float sx, Float sy);
  void concat(const AffineTransform& t);
  void clip(const BezierPath& path);

  void setFillColor(const Color& c) { fill_ = c; }
  void setStrokeColor(const Color& c) { stroke_ = c; }
  void setLineWidth(Float w) { lineWidth_ = w; }
  void fill(const Rect& r);
  void fill(const BezierPath& path);
  void stroke(const BezierPath& path);
  /// Lays out `text` in the rectangle (width wraps) and draws it from the top.
  void drawText(const AttributedString& text, const Rect& rect, int numberOfLines = 0,
                std::optional<LineBreakMode> lineBreakMode = std::nullopt,
                std::optional<TextAlignment> alignment = std::nullopt);
  /// Draws the image scaled into the rectangle; a template image is drawn in `tint`.
  void drawImage(const Image& image, const Rect& rect, std::optional<Color> tint = std::nullopt);

  void* native() const { return native_; }

private:
  void* native_;
  Color fill_ = Color::black();
  Color stroke_ = Color::black();
  Float lineWidth_ = 1;
};

} // namespace ui
