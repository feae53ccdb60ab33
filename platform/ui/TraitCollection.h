// The environment a view is shown in: light or dark appearance, text size and size classes.
#pragma once

#include "platform/ui/Geometry.h"

#include <array>
#include <string_view>

namespace ui {

enum class UserInterfaceStyle { unspecified, light, dark };
enum class UserInterfaceSizeClass { unspecified, compact, regular };

enum class ContentSizeCategory {
  unspecified,
  extraSmall,
  small,
  medium,
  large, // the default
  extraLarge,
  extraExtraLarge,
  extraExtraExtraLarge,
  accessibilityMedium,
  accessibilityLarge,
  accessibilityExtraLarge,
  accessibilityExtraExtraLarge,
  accessibilityExtraExtraExtraLarge
};

bool isAccessibilityCategory(ContentSizeCategory c);
/// The platform's names, for example "UICTContentSizeCategoryL".
std::string_view rawValue(ContentSizeCategory c);

struct TraitCollection {
  UserInterfaceStyle userInterfaceStyle = UserInterfaceStyle::unspecified;
  ContentSizeCategory preferredContentSizeCategory = ContentSizeCategory::unspecified;
  UserInterfaceSizeClass horizontalSizeClass = UserInterfaceSizeClass::unspecified;
  UserInterfaceSizeClass verticalSizeClass = UserInterfaceSizeClass::unspecified;
  Float displayScale = 0;

  bool operator==(const TraitCollection&) const = default;

  /// True when colours may resolve differently under the two collections (their appearance styles differ).
  bool hasDifferentColorAppearance(const TraitCollection& other) const {
    return userInterfaceStyle != other.userInterfaceStyle;
  }

  /// Fields of `overlay` that are specified replace this collection's.
  TraitCollection merging(const TraitCollection& overlay) const;

  /// The collection colours resolve against when no other is given (main thread). Defaults to the
  /// screen's: light, large text, compact width, regular height, scale 3.
  static const TraitCollection& current();
  static void setCurrent(const TraitCollection& traits);
};

/// Makes `traits` current for the lifetime of the object.
class ScopedTraitCollection {
public:
  explicit ScopedTraitCollection(const TraitCollection& traits);
  ~ScopedTraitCollection();
  ScopedTraitCollection(const ScopedTraitCollection&) = delete;
  ScopedTraitCollection& operator=(const ScopedTraitCollection&) = delete;

private:
  TraitCollection saved_;
};

} // namespace ui
