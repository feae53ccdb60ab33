#include "Vevirir/Common/StringFormat.h"

namespace vevirir::string_format {

std::string_view trimmedView(std::string_view text) {
  const auto first = text.find_first_not_of('\0');
  if (first == std::string_view::npos) {
    return {};
  }
  const auto last = text.find_last_not_of('\0');
  return text.substr(first, last - first + 1);
}

std::string trim(std::string_view text) {
  return std::string(trimmedView(text));
}

namespace {
bool isWhiteSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}
} // namespace

std::string capitalized(std::string_view text) {
  std::string out(text);
  bool atWordStart = true;
  for (char& c : out) {
    if (isWhiteSpace(c)) {
      atWordStart = true;
      continue;
    }
    if (atWordStart) {
      if (c >= 'a' && c <= 'z') {
        c = static_cast<char>(c - 'a' + 'A');
      }
    } else if (c >= 'A' && c <= 'Z') {
      c = static_cast<char>(c - 'A' + 'a');
    }
    atWordStart = false;
  }
  return out;
}

} // namespace vevirir::string_format
