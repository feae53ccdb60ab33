#include "Vorara/Login/AuthUrls.h"

#include "platform/foundation/PathSegmentEncoding.h"

namespace vorara {

std::string percentEncodedPathSegment(std::string_view text) {
  return foundation::url_encoding::percentEncodePathSegment(text);
}

std::string AuthUrls::logoutPath(std::string_view accessToken) {
  std::string path(logoutUrl);
  path.replace(path.find("%@"), 2, percentEncodedPathSegment(accessToken));
  return path;
}

} // namespace vorara
