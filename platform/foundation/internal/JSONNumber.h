// The JSON number grammar, shared by the decoder (exact number text) and the encoder (Decimal output).
#pragma once

#include <string_view>

namespace foundation::json_detail {

/// Whether `text` is one JSON number: -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
bool isJSONNumberText(std::string_view text);

} // namespace foundation::json_detail
