// Reading `k=v&...` texts: URL queries and form-encoded bodies, and percent-encoded path segments.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace sandbox {

/// `text` with every `%HH` turned into its byte, and with `+` as a space when `plusIsSpace` (form text).
/// A `%` not followed by two hex digits stays as it is.
std::string percentDecode(std::string_view text, bool plusIsSpace);

/// The pairs of a query or an `application/x-www-form-urlencoded` body, decoded; a key without `=` maps to the
/// empty text, and the first of a repeated key wins.
std::map<std::string, std::string> parseForm(std::string_view text);

/// The whole text as a decimal integer; nothing for an empty text, other characters or an overflow.
std::optional<std::int64_t> integerText(std::string_view text);

} // namespace sandbox
