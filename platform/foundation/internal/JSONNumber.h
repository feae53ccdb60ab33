// The JSON number grammar, shared by the decoder (exact number text), the syntax check and the encoder (Decimal
// output).
#pragma once

#include <cstddef>
#include <string_view>

namespace foundation::json_detail {

/// Length of the JSON number that `text` starts with: -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
/// 0 when it starts with none, or a fraction or exponent is begun but has no digits. What follows is not looked at.
inline std::size_t numberLength(std::string_view text) {
  std::size_t i = 0;
  auto digits = [&] {
    const std::size_t start = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
      ++i;
    }
    return i > start;
  };
  if (i < text.size() && text[i] == '-') {
    ++i;
  }
  if (i < text.size() && text[i] == '0') {
    ++i;
  } else if (!digits()) {
    return 0;
  }
  if (i < text.size() && text[i] == '.') {
    ++i;
    if (!digits()) {
      return 0;
    }
  }
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
      ++i;
    }
    if (!digits()) {
      return 0;
    }
  }
  return i;
}

/// Whether `text` is one JSON number and nothing else.
inline bool isJSONNumberText(std::string_view text) {
  return !text.empty() && numberLength(text) == text.size();
}

} // namespace foundation::json_detail
