// Colour helpers: six-digit hexadecimal text, component-wise comparison and a solid-colour image.
#pragma once

#include "platform/ui/Color.h"
#include "platform/ui/Image.h"

#include <optional>
#include <string>

namespace dazizo::color_ext {

/// "FF8000" of the colour resolved for the current traits: components times 255, halves away from zero, alpha
/// left out. Grey colours are written as their RGB equivalent, so the text is never empty.
std::optional<std::string> toHex(const ui::Color& color);
/// Whether the resolved red, green, blue and alpha are exactly equal.
bool compareColorInGenericColorSystem(const ui::Color& color, const ui::Color& other);
/// An image of `size` filled with the colour.
ui::Image getColoredImage(const ui::Color& color, ui::Size size);

} // namespace dazizo::color_ext
