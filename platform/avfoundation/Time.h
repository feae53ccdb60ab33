// A media time: a rational number of seconds (value / timescale), or one of the special times.
#pragma once

#include <compare>
#include <cstdint>

namespace avfoundation {

struct Time {
  enum class Kind { invalid, numeric, indefinite, positiveInfinity };

  std::int64_t value = 0;
  std::int32_t timescale = 0;
  Kind kind = Kind::invalid;

  static constexpr Time make(std::int64_t value, std::int32_t timescale) {
    return timescale > 0 ? Time{value, timescale, Kind::numeric} : invalid();
  }
  /// `seconds` rounded to the nearest tick of `preferredTimescale`.
  static Time seconds(double seconds, std::int32_t preferredTimescale);
  static constexpr Time zero() { return {0, 1, Kind::numeric}; }
  static constexpr Time invalid() { return {}; }
  static constexpr Time indefinite() { return {0, 0, Kind::indefinite}; }
  static constexpr Time positiveInfinity() { return {0, 0, Kind::positiveInfinity}; }

  bool isValid() const { return kind != Kind::invalid; }
  bool isNumeric() const { return kind == Kind::numeric; }
  bool isIndefinite() const { return kind == Kind::indefinite; }
  /// In seconds: NaN for invalid and indefinite times, infinity for positive infinity.
  double inSeconds() const;

  /// Numeric times compare by their value in seconds (whatever their timescales); positive infinity is above
  /// every numeric time; invalid and indefinite times equal only their own kind and are unordered otherwise.
  friend bool operator==(const Time& a, const Time& b);
  friend std::partial_ordering operator<=>(const Time& a, const Time& b);
};

} // namespace avfoundation
