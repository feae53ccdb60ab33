// A number as its plain description: no grouping, no fixed decimals.
#pragma once

#include <string>

namespace dazizo::number_description {

/// The shortest decimal text that reads back as the same number, with at least one fraction digit: 45 gives
/// "45.0", 33.33 gives "33.33", 1234.5 gives "1234.5".
std::string plain(double value);

} // namespace dazizo::number_description
