// Text helpers for the API's records.
#pragma once

#include <string>
#include <string_view>

namespace vevirir::string_format {

/// Without NUL characters at either end; spaces, other control characters and inner NULs stay. Fixed-width text
/// fields of byte records are NUL-filled.
std::string trim(std::string_view text);
std::string_view trimmedView(std::string_view text);

/// First letter of each white-space separated word upper case, the rest lower case (ASCII letters; other bytes
/// unchanged). The vocabularies' raw values are ASCII.
std::string capitalized(std::string_view text);

} // namespace vevirir::string_format
