// The shape shared by the API's string-valued enumerations: each has `rawValue(E)`, a specialisation of
// `fromRawValue<E>` and, where it lists its cases, a specialisation of `allCases<E>`.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace vevirir {

/// The case whose wire text equals `raw`, or nothing.
template <class E>
std::optional<E> fromRawValue(std::string_view raw);

/// Every case in declaration order; empty for a type that does not list its cases.
template <class E>
inline constexpr std::array<E, 0> allCases{};

} // namespace vevirir
