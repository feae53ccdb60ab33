#include "platform/foundation/Decimal.h"

#include "platform/foundation/CompilerWarnings.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

namespace foundation {

namespace {

__extension__ typedef unsigned __int128 U128;

constexpr std::uint32_t kBase = 1000000000u; // one limb holds nine decimal digits
constexpr std::uint32_t kPow10[10] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};

// A non-negative integer in base 10^9, least significant limb first. Big enough to line up the two most distant
// exponents (38 + 255 digits) and to hold a 76-digit product.
struct Big {
  static constexpr int capacity = 36;
  std::array<std::uint32_t, capacity> limb{};
  int size = 0; // no leading zero limbs; zero has size 0

  bool isZero() const { return size == 0; }

  void trim() {
    while (size > 0 && limb[static_cast<std::size_t>(size - 1)] == 0) {
      --size;
    }
  }

  static Big fromU128(U128 v) {
    Big b;
    while (v != 0) {
      b.limb[static_cast<std::size_t>(b.size++)] = static_cast<std::uint32_t>(v % kBase);
      v /= kBase;
    }
    return b;
  }

  // Only called when the value is known to be below 10^38.
  U128 toU128() const {
    U128 v = 0;
    for (int i = size - 1; i >= 0; --i) {
      v = v * kBase + limb[static_cast<std::size_t>(i)];
    }
    return v;
  }

  // false when the result would not fit.
  bool mulSmall(std::uint32_t m) {
    std::uint64_t carry = 0;
    for (int i = 0; i < size; ++i) {
      const std::uint64_t cur = std::uint64_t(limb[static_cast<std::size_t>(i)]) * m + carry;
      limb[static_cast<std::size_t>(i)] = static_cast<std::uint32_t>(cur % kBase);
      carry = cur / kBase;
    }
    if (carry != 0) {
      if (size == capacity) {
        return false;
      }
      limb[static_cast<std::size_t>(size++)] = static_cast<std::uint32_t>(carry);
    }
    return true;
  }

  bool mulPow10(int n) {
    while (n > 0) {
      const int step = n > 9 ? 9 : n;
      if (step == 9) {
        // Shifting by a whole limb.
        if (size == 0) {
          return true;
        }
        if (size == capacity) {
          return false;
        }
        for (int i = size; i > 0; --i) {
          limb[static_cast<std::size_t>(i)] = limb[static_cast<std::size_t>(i - 1)];
        }
        limb[0] = 0;
        ++size;
      } else if (!mulSmall(kPow10[step])) {
        return false;
      }
      n -= step;
    }
    return true;
  }

  std::uint32_t divSmall(std::uint32_t d) {
    std::uint64_t rem = 0;
    for (int i = size - 1; i >= 0; --i) {
      const std::uint64_t cur = rem * kBase + limb[static_cast<std::size_t>(i)];
      limb[static_cast<std::size_t>(i)] = static_cast<std::uint32_t>(cur / d);
      rem = cur % d;
    }
    trim();
    return static_cast<std::uint32_t>(rem);
  }

  void addSmall(std::uint32_t a) {
    std::uint64_t carry = a;
    for (int i = 0; i < size && carry != 0; ++i) {
      const std::uint64_t cur = limb[static_cast<std::size_t>(i)] + carry;
      limb[static_cast<std::size_t>(i)] = static_cast<std::uint32_t>(cur % kBase);
      carry = cur / kBase;
    }
    if (carry != 0) {
      limb[static_cast<std::size_t>(size++)] = static_cast<std::uint32_t>(carry);
    }
  }

  int digitCount() const {
    if (size == 0) {
      return 0;
    }
    int d = (size - 1) * 9;
    std::uint32_t top = limb[static_cast<std::size_t>(size - 1)];
    while (top != 0) {
      ++d;
      top /= 10;
    }
    return d;
  }

  std::string digits() const {
    if (size == 0) {
      return "0";
    }
    std::string s = std::to_string(limb[static_cast<std::size_t>(size - 1)]);
    for (int i = size - 2; i >= 0; --i) {
      const std::string part = std::to_string(limb[static_cast<std::size_t>(i)]);
      s.append(9 - part.size(), '0');
      s += part;
    }
    return s;
  }

  friend int compare(const Big& a, const Big& b) {
    if (a.size != b.size) {
      return a.size < b.size ? -1 : 1;
    }
    for (int i = a.size - 1; i >= 0; --i) {
      const auto x = a.limb[static_cast<std::size_t>(i)];
      const auto y = b.limb[static_cast<std::size_t>(i)];
      if (x != y) {
        return x < y ? -1 : 1;
      }
    }
    return 0;
  }

  friend Big add(const Big& a, const Big& b) {
    Big r;
    const int n = a.size > b.size ? a.size : b.size;
    std::uint32_t carry = 0;
    for (int i = 0; i < n; ++i) {
      const auto idx = static_cast<std::size_t>(i);
      std::uint32_t cur = carry + (i < a.size ? a.limb[idx] : 0) + (i < b.size ? b.limb[idx] : 0);
      carry = cur >= kBase ? 1 : 0;
      r.limb[idx] = carry ? cur - kBase : cur;
    }
    r.size = n;
    if (carry != 0 && n < capacity) {
      r.limb[static_cast<std::size_t>(r.size++)] = carry;
    }
    return r;
  }

  // a - b with a >= b.
  friend Big sub(const Big& a, const Big& b) {
    Big r;
    std::int64_t borrow = 0;
    for (int i = 0; i < a.size; ++i) {
      const auto idx = static_cast<std::size_t>(i);
      std::int64_t cur = std::int64_t(a.limb[idx]) - borrow - (i < b.size ? std::int64_t(b.limb[idx]) : 0);
      borrow = cur < 0 ? 1 : 0;
      r.limb[idx] = static_cast<std::uint32_t>(cur < 0 ? cur + kBase : cur);
    }
    r.size = a.size;
    r.trim();
    return r;
  }

  // Operands have at most 38 digits each, so the product fits easily.
  friend Big mul(const Big& a, const Big& b) {
    Big r;
    if (a.isZero() || b.isZero()) {
      return r;
    }
    std::array<std::uint64_t, capacity + 1> acc{};
    for (int i = 0; i < a.size; ++i) {
      std::uint64_t carry = 0;
      for (int j = 0; j < b.size; ++j) {
        const auto k = static_cast<std::size_t>(i + j);
        const std::uint64_t cur =
            acc[k] + std::uint64_t(a.limb[static_cast<std::size_t>(i)]) * b.limb[static_cast<std::size_t>(j)] + carry;
        acc[k] = cur % kBase;
        carry = cur / kBase;
      }
      acc[static_cast<std::size_t>(i + b.size)] += carry;
    }
    r.size = a.size + b.size;
    for (int i = 0; i < r.size; ++i) {
      r.limb[static_cast<std::size_t>(i)] = static_cast<std::uint32_t>(acc[static_cast<std::size_t>(i)]);
    }
    r.trim();
    return r;
  }
};

// The digits dropped by a rounding step: the first of them and whether any after it is non-zero.
struct Dropped {
  std::uint32_t first = 0;
  bool sticky = false;
  bool any() const { return first != 0 || sticky; }
};

// Removes the `k` lowest digits of `m`.
Dropped dropDigits(Big& m, int k) {
  Dropped d;
  if (k <= 0) {
    return d;
  }
  int below = k - 1; // digits below the first dropped one
  while (below >= 9) {
    if (m.divSmall(kBase) != 0) {
      d.sticky = true;
    }
    below -= 9;
  }
  if (below > 0) {
    if (m.divSmall(kPow10[below]) != 0) {
      d.sticky = true;
    }
  }
  d.first = m.divSmall(10);
  return d;
}

bool roundsAway(RoundingMode mode, bool negative, bool lastKeptOdd, Dropped d) {
  switch (mode) {
  case RoundingMode::ceiling:
    return !negative && d.any();
  case RoundingMode::floor:
    return negative && d.any();
  case RoundingMode::down:
    return false;
  case RoundingMode::up:
    return d.any();
  case RoundingMode::halfEven:
    return d.first > 5 || (d.first == 5 && (d.sticky || lastKeptOdd));
  case RoundingMode::halfDown:
    return d.first > 5 || (d.first == 5 && d.sticky);
  case RoundingMode::halfUp:
    return d.first >= 5;
  }
  return false;
}

// Drops `k` digits of `m`, rounding by `mode`; `sticky` tells that digits below `m` were already lost.
void roundOff(Big& m, int k, RoundingMode mode, bool negative, bool sticky = false) {
  Dropped d = dropDigits(m, k);
  d.sticky = d.sticky || sticky;
  if (k <= 0 && !sticky) {
    return;
  }
  if (k <= 0) {
    // Nothing dropped here, only lost earlier: treat the lost part as below one half.
    d.first = 0;
  }
  const bool odd = m.size > 0 && (m.limb[0] & 1u) != 0;
  if (roundsAway(mode, negative, odd, d)) {
    if (m.size == 0) {
      m.size = 1;
      m.limb[0] = 1;
    } else {
      m.addSmall(1);
    }
  }
}

} // namespace

// Builds values from their parts; the one place that brings a result into canonical form.
struct DecimalAccess {
  static Decimal make(bool negative, Big mag, long exp, RoundingMode mode, bool sticky = false) {
    Decimal d;
    if (mag.isZero()) {
      return d;
    }
    int digits = mag.digitCount();
    if (digits > Decimal::maxDigits) {
      const int k = digits - Decimal::maxDigits;
      roundOff(mag, k, mode, negative, sticky);
      exp += k;
      sticky = false;
      if (mag.digitCount() > Decimal::maxDigits) { // 99..9 rounded up to 10^38
        mag.divSmall(10);
        ++exp;
      }
    } else if (sticky) {
      roundOff(mag, 0, mode, negative, true);
    }
    if (exp < Decimal::minExponent) {
      const long k = Decimal::minExponent - exp;
      if (k > mag.digitCount() + 1) {
        mag = Big{};
        // Far below the smallest step: only modes rounding away from zero keep a unit.
        Dropped tiny{0, true};
        if (roundsAway(mode, negative, false, tiny)) {
          mag = Big::fromU128(1);
        }
      } else {
        roundOff(mag, static_cast<int>(k), mode, negative);
      }
      exp = Decimal::minExponent;
      if (mag.isZero()) {
        return d;
      }
    }
    while (exp < Decimal::maxExponent) {
      Big copy = mag;
      if (copy.divSmall(10) != 0) {
        break;
      }
      mag = copy;
      ++exp;
    }
    while (exp > Decimal::maxExponent && mag.digitCount() < Decimal::maxDigits) {
      mag.mulSmall(10);
      --exp;
    }
    if (exp > Decimal::maxExponent) {
      return Decimal::notANumber();
    }
    const U128 v = mag.toU128();
    d.hi_ = static_cast<std::uint64_t>(v >> 64);
    d.lo_ = static_cast<std::uint64_t>(v);
    d.exponent_ = static_cast<std::int32_t>(exp);
    d.negative_ = negative;
    return d;
  }

  static Big mantissa(const Decimal& d) { return Big::fromU128((U128(d.hi_) << 64) | d.lo_); }
  static bool negative(const Decimal& d) { return d.negative_; }
};

namespace {

using A = DecimalAccess;

// The two magnitudes brought to the smaller exponent.
void align(const Decimal& a, const Decimal& b, Big& ma, Big& mb, int& exp) {
  ma = A::mantissa(a);
  mb = A::mantissa(b);
  exp = a.exponent() < b.exponent() ? a.exponent() : b.exponent();
  ma.mulPow10(a.exponent() - exp);
  mb.mulPow10(b.exponent() - exp);
}

Decimal addSigned(const Decimal& a, const Decimal& b, bool negateB) {
  if (a.isNaN() || b.isNaN()) {
    return Decimal::notANumber();
  }
  Big ma, mb;
  int exp = 0;
  align(a, b, ma, mb, exp);
  const bool na = a.isNegative();
  const bool nb = b.isNegative() != negateB && !b.isZero();
  if (na == nb) {
    return A::make(na, add(ma, mb), exp, RoundingMode::halfUp);
  }
  const int c = compare(ma, mb);
  if (c == 0) {
    return Decimal{};
  }
  return c > 0 ? A::make(na, sub(ma, mb), exp, RoundingMode::halfUp)
               : A::make(nb, sub(mb, ma), exp, RoundingMode::halfUp);
}

} // namespace

Decimal Decimal::fromInteger(bool negative, std::uint64_t magnitude) {
  return A::make(negative, Big::fromU128(magnitude), 0, RoundingMode::halfUp);
}

Decimal Decimal::fromMantissa(std::int64_t mantissa, int exponent) {
  const bool neg = mantissa < 0;
  const std::uint64_t mag = neg ? std::uint64_t(0) - static_cast<std::uint64_t>(mantissa) : std::uint64_t(mantissa);
  return A::make(neg, Big::fromU128(mag), exponent, RoundingMode::halfEven);
}

Decimal Decimal::notANumber() {
  Decimal d;
  d.nan_ = true;
  return d;
}

std::optional<Decimal> Decimal::parse(std::string_view text) {
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  Big mag;
  int kept = 0;        // significant digits taken into `mag`
  long exp = 0;        // adjustment of the exponent from the digits' position
  bool sticky = false; // a non-zero digit was left out beyond what we keep
  bool anyDigit = false;
  bool seenPoint = false;
  constexpr int keep = Decimal::maxDigits + 2;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '.') {
      if (seenPoint) {
        return std::nullopt;
      }
      seenPoint = true;
      continue;
    }
    if (c < '0' || c > '9') {
      break;
    }
    anyDigit = true;
    const auto digit = static_cast<std::uint32_t>(c - '0');
    if (kept == 0 && digit == 0) {
      if (seenPoint) {
        --exp;
      }
      continue;
    }
    if (kept < keep) {
      if (mag.isZero()) {
        mag = Big::fromU128(digit);
      } else {
        mag.mulSmall(10);
        mag.addSmall(digit);
      }
      ++kept;
      if (seenPoint) {
        --exp;
      }
    } else {
      sticky = sticky || digit != 0;
      if (!seenPoint) {
        ++exp;
      }
    }
  }
  if (!anyDigit) {
    return std::nullopt;
  }
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool expNegative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
      expNegative = text[i] == '-';
      ++i;
    }
    if (i == text.size()) {
      return std::nullopt;
    }
    long e = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
      if (e < 100000) {
        e = e * 10 + (text[i] - '0');
      }
    }
    exp += expNegative ? -e : e;
  }
  if (i != text.size()) {
    return std::nullopt;
  }
  if (mag.isZero()) {
    return Decimal{};
  }
  // Out of range either way is refused rather than turned into NaN or zero.
  const long top = exp + kept - 1; // power of ten of the leading digit
  if (top > maxExponent + maxDigits - 1 || top < minExponent) {
    return std::nullopt;
  }
  Decimal d = A::make(negative, mag, exp, RoundingMode::halfEven, sticky);
  if (d.isNaN() || d.isZero()) {
    return std::nullopt;
  }
  return d;
}

Decimal Decimal::fromDouble(double value) {
  if (!std::isfinite(value)) {
    return notANumber();
  }
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, value);
  auto parsed = parse(std::string_view(buf, static_cast<std::size_t>(res.ptr - buf)));
  if (!parsed) {
    // Only magnitudes outside the range get here: too small rounds to zero, too large is not a number.
    return std::fabs(value) < 1 ? Decimal{} : notANumber();
  }
  return *parsed;
}

int Decimal::sign() const {
  if (nan_ || isZero()) {
    return 0;
  }
  return negative_ ? -1 : 1;
}

std::string Decimal::toString() const {
  if (nan_) {
    return "NaN";
  }
  std::string digits = A::mantissa(*this).digits();
  std::string out = negative_ ? "-" : "";
  if (exponent_ >= 0) {
    out += digits;
    if (!isZero()) {
      out.append(static_cast<std::size_t>(exponent_), '0');
    }
    return out;
  }
  const auto frac = static_cast<std::size_t>(-exponent_);
  if (digits.size() <= frac) {
    out += "0.";
    out.append(frac - digits.size(), '0');
    out += digits;
  } else {
    out += digits.substr(0, digits.size() - frac);
    out += '.';
    out += digits.substr(digits.size() - frac);
  }
  return out;
}

// g++ 12 at -O3 wrongly reports an overflow inside std::string's operator+ with a literal (GCC bugs 105329, 105651).
DUDUV_GCC12_FALSE_POSITIVES_BEGIN
double Decimal::toDouble() const {
  if (nan_) {
    return std::nan("");
  }
  const std::string text = (negative_ ? "-" : "") + A::mantissa(*this).digits() + "e" + std::to_string(exponent_);
  double v = 0;
  std::from_chars(text.data(), text.data() + text.size(), v);
  return v;
}
DUDUV_GCC12_FALSE_POSITIVES_END

std::optional<std::int64_t> Decimal::toInt64() const {
  if (nan_) {
    return std::nullopt;
  }
  Big m = A::mantissa(*this);
  if (exponent_ < 0) {
    dropDigits(m, -exponent_);
  } else if (exponent_ > 19 || !m.mulPow10(exponent_) || m.digitCount() > 20) {
    return std::nullopt;
  }
  const U128 v = m.toU128();
  const U128 limit = U128(INT64_MAX) + (negative_ ? 1 : 0);
  if (v > limit) {
    return std::nullopt;
  }
  return negative_ ? static_cast<std::int64_t>(U128(0) - v) : static_cast<std::int64_t>(v);
}

Decimal Decimal::rounded(int scale, RoundingMode mode) const {
  if (nan_ || isZero()) {
    return *this;
  }
  if (scale < -(maxExponent + maxDigits + 1)) {
    scale = -(maxExponent + maxDigits + 1);
  }
  const long k = static_cast<long>(-exponent_) - scale; // digits to drop
  if (k <= 0) {
    return *this;
  }
  Big m = A::mantissa(*this);
  if (k > m.digitCount() + 1) {
    m = Big{};
    if (roundsAway(mode, negative_, false, Dropped{0, true})) {
      m = Big::fromU128(1);
    }
  } else {
    roundOff(m, static_cast<int>(k), mode, negative_);
  }
  return A::make(negative_, m, -scale, mode);
}

Decimal Decimal::negated() const {
  if (nan_ || isZero()) {
    return *this;
  }
  Decimal d = *this;
  d.negative_ = !negative_;
  return d;
}

Decimal Decimal::abs() const {
  return negative_ ? negated() : *this;
}

Decimal operator+(const Decimal& a, const Decimal& b) {
  return addSigned(a, b, false);
}
Decimal operator-(const Decimal& a, const Decimal& b) {
  return addSigned(a, b, true);
}

Decimal operator*(const Decimal& a, const Decimal& b) {
  if (a.isNaN() || b.isNaN()) {
    return Decimal::notANumber();
  }
  return A::make(a.isNegative() != b.isNegative(), mul(A::mantissa(a), A::mantissa(b)),
                 static_cast<long>(a.exponent()) + b.exponent(), RoundingMode::halfUp);
}

Decimal operator/(const Decimal& a, const Decimal& b) {
  if (a.isNaN() || b.isNaN() || b.isZero()) {
    return Decimal::notANumber();
  }
  if (a.isZero()) {
    return Decimal{};
  }
  const Big mb = A::mantissa(b);
  Big ma = A::mantissa(a);
  // Scale the dividend so the quotient has at least 39 digits, one more than kept, for correct rounding.
  int shift = Decimal::maxDigits + 1 + mb.digitCount() - ma.digitCount();
  if (shift < 0) {
    shift = 0;
  }
  ma.mulPow10(shift);
  // Schoolbook long division, one decimal digit at a time.
  const std::string digits = ma.digits();
  Big q;
  Big r;
  for (const char c : digits) {
    r.mulSmall(10);
    if (r.isZero()) {
      r = Big::fromU128(static_cast<U128>(c - '0'));
    } else {
      r.addSmall(static_cast<std::uint32_t>(c - '0'));
    }
    std::uint32_t qd = 0;
    while (compare(r, mb) >= 0) {
      r = sub(r, mb);
      ++qd;
    }
    if (q.isZero()) {
      q = Big::fromU128(qd);
    } else {
      q.mulSmall(10);
      q.addSmall(qd);
    }
  }
  const long exp = static_cast<long>(a.exponent()) - b.exponent() - shift;
  return A::make(a.isNegative() != b.isNegative(), q, exp, RoundingMode::halfUp, !r.isZero());
}

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
  if (a.isNaN() || b.isNaN()) {
    return a.isNaN() == b.isNaN() ? std::strong_ordering::equal
                                  : (a.isNaN() ? std::strong_ordering::less : std::strong_ordering::greater);
  }
  const int sa = a.sign();
  const int sb = b.sign();
  if (sa != sb) {
    return sa <=> sb;
  }
  if (sa == 0) {
    return std::strong_ordering::equal;
  }
  Big ma, mb;
  int exp = 0;
  align(a, b, ma, mb, exp);
  const int c = compare(ma, mb) * sa;
  return c <=> 0;
}

std::size_t Decimal::hash() const {
  std::size_t h = std::hash<std::uint64_t>{}(hi_);
  auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
  mix(std::hash<std::uint64_t>{}(lo_));
  mix(std::hash<std::int32_t>{}(exponent_));
  mix(negative_ ? 1 : 0);
  mix(nan_ ? 2 : 0);
  return h;
}

} // namespace foundation
