// The system symbol images the app asks for, drawn here as simple line glyphs (template images that take the tint).
#include "platform/ui/GraphicsImageRenderer.h"
#include "platform/ui/Image.h"

#include <cmath>
#include <map>
#include <numbers>

namespace ui {

namespace {

constexpr Float kBox = 24;   // every glyph is drawn in a 24 × 24-point box
constexpr Float kStroke = 2; // at the regular weight

BezierPath polyline(std::initializer_list<Point> points) {
  BezierPath path;
  bool first = true;
  for (Point p : points) {
    first ? path.moveTo(p) : path.addLineTo(p);
    first = false;
  }
  path.lineCapStyle = LineCap::round;
  path.lineJoinStyle = LineJoin::round;
  return path;
}

void strokeGlyph(GraphicsContext& c, BezierPath path) {
  path.lineWidth = kStroke;
  path.lineCapStyle = LineCap::round;
  path.lineJoinStyle = LineJoin::round;
  c.stroke(path);
}

using Glyph = void (*)(GraphicsContext&);

const std::map<std::string, Glyph, std::less<>>& glyphs() {
  static const std::map<std::string, Glyph, std::less<>> table = {
      {"chevron.left",
       [](GraphicsContext& c) {
         strokeGlyph(c, polyline({{15, 4}, {7, 12}, {15, 20}}));
       }},
      {"chevron.right",
       [](GraphicsContext& c) {
         strokeGlyph(c, polyline({{9, 4}, {17, 12}, {9, 20}}));
       }},
      {"chevron.up",
       [](GraphicsContext& c) {
         strokeGlyph(c, polyline({{4, 15}, {12, 7}, {20, 15}}));
       }},
      {"chevron.down",
       [](GraphicsContext& c) {
         strokeGlyph(c, polyline({{4, 9}, {12, 17}, {20, 9}}));
       }},
      {"plus",
       [](GraphicsContext& c) {
         strokeGlyph(c, polyline({{12, 4}, {12, 20}}));
         strokeGlyph(c, polyline({{4, 12}, {20, 12}}));
       }},
      {"minus",
       [](GraphicsContext& c) {
         strokeGlyph(c, polyline({{4, 12}, {20, 12}}));
       }},
      {"xmark",
       [](GraphicsContext& c) {
         strokeGlyph(c, polyline({{5, 5}, {19, 19}}));
         strokeGlyph(c, polyline({{19, 5}, {5, 19}}));
       }},
      {"xmark.circle.fill",
       [](GraphicsContext& c) {
         // A filled disc with the cross cut out of it.
         BezierPath disc = BezierPath::oval(Rect(2, 2, 20, 20));
         BezierPath cross;
         const Float a = 8.5, b = 15.5, w = 1.1;
         for (const auto& [from, to] : {std::pair{Point{a, a}, Point{b, b}}, std::pair{Point{b, a}, Point{a, b}}}) {
           const Float dx = to.x - from.x, dy = to.y - from.y, len = std::hypot(dx, dy);
           const Float nx = -dy / len * w, ny = dx / len * w;
           cross.moveTo({from.x + nx, from.y + ny});
           cross.addLineTo({to.x + nx, to.y + ny});
           cross.addLineTo({to.x - nx, to.y - ny});
           cross.addLineTo({from.x - nx, from.y - ny});
           cross.close();
         }
         disc.append(cross);
         disc.usesEvenOddFillRule = true;
         c.fill(disc);
       }},
      {"magnifyingglass",
       [](GraphicsContext& c) {
         strokeGlyph(c, BezierPath::oval(Rect(3, 3, 13, 13)));
         strokeGlyph(c, polyline({{14.5, 14.5}, {21, 21}}));
       }},
      {"ellipsis",
       [](GraphicsContext& c) {
         for (Float x : {5.0, 12.0, 19.0}) {
           c.fill(BezierPath::oval(Rect(x - 2, 10, 4, 4)));
         }
       }},
      {"square.and.arrow.up",
       [](GraphicsContext& c) {
         strokeGlyph(c, polyline({{8, 10}, {5, 10}, {5, 22}, {19, 22}, {19, 10}, {16, 10}}));
         strokeGlyph(c, polyline({{12, 2}, {12, 15}}));
         strokeGlyph(c, polyline({{8, 6}, {12, 2}, {16, 6}}));
       }},
      {"checkmark",
       [](GraphicsContext& c) {
         strokeGlyph(c, polyline({{4, 13}, {9, 18}, {20, 6}}));
       }},
  };
  return table;
}

} // namespace

std::optional<Image> Image::systemNamed(std::string_view name) {
  const auto& table = glyphs();
  const auto found = table.find(name);
  if (found == table.end()) {
    return std::nullopt;
  }
  static std::map<std::string, Image, std::less<>> cache;
  if (const auto cached = cache.find(name); cached != cache.end()) {
    return cached->second;
  }
  const Glyph draw = found->second;
  Image image = GraphicsImageRenderer({kBox, kBox}, {.scale = 3})
                    .image([draw](GraphicsContext& c) {
                      c.setFillColor(Color::black());
                      c.setStrokeColor(Color::black());
                      draw(c);
                    })
                    .withRenderingMode(ImageRenderingMode::alwaysTemplate);
  image.name_ = std::string(name);
  cache.emplace(std::string(name), image);
  return image;
}

std::vector<std::string> Image::systemSymbolNames() {
  std::vector<std::string> names;
  for (const auto& [name, glyph] : glyphs()) {
    names.push_back(name);
  }
  return names;
}

} // namespace ui
