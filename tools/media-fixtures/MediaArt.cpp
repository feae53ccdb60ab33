// Flat drawings in the app's palette: an app icon, a wide promotional banner, a card illustration, two video
// thumbnails with a play mark, and a small logo.
#include "tools/media-fixtures/MediaArt.h"

#include "platform/ui/BezierPath.h"

#include <numbers>

namespace media_fixtures {

namespace {

using ui::BezierPath;
using ui::Color;
using ui::GraphicsContext;
using ui::Point;
using ui::Rect;

const Color blue = Color::rgb255(0x00, 0xC1, 0xF2);
const Color indigo = Color::rgb255(0x00, 0x43, 0x93);
const Color green = Color::rgb255(0x22, 0xC0, 0x79);
const Color red = Color::rgb255(0xD2, 0x3D, 0x50);
const Color squash = Color::rgb255(0xEE, 0x9C, 0x16);
const Color dark = Color::rgb255(0x14, 0x1B, 0x2F);
const Color paleBlue = Color::rgb255(0xEA, 0xFB, 0xFF);
const Color white = Color::white();

Rect box(double x, double y, double w, double h) {
  return {{x, y}, {w, h}};
}

void fill(GraphicsContext& c, const BezierPath& path, const Color& color) {
  c.setFillColor(color);
  c.fill(path);
}

BezierPath polyline(std::initializer_list<Point> points) {
  BezierPath path;
  bool first = true;
  for (Point p : points) {
    if (first) {
      path.moveTo(p);
      first = false;
    } else {
      path.addLineTo(p);
    }
  }
  return path;
}

void strokeLine(GraphicsContext& c, BezierPath path, const Color& color, double width) {
  path.lineWidth = width;
  path.lineCapStyle = ui::LineCap::round;
  path.lineJoinStyle = ui::LineJoin::round;
  c.setStrokeColor(color);
  c.stroke(path);
}

/// A rising price line with a dot at its end, inside `r`.
void risingChart(GraphicsContext& c, Rect r, const Color& color, double width) {
  const double x = r.origin.x, y = r.origin.y, w = r.size.width, h = r.size.height;
  strokeLine(c,
             polyline({{x, y + h * 0.85},
                       {x + w * 0.25, y + h * 0.55},
                       {x + w * 0.45, y + h * 0.7},
                       {x + w * 0.7, y + h * 0.3},
                       {x + w, y + h * 0.1}}),
             color, width);
  fill(c, BezierPath::oval(box(x + w - width * 1.5, y + h * 0.1 - width * 1.5, width * 3, width * 3)), color);
}

/// Bars of rising height along the bottom of `r`.
void bars(GraphicsContext& c, Rect r, const std::vector<Color>& colors) {
  const double step = r.size.width / static_cast<double>(colors.size());
  for (std::size_t i = 0; i < colors.size(); ++i) {
    const double height = r.size.height * (0.3 + 0.7 * static_cast<double>(i + 1) / static_cast<double>(colors.size()));
    fill(c,
         BezierPath::roundedRect(box(r.origin.x + step * static_cast<double>(i) + step * 0.15,
                                     r.origin.y + r.size.height - height, step * 0.7, height),
                                 step * 0.12),
         colors[i]);
  }
}

/// A white disc with a play triangle, centred on `centre`.
void playMark(GraphicsContext& c, Point centre, double radius) {
  fill(c, BezierPath::oval(box(centre.x - radius, centre.y - radius, 2 * radius, 2 * radius)),
       Color(1, 1, 1, 0.9));
  BezierPath triangle = polyline({{centre.x - radius * 0.3, centre.y - radius * 0.45},
                                  {centre.x + radius * 0.5, centre.y},
                                  {centre.x - radius * 0.3, centre.y + radius * 0.45}});
  triangle.close();
  fill(c, triangle, dark);
}

void icon(GraphicsContext& c) {
  fill(c, BezierPath::roundedRect(box(0, 0, 256, 256), 56), indigo);
  risingChart(c, box(48, 64, 160, 128), blue, 20);
}

void banner(GraphicsContext& c) {
  c.setFillColor(indigo);
  c.fill(box(0, 0, 1200, 400));
  fill(c, BezierPath::oval(box(760, -160, 640, 640)), Color::rgb255(0x0A, 0x55, 0xA8));
  fill(c, BezierPath::roundedRect(box(80, 120, 520, 56), 28), white);
  fill(c, BezierPath::roundedRect(box(80, 208, 360, 36), 18), Color(1, 1, 1, 0.6));
  fill(c, BezierPath::roundedRect(box(80, 284, 200, 56), 28), squash);
  bars(c, box(820, 90, 300, 220), {blue, green, blue, green});
}

void cardIllustration(GraphicsContext& c) {
  c.setFillColor(paleBlue);
  c.fill(box(0, 0, 600, 400));
  fill(c, BezierPath::roundedRect(box(120, 80, 360, 240), 24), white);
  risingChart(c, box(160, 130, 280, 140), green, 10);
  fill(c, BezierPath::oval(box(60, 300, 80, 80)), squash);
  fill(c, BezierPath::oval(box(470, 40, 60, 60)), blue);
}

void thumbnail(GraphicsContext& c, const Color& background, const Color& accent, bool rising) {
  c.setFillColor(background);
  c.fill(box(0, 0, 640, 360));
  if (rising) {
    risingChart(c, box(60, 60, 520, 240), accent, 12);
  } else {
    bars(c, box(80, 80, 480, 220), {accent, blue, accent, blue, accent});
  }
  playMark(c, {320, 180}, 56);
}

void logo(GraphicsContext& c) {
  fill(c, BezierPath::oval(box(0, 0, 64, 64)), blue);
  fill(c, BezierPath::roundedRect(box(18, 16, 12, 32), 4), white);
  fill(c, BezierPath::roundedRect(box(34, 24, 12, 24), 4), indigo);
  fill(c, BezierPath::oval(box(34, 12, 10, 10)), red);
}

} // namespace

const std::vector<Picture>& mediaPictures() {
  static const std::vector<Picture> pictures = {
      {"icon-square.png", {256, 256}, Encoding::png, icon},
      {"banner-wide.png", {1200, 400}, Encoding::png, banner},
      {"card-illustration.png", {600, 400}, Encoding::png, cardIllustration},
      {"card-illustration.jpg", {600, 400}, Encoding::jpeg, cardIllustration},
      {"video-thumb-market-basics.png", {640, 360}, Encoding::png,
       [](GraphicsContext& c) { thumbnail(c, dark, green, true); }},
      {"video-thumb-first-sip.png", {640, 360}, Encoding::png,
       [](GraphicsContext& c) { thumbnail(c, indigo, squash, false); }},
      {"logo-small.png", {64, 64}, Encoding::png, logo},
  };
  return pictures;
}

} // namespace media_fixtures
