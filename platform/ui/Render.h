// Drawing a view tree to pixels with Cairo and Pango.
#pragma once

#include "platform/ui/Image.h"
#include "platform/ui/View.h"

#include <filesystem>

namespace ui {

/// Lays the hierarchy out if needed and draws `view` (its bounds) at `scale` pixels per point.
Image renderImage(View& view, Float scale = 3);
/// Lays the hierarchy out if needed and draws `view` into `context` (an image renderer's, for example) with
/// its bounds' origin at the context's current origin.
void renderInContext(View& view, GraphicsContext& context);
/// Lays the hierarchy out if needed and draws the part `region` (in `view`'s bounds coordinates, widened to whole
/// pixels) into `target`, which holds the whole view at `scale` (it is resized, and cleared, when its size is not
/// the view's). Pixels outside the region keep their values; inside it the view is drawn on transparent.
void renderRegion(View& view, Float scale, const Rect& region, Bitmap& target);
/// The same, written as a PNG file; false when the file cannot be written.
bool renderPNG(View& view, const std::filesystem::path& path, Float scale = 3);

} // namespace ui
