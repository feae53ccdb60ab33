// Cairo helpers shared by the renderer and the graphics context. Included only by .cpp files.
#pragma once

#include "platform/ui/BezierPath.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"

#include <cairo.h>

namespace ui::internal {

void addPath(cairo_t* cr, const BezierPath& path);
void setColor(cairo_t* cr, const Color& c, double alphaFactor = 1);
void setLineStyle(cairo_t* cr, LineCap cap, LineJoin join);
void concat(cairo_t* cr, const AffineTransform& t);
/// `alpha` scales the image's own transparency (and the tint's, for a template image).
void drawImage(cairo_t* cr, const Image& image, const Rect& rect, std::optional<Color> tint, double alpha = 1);

} // namespace ui::internal
