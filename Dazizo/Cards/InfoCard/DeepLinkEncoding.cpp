#include "Dazizo/Cards/InfoCard/DeepLinkEncoding.h"

#include "platform/foundation/Data.h"
#include "platform/foundation/URL.h"

#include <cctype>

namespace dazizo::deeplink_encoding {

namespace {

bool startsEscape(std::string_view text, std::size_t at) {
  return at + 2 < text.size() && text[at] == '%' && std::isxdigit(static_cast<unsigned char>(text[at + 1])) &&
         std::isxdigit(static_cast<unsigned char>(text[at + 2]));
}

} // namespace

std::string percentEncodedDeepLink(std::string_view deeplink) {
  if (!foundation::isValidUTF8(deeplink)) {
    return "";
  }
  using foundation::url_encoding::Component;
  std::string out;
  std::size_t plainStart = 0;
  for (std::size_t i = 0; i < deeplink.size(); ++i) {
    if (!startsEscape(deeplink, i)) {
      continue;
    }
    out += foundation::url_encoding::percentEncode(deeplink.substr(plainStart, i - plainStart), Component::query);
    out += deeplink.substr(i, 3);
    i += 2;
    plainStart = i + 1;
  }
  out += foundation::url_encoding::percentEncode(deeplink.substr(plainStart), Component::query);
  return out;
}

} // namespace dazizo::deeplink_encoding
