// The one percent-encoding loop behind every URL component's encoding.
#pragma once

#include <string>
#include <string_view>

namespace foundation::detail {

/// `text` with each byte that `keeps` refuses written as %HH (upper-case hex).
template <class Keeps>
std::string percentEncodeKeeping(std::string_view text, Keeps keeps) {
  static constexpr char hex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (keeps(c)) {
      out += c;
    } else {
      const auto b = static_cast<unsigned char>(c);
      out += '%';
      out += hex[b >> 4];
      out += hex[b & 15];
    }
  }
  return out;
}

} // namespace foundation::detail
