// Drawing into a view during rendering (what `draw(rect)` receives). Backed by Cairo.
#pragma once

#include "platform/ui/AttributedString.h"
#include "platform/ui/BezierPath.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"

namespace ui {

/// How drawn pixels combine with what the context holds.
enum class BlendMode {
  normal,   // over what is there
  multiply, // darkens by the drawn colour
  clear,    // erases what the drawing covers
  copy      // replaces what the drawing covers, transparency included
};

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
  /// Line ends and corners of the context's own path (a `BezierPath` stroked whole keeps its own styles).
  void setLineCap(LineCap cap) { lineCap_ = cap; }
  void setLineJoin(LineJoin join) { lineJoin_ = join; }
  /// Applies to everything drawn next until changed or the state is restored.
  void setBlendMode(BlendMode mode);
  /// A global transparency factor for fills, strokes and images, 0...1.
  void setAlpha(Float alpha);
  void fill(const Rect& r);
  void fill(const BezierPath& path);
  void stroke(const BezierPath& path);

  // The context's own path, stroked with its line width, cap, join and colour.
  void beginPath() { path_.removeAllPoints(); }
  void move(Point to) { path_.moveTo(to); }
  void addLine(Point to) { path_.addLineTo(to); }
  /// Strokes the current path and starts a new one.
  void strokePath();
  /// Fills the current path and starts a new one.
  void fillPath();
  /// Lays out `text` in the rectangle (width wraps) and draws it from the top.
  void drawText(const AttributedString& text, const Rect& rect, int numberOfLines = 0,
                std::optional<LineBreakMode> lineBreakMode = std::nullopt,
                std::optional<TextAlignment> alignment = std::nullopt);
  /// Draws the image scaled into the rectangle; a template image is drawn in `tint`.
  void drawImage(const Image& image, const Rect& rect, std::optional<Color> tint = std::nullopt);
  /// Draws the image scaled into the rectangle with a blend mode and a transparency factor (0...1).
  void drawImage(const Image& image, const Rect& rect, BlendMode mode, Float alpha);

  void* native() const { return native_; }

private:
  void* native_;
  Color fill_ = Color::black();
  Color stroke_ = Color::black();
  Float lineWidth_ = 1;
  LineCap lineCap_ = LineCap::butt;
  LineJoin lineJoin_ = LineJoin::miter;
  Float alpha_ = 1;
  BezierPath path_;
};

} // namespace ui
