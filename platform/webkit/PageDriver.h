// Drives a web view's page from tests: follows links by their text and waits for loads on the main run loop.
#pragma once

#include "platform/foundation/Clock.h"
#include "platform/webkit/WebView.h"

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace webkit {

class PageDriver {
public:
  explicit PageDriver(WebView& webView) : webView_(webView) {}

  /// The visible text of the shown page.
  std::string text() const;
  /// The links of the shown page as (visible text, href), in order.
  std::vector<std::pair<std::string, std::string>> links() const;
  /// Taps the first link whose visible text is `text`, as a finger on the page would; false when the page has
  /// no such link.
  bool tapLink(std::string_view text);
  /// Runs the main run loop until no navigation is in flight; false when `timeout` of real time passes first.
  bool waitForLoad(foundation::Nanos timeout = std::chrono::seconds(10));

private:
  WebView& webView_;
};

} // namespace webkit
