#include "Vevirir/Common/StringFormat.h"

#include <cstdint>
#include <cstring>

namespace vevirir::string_format {

namespace {
// Record fields are mostly NUL fill, so the ends are found eight bytes at a time.
std::uint64_t word(const char* p) {
  std::uint64_t w;
  std::memcpy(&w, p, sizeof w);
  return w;
}
} // namespace

std::string_view trimmedView(std::string_view text) {
  const char* data = text.data();
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (end - begin >= 8 && word(data + begin) == 0) {
    begin += 8;
  }
  while (begin < end && data[begin] == '\0') {
    ++begin;
  }
  while (end - begin >= 8 && word(data + end - 8) == 0) {
    end -= 8;
  }
  while (end > begin && data[end - 1] == '\0') {
    --end;
  }
  return text.substr(begin, end - begin);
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
