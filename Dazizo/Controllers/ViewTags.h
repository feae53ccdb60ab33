// The integer tags by which the kit finds some of its own views again.
#pragma once

#include <concepts>
#include <optional>

namespace dazizo {

enum class ViewTags : int {
  blurViewBackgroundImage = 32,
  blurViewBlurImage = 33,
  sharedPlayerContainerView = 34,
  sharedPlayerView = 35,
};

namespace view_tags {

constexpr int rawValue(ViewTags tag) {
  return static_cast<int>(tag);
}

/// The tag of the number, none for any number that is not one of the kit's tags.
constexpr std::optional<ViewTags> fromRawValue(int raw) {
  if (raw >= rawValue(ViewTags::blurViewBackgroundImage) && raw <= rawValue(ViewTags::sharedPlayerView)) {
    return static_cast<ViewTags>(raw);
  }
  return std::nullopt;
}

} // namespace view_tags

/// A view class that names the tag its instances carry, through its type-level `tagIdentifier()`.
template <class T>
concept TagIdentifiable = requires {
  { T::tagIdentifier() } -> std::convertible_to<int>;
};

} // namespace dazizo
