// A fetched document read into what the web view shows: its title and its body as attributed text.
#pragma once

#include "platform/ui/AttributedString.h"

#include <string>
#include <string_view>

namespace webkit {

struct PageContent {
  /// The text of `<title>`, entities decoded and white space collapsed; empty without one.
  std::string title;
  /// The body through the HTML import; links keep their `href` as written.
  ui::AttributedString body;
};

/// Reads `html`: the title from the head, the body (or, without a body element, everything outside the head).
PageContent readPage(std::string_view html);

} // namespace webkit
