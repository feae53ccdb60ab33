// The shape of the analytics vocabularies with text raw values: each has `rawValue(E)` and a specialisation of
// `fromRawValue<E>`.
#pragma once

#include <optional>
#include <string_view>

namespace vorara {

/// The case whose raw value equals `raw` exactly, or nothing.
template <class E>
std::optional<E> fromRawValue(std::string_view raw);

} // namespace vorara
