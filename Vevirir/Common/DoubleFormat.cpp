#include "Vevirir/Common/DoubleFormat.h"

#include <array>
#include <charconv>

namespace vevirir::double_format {

std::string toString(double value) {
  // to_chars never looks at the locale; fixed notation of a double needs at most 309 digits plus sign and fraction.
  std::array<char, 352> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, 2);
  return std::string(buffer.data(), result.ptr);
}

} // namespace vevirir::double_format
