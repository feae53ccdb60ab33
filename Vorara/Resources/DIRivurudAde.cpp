#include "Vorara/Resources/DIRivurudAde.h"

#include "Vorara/Configuration/DevelopmentDiagnostic.h"

#include <string>
#include <utility>

namespace vorara {

std::optional<foundation::Bundle> DIRivurudAde::bundle() {
  return foundation::Bundle::module("Vorara");
}

std::optional<ui::Image> DIRivurudAdeUIImage::image(std::string_view name) {
  if (const auto bundle = DIRivurudAde::bundle(); bundle && !name.empty()) {
    const std::string base(name);
    for (const auto& [suffix, scale] : {std::pair<const char*, ui::Float>{"@3x", 3}, {"@2x", 2}, {"", 1}}) {
      if (const auto file = bundle->pathForResource(base + suffix, "png")) {
        if (auto image = ui::Image::fromPNGFile(*file, scale)) {
          return image;
        }
      }
    }
  }
  developmentDiagnostic("Missing Asset in DIRivurudAde with name: " + std::string(name));
  return std::nullopt;
}

namespace ui_image {
std::optional<ui::Image> location20Access() {
  return DIRivurudAdeUIImage::image("location20Access");
}
std::optional<ui::Image> access20Denied() {
  return DIRivurudAdeUIImage::image("access20Denied");
}
std::optional<ui::Image> close_icon() {
  return DIRivurudAdeUIImage::image("close_icon");
}
std::optional<ui::Image> wellDone() {
  return DIRivurudAdeUIImage::image("wellDone");
}
std::optional<ui::Image> appIconWithName() {
  return DIRivurudAdeUIImage::image("appIconWithName");
}
std::optional<ui::Image> appThemeIllustration() {
  return DIRivurudAdeUIImage::image("appThemeIllustration");
}
std::optional<ui::Image> SetPasscode() {
  return DIRivurudAdeUIImage::image("SetPasscode");
}
} // namespace ui_image

} // namespace vorara
