// Small encoded images and a unique address per test, shared by the image tests.
#pragma once

#include "platform/foundation/Data.h"
#include "platform/ui/GraphicsImageRenderer.h"

#include <atomic>
#include <string>

namespace dazizo::image_fixtures {

/// PNG bytes of a `width` by `height` image filled with `color`.
inline foundation::Data pngBytes(const ui::Color& color, ui::Float width = 4, ui::Float height = 2) {
  const ui::Image image = ui::GraphicsImageRenderer({width, height}, {.scale = 1}).image([&](ui::GraphicsContext& c) {
    c.setFillColor(color);
    c.fill(ui::Rect{{0, 0}, {width, height}});
  });
  return foundation::Data(image.pngData());
}

/// The image cache lives for the whole process: every test takes addresses nobody used before.
inline std::string uniqueURL(const std::string& name) {
  static std::atomic<int> next{0};
  return "https://media.duduv.test/media/" + std::to_string(next++) + "-" + name;
}

} // namespace dazizo::image_fixtures
