#include "Vorara/Storage/UserIdentifierText.h"

#include <charconv>

namespace vorara {

std::string userIdentifierText(std::int64_t identifier) {
  return std::to_string(identifier);
}

std::optional<std::int64_t> parseUserIdentifier(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) {
    return std::nullopt;
  }
  for (char c : text) {
    if (c < '0' || c > '9') {
      return std::nullopt;
    }
  }
  // Parsed with its sign so that the most negative number fits.
  std::string signedText = negative ? "-" : "";
  signedText.append(text);
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(signedText.data(), signedText.data() + signedText.size(), value);
  if (error != std::errc() || end != signedText.data() + signedText.size()) {
    return std::nullopt;
  }
  return value;
}

} // namespace vorara
