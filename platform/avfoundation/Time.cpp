#include "platform/avfoundation/Time.h"

#include <cmath>
#include <limits>

namespace avfoundation {

namespace {
__extension__ typedef __int128 Wide; // exact products of 64-bit values and 32-bit timescales
} // namespace

Time Time::seconds(double seconds, std::int32_t preferredTimescale) {
  if (std::isnan(seconds) || preferredTimescale <= 0) {
    return invalid();
  }
  if (std::isinf(seconds)) {
    return seconds > 0 ? positiveInfinity() : invalid();
  }
  return make(static_cast<std::int64_t>(std::llround(seconds * preferredTimescale)), preferredTimescale);
}

double Time::inSeconds() const {
  switch (kind) {
  case Kind::numeric:
    return static_cast<double>(value) / timescale;
  case Kind::positiveInfinity:
    return std::numeric_limits<double>::infinity();
  default:
    return std::numeric_limits<double>::quiet_NaN();
  }
}

bool operator==(const Time& a, const Time& b) {
  if (a.kind != b.kind) {
    return false;
  }
  if (a.kind != Time::Kind::numeric) {
    return true;
  }
  // Cross-multiplied in 128 bits so different timescales compare exactly.
  return static_cast<Wide>(a.value) * b.timescale == static_cast<Wide>(b.value) * a.timescale;
}

std::partial_ordering operator<=>(const Time& a, const Time& b) {
  const auto ordered = [](const Time& t) {
    return t.kind == Time::Kind::numeric || t.kind == Time::Kind::positiveInfinity;
  };
  if (!ordered(a) || !ordered(b)) {
    return a == b ? std::partial_ordering::equivalent : std::partial_ordering::unordered;
  }
  if (a.kind != b.kind) {
    return a.kind == Time::Kind::positiveInfinity ? std::partial_ordering::greater : std::partial_ordering::less;
  }
  if (a.kind == Time::Kind::positiveInfinity) {
    return std::partial_ordering::equivalent;
  }
  return static_cast<Wide>(a.value) * b.timescale <=> static_cast<Wide>(b.value) * a.timescale;
}

} // namespace avfoundation
