// The drawings behind the sandbox's media files.
#pragma once

#include "platform/ui/GraphicsContext.h"

#include <functional>
#include <string>
#include <vector>

namespace media_fixtures {

enum class Encoding { png, jpeg };

struct Picture {
  /// The file name the sandbox serves it under.
  std::string name;
  /// Size in pixels (drawn at scale 1).
  ui::Size size;
  Encoding encoding = Encoding::png;
  std::function<void(ui::GraphicsContext&)> draw;
};

/// Every picture the sandbox serves.
const std::vector<Picture>& mediaPictures();

} // namespace media_fixtures
