// Image helpers of the kit: stacking two images, resizing, the average colour, and an initials avatar.
#pragma once

#include "platform/ui/Color.h"
#include "platform/ui/Image.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dazizo::image_ext {

/// The image turned upright (drawn once with its orientation); the image itself when it already is.
ui::Image getNormalizedImage(const ui::Image& image);
/// JPEG bytes of the upright image at `compressionQuality` (0...1); none when encoding fails.
std::optional<std::vector<std::uint8_t>> getJPEGRepresentation(const ui::Image& image, ui::Float compressionQuality);
/// A gradient of `colors` from `startPoint` to `endPoint` (unit coordinates) over `frame`'s size, with optional
/// stops; `defaultImage` when nothing can be drawn.
ui::Image gradientImageFrom(const std::vector<ui::Color>& colors, const ui::Rect& frame, ui::Point startPoint,
                            ui::Point endPoint, const std::optional<std::vector<ui::Float>>& locations,
                            const ui::Image& defaultImage);

/// The receiver above `image`, as wide as the wider of the two (a narrower receiver is stretched to that width).
ui::Image mergeWith(const ui::Image& receiver, const ui::Image& image);
/// Stretched to exactly `targetSize` at scale 1 on an opaque (black) background; none when nothing can be drawn.
std::optional<ui::Image> resizeImage(const ui::Image& image, ui::Size targetSize);
/// The mean colour of the image; none for an image without pixels.
std::optional<ui::Color> averageColor(const ui::Image& image);
/// The first character of the first word and, with two words or more, of the last (words split at spaces).
std::string initialsOf(std::string_view name);
/// `initialsOf(name)` in the kit's grey, bold, centred in `size`; an empty name gives none, a name of spaces an
/// image without text.
std::optional<ui::Image> getInitialsImage(std::string_view name, ui::Size size);

} // namespace dazizo::image_ext
