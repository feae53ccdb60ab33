#include "Dazizo/Theme/ColorHelpers.h"

#include "platform/ui/GraphicsContext.h"
#include "platform/ui/GraphicsImageRenderer.h"

#include <cmath>
#include <cstdio>

namespace dazizo::color_ext {

std::optional<std::string> toHex(const ui::Color& color) {
  const ui::Color resolved = color.cgColor();
  const auto component = [](ui::Float value) {
    return static_cast<long>(std::round(static_cast<float>(value) * 255.0f));
  };
  char text[32];
  std::snprintf(text, sizeof text, "%02lX%02lX%02lX", component(resolved.redComponent()),
                component(resolved.greenComponent()), component(resolved.blueComponent()));
  return std::string(text);
}

bool compareColorInGenericColorSystem(const ui::Color& color, const ui::Color& other) {
  const ui::Color a = color.cgColor();
  const ui::Color b = other.cgColor();
  return a.redComponent() == b.redComponent() && a.greenComponent() == b.greenComponent() &&
         a.blueComponent() == b.blueComponent() && a.alphaComponent() == b.alphaComponent();
}

ui::Image getColoredImage(const ui::Color& color, ui::Size size) {
  return ui::GraphicsImageRenderer(size).image([&](ui::GraphicsContext& context) {
    context.setFillColor(color);
    context.fill(ui::Rect{{0, 0}, size});
  });
}

} // namespace dazizo::color_ext
