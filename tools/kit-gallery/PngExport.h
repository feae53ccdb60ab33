// Draws every gallery screen (and the list) to PNG files, in light and in dark appearance.
#pragma once

#include "tools/kit-gallery/Gallery.h"

#include <filesystem>

namespace gallery {

/// Writes `<dir>/<slug>-light.png` and `<dir>/<slug>-dark.png` for the list ("components") and every screen, at
/// scale 2; returns false (after saying which on stderr) when a file cannot be written.
bool exportPNGs(const Registry& registry, const std::filesystem::path& dir);

} // namespace gallery
