#include "Dazizo/Formatting/StringValidation.h"

#include "platform/foundation/RegularExpression.h"

#include <string>

namespace dazizo::string_ext {

namespace {
/// Compiled on every call; the pattern must cover the text from its first to its last character.
bool matchesWhole(std::string_view text, std::string_view pattern) {
  const auto regex = foundation::RegularExpression::make("\\A(?:" + std::string(pattern) + ")\\z");
  return regex && regex->firstMatch(text).has_value();
}
} // namespace

bool isValidPanCardNumber(std::string_view text) {
  return matchesWhole(text, "[A-Za-z]{5}[0-9]{4}[A-Za-z]{1}");
}

bool isValidIFSCCode(std::string_view text) {
  return matchesWhole(text, "[A-Za-z0-9]{11}");
}

bool isValidVPA(std::string_view text) {
  return matchesWhole(text, ".+[@].+");
}

bool isValidEmail(std::string_view text) {
  return matchesWhole(text, "[A-Z0-9a-z._%+-]+@[A-Za-z0-9.-]+\\.[A-Za-z]{2,}");
}

bool isValidMobileNumber(std::string_view text) {
  return matchesWhole(text, "[6-9][0-9]{9}");
}

bool isValidAccountNumber(std::string_view text) {
  return matchesWhole(text, "[0-9A-Za-z]{5,25}");
}

bool matchesRegex(std::string_view text, std::string_view pattern) {
  const auto regex = foundation::RegularExpression::make(pattern);
  return regex && regex->firstMatch(text).has_value();
}

bool containsBlankText(std::string_view text) {
  return foundation::string_format::trimmingWhitespaceAndNewlines(text).empty();
}

std::optional<foundation::TextRange> wordWisePrefixMatch(std::string_view text, std::string_view prefix) {
  const auto regex = foundation::RegularExpression::make("(?i)\\b" + std::string(prefix) + " *");
  if (!regex) {
    return std::nullopt;
  }
  const auto matches = regex->matches(text);
  if (matches.empty()) {
    return std::nullopt;
  }
  return matches.front().range();
}

} // namespace dazizo::string_ext
