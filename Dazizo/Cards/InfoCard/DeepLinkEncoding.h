// The deep link a card reports for its call to action: made safe for a URL's query without spoiling escapes the
// server already wrote.
#pragma once

#include <string>
#include <string_view>

namespace dazizo::deeplink_encoding {

/// Characters outside the URL-query-allowed set are percent-encoded; a "%" that starts a valid escape (two hex
/// digits) is kept, so an already encoded link comes back unchanged. Text that is not valid UTF-8 cannot be
/// encoded and gives "".
std::string percentEncodedDeepLink(std::string_view deeplink);

} // namespace dazizo::deeplink_encoding
