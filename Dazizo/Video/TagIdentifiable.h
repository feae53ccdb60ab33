// The role of a view class that names the tag it stamps on its views, so the kit can find them again by tag.
#pragma once

#include <concepts>

namespace dazizo {

template <class T>
concept TagIdentifiable = requires {
  { T::tagIdentifier() } -> std::same_as<int>;
};

} // namespace dazizo
