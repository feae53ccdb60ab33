// Drawing into an image: a bitmap context of a size and scale handed to a drawing block, and the mean colour of
// an image.
#pragma once

#include "platform/ui/GraphicsContext.h"
#include "platform/ui/Image.h"

#include <functional>
#include <optional>

namespace ui {

struct GraphicsImageRendererFormat {
  /// Pixels per point; 0 means the main screen's scale.
  Float scale = 0;
  /// An opaque image has no alpha: it starts black and every pixel is fully opaque.
  bool opaque = false;
};

class GraphicsImageRenderer {
public:
  explicit GraphicsImageRenderer(Size size, GraphicsImageRendererFormat format = {});
  Size size() const { return size_; }
  /// The format with the scale resolved.
  const GraphicsImageRendererFormat& format() const { return format_; }
  /// Runs `actions` on a fresh transparent (or black, when opaque) context whose units are points, with the
  /// origin at the top left, and returns what was drawn. A size without area gives an empty image of that size
  /// and does not run `actions`.
  Image image(const std::function<void(GraphicsContext&)>& actions) const;

private:
  Size size_;
  GraphicsImageRendererFormat format_;
};

/// The mean colour over every pixel of `image` (alpha averaged; colour weighted by alpha, so transparent pixels
/// do not darken it); none for an image without pixels.
std::optional<Color> areaAverageColor(const Image& image);

} // namespace ui
