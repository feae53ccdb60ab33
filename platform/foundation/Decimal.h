// An exact base-10 number for prices, amounts and quantities, so values never drift through binary floating point.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace foundation {

/// How a value is brought to fewer digits. Shared by `Decimal` and `NumberFormatter`.
enum class RoundingMode {
  ceiling,  ///< toward +infinity
  floor,    ///< toward -infinity
  down,     ///< toward zero (truncation)
  up,       ///< away from zero
  halfEven, ///< to nearest, a tie to the even neighbour (bankers')
  halfDown, ///< to nearest, a tie toward zero
  halfUp,   ///< to nearest, a tie away from zero ("plain")
};

/// A decimal number: a mantissa of at most 38 significant digits times a power of ten from 10^-128 to 10^127,
/// so magnitudes from 10^-128 up to just under 10^165. Values are kept in a canonical form (no trailing zeros in
/// the mantissa), so 2.50 and 2.5 are the same value, compare equal and hash alike.
///
/// Addition, subtraction and multiplication are exact while the result fits in 38 significant digits; beyond
/// that the result is rounded half-up to 38 digits. Division gives 38 significant digits, rounded half-up.
/// A result too large for the range, a division by zero and a conversion of a non-finite double give
/// not-a-number (`isNaN()`), which every further operation passes on. A result too small for the range rounds
/// to zero. Not-a-number equals itself and sorts below every number, so `Decimal` has a total order.
class Decimal {
public:
  static constexpr int maxDigits = 38;
  static constexpr int minExponent = -128;
  static constexpr int maxExponent = 127;

  /// Zero.
  constexpr Decimal() = default;
  /// Any integer converts exactly and implicitly, as amounts are often whole numbers.
  template <class T>
  requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) Decimal(T value) { // NOLINT(google-explicit-constructor)
    if constexpr (std::is_signed_v<T>) {
      const bool neg = value < 0;
      const auto magnitude =
          neg ? std::uint64_t(0) - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
      *this = fromInteger(neg, magnitude);
    } else {
      *this = fromInteger(false, static_cast<std::uint64_t>(value));
    }
  }
  /// The shortest decimal text that reads back as `value` (0.1 stays 0.1); not-a-number for NaN or infinity.
  static Decimal fromDouble(double value);
  /// `mantissa` times 10^`exponent`; not-a-number when outside the range.
  static Decimal fromMantissa(std::int64_t mantissa, int exponent);
  /// Plain or exponent notation: "-12.50", "+3", ".5", "1e-3", "2E5". No spaces, no grouping, nothing after the
  /// number. Digits beyond 38 are rounded half-even. Absent for anything else or an exponent out of range.
  static std::optional<Decimal> parse(std::string_view text);
  static Decimal notANumber();

  bool isNaN() const { return nan_; }
  bool isZero() const { return !nan_ && hi_ == 0 && lo_ == 0; }
  bool isNegative() const { return negative_; }
  /// -1, 0 or 1 (0 for not-a-number).
  int sign() const;

  /// Plain notation without exponent: "-1234.5", "0.001", "1200"; "NaN" for not-a-number.
  std::string toString() const;
  /// The nearest double.
  double toDouble() const;
  /// The integer part (toward zero) when it fits in 64 bits.
  std::optional<std::int64_t> toInt64() const;

  /// Rounded to `scale` fraction digits (a negative scale rounds to tens, hundreds, ...).
  Decimal rounded(int scale, RoundingMode mode = RoundingMode::halfEven) const;
  Decimal negated() const;
  Decimal abs() const;

  Decimal operator-() const { return negated(); }
  friend Decimal operator+(const Decimal& a, const Decimal& b);
  friend Decimal operator-(const Decimal& a, const Decimal& b);
  friend Decimal operator*(const Decimal& a, const Decimal& b);
  friend Decimal operator/(const Decimal& a, const Decimal& b);
  Decimal& operator+=(const Decimal& b) { return *this = *this + b; }
  Decimal& operator-=(const Decimal& b) { return *this = *this - b; }
  Decimal& operator*=(const Decimal& b) { return *this = *this * b; }
  Decimal& operator/=(const Decimal& b) { return *this = *this / b; }

  friend bool operator==(const Decimal& a, const Decimal& b) = default;
  friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);

  std::size_t hash() const;

  /// The canonical parts: |value| = mantissa * 10^exponent, mantissa = hi * 2^64 + lo.
  std::uint64_t mantissaHigh() const { return hi_; }
  std::uint64_t mantissaLow() const { return lo_; }
  int exponent() const { return exponent_; }

private:
  std::uint64_t hi_ = 0;
  std::uint64_t lo_ = 0;
  std::int32_t exponent_ = 0;
  bool negative_ = false;
  bool nan_ = false;

  static Decimal fromInteger(bool negative, std::uint64_t magnitude);
  friend struct DecimalAccess;
};

} // namespace foundation

template <>
struct std::hash<foundation::Decimal> {
  std::size_t operator()(const foundation::Decimal& d) const noexcept { return d.hash(); }
};
