// Images from encoded bytes (PNG or JPEG) and JPEG encoding of an image's pixels (libjpeg-turbo).
#pragma once

#include "platform/ui/Image.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace ui {

/// Decodes PNG bytes; none for anything else or damaged data.
std::optional<Image> imageFromPNGData(std::span<const std::uint8_t> bytes, Float scale = 1);
/// Decodes PNG or JPEG bytes (told apart by their signature); none for anything else or damaged data.
std::optional<Image> imageFromData(std::span<const std::uint8_t> bytes, Float scale = 1);
/// The image's pixels as a baseline JPEG at `quality` (0...1, clamped); transparent parts come out as if drawn
/// over black. Empty for an image without pixels or when encoding fails.
std::vector<std::uint8_t> jpegData(const Image& image, Float quality);

} // namespace ui
