// A point in time, as the phone platform counts it: seconds since 1970-01-01 00:00:00 UTC.
#pragma once

#include <compare>
#include <cstdint>

namespace foundation {

/// Seconds, as the phone platform counts intervals.
using TimeInterval = double;

class Date {
public:
  /// The reference instant 1970-01-01 00:00:00 UTC. `Date::now()` is the current time.
  constexpr Date() = default;
  constexpr explicit Date(TimeInterval secondsSince1970) : seconds_(secondsSince1970) {}

  /// The current time of `foundation::Clock`, so tests on a virtual clock see virtual time.
  static Date now();
  static constexpr Date fromTimeIntervalSince1970(TimeInterval seconds) { return Date(seconds); }
  /// `milliseconds` since 1970; `millisecondsSince1970()` gives the same number back.
  static Date fromMilliseconds(std::int64_t milliseconds);

  constexpr TimeInterval timeIntervalSince1970() const { return seconds_; }
  /// Whole milliseconds since 1970, rounded down. A time within floating-point error of a whole millisecond
  /// counts as that millisecond, so 0.29 s gives 290, not 289 as a plain `seconds * 1000` cast would.
  std::int64_t millisecondsSince1970() const;

  constexpr Date addingTimeInterval(TimeInterval seconds) const { return Date(seconds_ + seconds); }
  /// `this` minus `other`, in seconds.
  constexpr TimeInterval timeIntervalSince(Date other) const { return seconds_ - other.seconds_; }

  friend constexpr bool operator==(Date a, Date b) = default;
  friend constexpr auto operator<=>(Date a, Date b) = default;

private:
  TimeInterval seconds_ = 0;
};

} // namespace foundation
