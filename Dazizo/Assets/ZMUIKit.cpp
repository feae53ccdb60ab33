#include "Dazizo/Assets/ZMUIKit.h"

#include "Dazizo/Theme/Colors.h"
#include "platform/ui/Application.h"

#include <filesystem>
#include <iostream>
#include <mutex>

namespace dazizo {

namespace {
constexpr std::string_view kModule = "Dazizo";

struct Diagnostics {
  std::mutex mutex;
  std::vector<std::string> missing;
};
Diagnostics& diagnostics() {
  static Diagnostics d;
  return d;
}

/// The kit's asset folder: its installed resources, else the folder of this checkout.
std::filesystem::path assetFolder() {
  if (const auto bundle = foundation::Bundle::module(kModule)) {
    return bundle->resourcePath();
  }
  return DAZIZO_SOURCE_ASSETS;
}

/// The kit's asset folder is registered with the image registry once, on first lookup.
void registerAssetsOnce() {
  static std::once_flag once;
  std::call_once(once, [] { ui::ImageRegistry::registerDirectory(kModule, assetFolder()); });
}

ui::Image backwards(EQColors tint) {
  if (!ui::Device::systemVersionAtLeast(13)) {
    return kit_image::backArrow();
  }
  const auto chevron = ui::Image::systemNamed("chevron.left");
  const ui::Image image = chevron ? *chevron : kit_image::backArrow();
  return image.withTintColor(color(tint)).withRenderingMode(ui::ImageRenderingMode::alwaysOriginal);
}
} // namespace

std::optional<foundation::Bundle> ZMUIKit::bundle() {
  return foundation::Bundle::module(kModule);
}

ui::Image ZMUIKit::image(std::string_view name) {
  registerAssetsOnce();
  if (auto found = ui::Image::named(name, kModule)) {
    return *found;
  }
  std::string message = "Missing Asset in ZMUIKit with name: " + std::string(name);
  std::cerr << message << '\n';
  Diagnostics& d = diagnostics();
  std::lock_guard lock(d.mutex);
  d.missing.push_back(std::move(message));
  return ui::Image();
}

std::vector<std::string> ZMUIKit::takeMissingAssetDiagnostics() {
  Diagnostics& d = diagnostics();
  std::lock_guard lock(d.mutex);
  return std::exchange(d.missing, {});
}

namespace kit_image {
#define DAZIZO_DEFINE_ASSET(accessor, name)                                                                            \
  ui::Image accessor() {                                                                                               \
    return ZMUIKit::image(name);                                                                                       \
  }
DAZIZO_KIT_ASSETS(DAZIZO_DEFINE_ASSET)
#undef DAZIZO_DEFINE_ASSET

ui::Image backwardsArrow() {
  return backwards(EQColors::darkLabel);
}
ui::Image backwardsArrowWhite() {
  return backwards(EQColors::white);
}
} // namespace kit_image

} // namespace dazizo
