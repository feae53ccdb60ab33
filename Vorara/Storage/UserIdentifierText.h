// The user identifier's stored form: decimal text of a signed 64-bit number.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vorara {

/// Decimal, a minus sign for a negative number, no padding or grouping.
std::string userIdentifierText(std::int64_t identifier);
/// An optional sign followed by ASCII digits only, within the 64-bit range; anything else is absent.
std::optional<std::int64_t> parseUserIdentifier(std::string_view text);

} // namespace vorara
