// The service framework's own resources: its bundle (animations, images) and images looked up in it only.
#pragma once

#include "platform/foundation/Bundle.h"
#include "platform/ui/Image.h"

#include <optional>
#include <string_view>

namespace vorara {

class DIRivurudAde {
public:
  DIRivurudAde() = default;
  /// The framework's resource bundle, asked for afresh on each call; none when it is not installed.
  static std::optional<foundation::Bundle> bundle();
};

class DIRivurudAdeUIImage {
public:
  DIRivurudAdeUIImage() = default;
  /// The image `<name>.png` (or its @2x/@3x form) of the framework's bundle; the host application's images are
  /// not searched. None (with the development diagnostic "Missing Asset in DIRivurudAde with name: <name>") when
  /// the bundle has no such image.
  static std::optional<ui::Image> image(std::string_view name);
};

/// The framework's named images, each its own asset of the framework's bundle (`Vorara/assets`).
namespace ui_image {
/// The location-permission prompt's icon.
std::optional<ui::Image> location20Access();
/// The icon shown when location access was denied.
std::optional<ui::Image> access20Denied();
/// A close button's cross.
std::optional<ui::Image> close_icon();
/// The image of the e-sign success screen.
std::optional<ui::Image> wellDone();
/// The app's icon with its name beside it.
std::optional<ui::Image> appIconWithName();
/// The app's theme illustration.
std::optional<ui::Image> appThemeIllustration();
/// The set-passcode screen's illustration.
std::optional<ui::Image> SetPasscode();
} // namespace ui_image

} // namespace vorara
