// Text forms of binary floating-point amounts.
#pragma once

#include <string>

namespace vevirir::double_format {

/// Fixed notation with exactly two decimals, rounded as "%.2f" rounds, "." whatever the locale: "1234.50".
std::string toString(double value);

} // namespace vevirir::double_format
