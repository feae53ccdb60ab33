// The kit's gradient presets: colours, optional stops and the axis, in the terms gradient images are drawn from.
#pragma once

#include "platform/ui/Color.h"
#include "platform/ui/Geometry.h"

#include <optional>
#include <vector>

namespace dazizo {

struct GradientImagePlaceholderInformation {
  /// From start to end.
  std::vector<ui::Color> arrColors;
  /// One stop per colour between 0 and 1; none spreads the colours evenly.
  std::optional<std::vector<ui::Float>> arrLocations;
  /// In the gradient layer's unit square (0,0 top left, 1,1 bottom right).
  ui::Point startPoint;
  ui::Point endPoint;
};

enum class GradientImageInformation {
  /// Top to bottom, pale grey to cool grey: the placeholder of a video thumbnail.
  amcProfile,
  /// Bottom left to top right, cool grey to pale grey.
  amcTitleBackground,
};

/// A new description each call; the colours follow the kit's light and dark values.
GradientImagePlaceholderInformation informationModel(GradientImageInformation gradient);

} // namespace dazizo
