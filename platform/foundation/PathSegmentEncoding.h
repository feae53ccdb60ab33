// Strict encoding of one URL path segment, for values (tokens, codes) placed inside a path.
#pragma once

#include <string>
#include <string_view>

namespace foundation::url_encoding {

/// `text` with every byte other than a letter, a digit, "-", "_" or "~" written as %HH: "." and "/" included, so
/// the value can neither read as "." or ".." nor split the path.
std::string percentEncodePathSegment(std::string_view text);

} // namespace foundation::url_encoding
