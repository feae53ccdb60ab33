#include "platform/foundation/Date.h"

#include <cmath>

namespace foundation {

Date Date::fromMilliseconds(std::int64_t milliseconds) {
  // Exact in a double up to 2^53 ms (about 285,000 years), then one correctly rounded division.
  return Date(static_cast<double>(milliseconds) / 1000.0);
}

std::int64_t Date::millisecondsSince1970() const {
  const double ms = seconds_ * 1000.0;
  const double nearest = std::nearbyint(ms);
  // A few units in the last place of the product cover the error of storing seconds in a double and multiplying.
  const double tolerance = 4 * std::fabs(std::nextafter(ms, INFINITY) - ms);
  const double chosen = std::fabs(ms - nearest) <= tolerance ? nearest : std::floor(ms);
  if (!(chosen > -9.2e18 && chosen < 9.2e18)) {
    return chosen > 0 ? INT64_MAX : INT64_MIN;
  }
  return static_cast<std::int64_t>(chosen);
}

} // namespace foundation
