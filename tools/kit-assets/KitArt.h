// The drawings behind the kit's named images.
#pragma once

#include "platform/ui/GraphicsContext.h"

#include <functional>
#include <string>
#include <vector>

namespace kit_assets {

struct Art {
  std::string name;
  /// Size in points.
  ui::Size size;
  std::function<void(ui::GraphicsContext&)> draw;
};

/// Every drawing, one per asset name.
const std::vector<Art>& kitArt();

} // namespace kit_assets
