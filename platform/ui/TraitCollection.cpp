#include "platform/ui/TraitCollection.h"

namespace ui {

bool isAccessibilityCategory(ContentSizeCategory c) {
  return c >= ContentSizeCategory::accessibilityMedium;
}

std::string_view rawValue(ContentSizeCategory c) {
  static constexpr std::array<std::string_view, 13> names = {"_UICTContentSizeCategoryUnspecified",
                                                             "UICTContentSizeCategoryXS",
                                                             "UICTContentSizeCategoryS",
                                                             "UICTContentSizeCategoryM",
                                                             "UICTContentSizeCategoryL",
                                                             "UICTContentSizeCategoryXL",
                                                             "UICTContentSizeCategoryXXL",
                                                             "UICTContentSizeCategoryXXXL",
                                                             "UICTContentSizeCategoryAccessibilityM",
                                                             "UICTContentSizeCategoryAccessibilityL",
                                                             "UICTContentSizeCategoryAccessibilityXL",
                                                             "UICTContentSizeCategoryAccessibilityXXL",
                                                             "UICTContentSizeCategoryAccessibilityXXXL"};
  return names[static_cast<std::size_t>(c)];
}

TraitCollection TraitCollection::merging(const TraitCollection& o) const {
  TraitCollection r = *this;
  if (o.userInterfaceStyle != UserInterfaceStyle::unspecified) {
    r.userInterfaceStyle = o.userInterfaceStyle;
  }
  if (o.preferredContentSizeCategory != ContentSizeCategory::unspecified) {
    r.preferredContentSizeCategory = o.preferredContentSizeCategory;
  }
  if (o.horizontalSizeClass != UserInterfaceSizeClass::unspecified) {
    r.horizontalSizeClass = o.horizontalSizeClass;
  }
  if (o.verticalSizeClass != UserInterfaceSizeClass::unspecified) {
    r.verticalSizeClass = o.verticalSizeClass;
  }
  if (o.displayScale != 0) {
    r.displayScale = o.displayScale;
  }
  return r;
}

namespace {
TraitCollection& currentStorage() {
  static TraitCollection traits{UserInterfaceStyle::light, ContentSizeCategory::large, UserInterfaceSizeClass::compact,
                                UserInterfaceSizeClass::regular, 3};
  return traits;
}
} // namespace

const TraitCollection& TraitCollection::current() {
  return currentStorage();
}
void TraitCollection::setCurrent(const TraitCollection& traits) {
  currentStorage() = traits;
}

ScopedTraitCollection::ScopedTraitCollection(const TraitCollection& traits) : saved_(TraitCollection::current()) {
  TraitCollection::setCurrent(traits);
}
ScopedTraitCollection::~ScopedTraitCollection() {
  TraitCollection::setCurrent(saved_);
}

} // namespace ui
