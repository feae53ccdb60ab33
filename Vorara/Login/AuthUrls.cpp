#include "Vorara/Login/AuthUrls.h"

namespace vorara {

std::string percentEncodedPathSegment(std::string_view text) {
  static constexpr char hex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (unsigned char c : text) {
    const bool unreserved =
        (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '~';
    if (unreserved) {
      out.push_back(static_cast<char>(c));
    } else {
      out.push_back('%');
      out.push_back(hex[c >> 4]);
      out.push_back(hex[c & 0xF]);
    }
  }
  return out;
}

std::string AuthUrls::logoutPath(std::string_view accessToken) {
  std::string path(logoutUrl);
  path.replace(path.find("%@"), 2, percentEncodedPathSegment(accessToken));
  return path;
}

} // namespace vorara
