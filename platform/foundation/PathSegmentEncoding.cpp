#include "platform/foundation/PathSegmentEncoding.h"

#include "platform/foundation/internal/PercentEncoding.h"

namespace foundation::url_encoding {

std::string percentEncodePathSegment(std::string_view text) {
  return detail::percentEncodeKeeping(text, [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '~';
  });
}

} // namespace foundation::url_encoding
