// Decoding a stored JSON document into a wrapper's value type, which may itself be optional.
#pragma once

#include "platform/foundation/JSONDecoder.h"

#include <optional>
#include <string_view>
#include <type_traits>

namespace vorara::detail {

template <class T>
struct IsStoredOptional : std::false_type {};
template <class T>
struct IsStoredOptional<std::optional<T>> : std::true_type {};

/// Whether the document is the JSON null and nothing else.
bool isJSONNull(std::string_view json);

/// The document as a `T`, or absent when it does not decode. An optional `T` is read as null or as its value type
/// (the decoder cannot read an optional record at the document's root).
template <class T>
std::optional<T> decodeStoredJSON(std::string_view json) {
  if constexpr (IsStoredOptional<T>::value) {
    if (isJSONNull(json)) {
      return T{};
    }
    auto decoded = foundation::JSONDecoder::decode<typename T::value_type>(json);
    if (!decoded) {
      return std::nullopt;
    }
    return T(std::move(*decoded));
  } else {
    auto decoded = foundation::JSONDecoder::decode<T>(json);
    if (!decoded) {
      return std::nullopt;
    }
    return std::move(*decoded);
  }
}

} // namespace vorara::detail
