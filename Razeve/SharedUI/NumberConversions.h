// Conversions applied to the feed's binary fields: integer narrowing that never stops the program, and float
// prices widened into decimals.
#pragma once

#include "platform/foundation/Decimal.h"

#include <concepts>
#include <utility>

namespace razeve {

/// The value as `T` when `T` can hold it, else 0 (an unsigned byte above 127 narrowed to a signed byte gives 0).
template <std::integral T, std::integral U>
constexpr T safeConvert(U value) {
  return std::in_range<T>(value) ? static_cast<T>(value) : T{0};
}

/// The float widened exactly to a double and converted to a decimal; no rounding to a number of places, so a
/// price sent as 123.45 carries its binary value. A non-finite float gives not-a-number.
inline foundation::Decimal toDecimal(float value) {
  return foundation::Decimal::fromDouble(static_cast<double>(value));
}

} // namespace razeve
