// Decoding a stored JSON document into a wrapper's value type, which may itself be optional.
#pragma once

#include "platform/foundation/JSONDecoder.h"

#include <optional>
#include <string_view>

namespace vorara::detail {

/// The document as a `T` (an optional `T` reads JSON null as absent), or absent when it does not decode.
template <class T>
std::optional<T> decodeStoredJSON(std::string_view json) {
  auto decoded = foundation::JSONDecoder::decode<T>(json);
  if (!decoded) {
    return std::nullopt;
  }
  return std::move(*decoded);
}

} // namespace vorara::detail
