// What a web view tells its navigation delegate, and what it asks of it.
#pragma once

#include "platform/webkit/Navigation.h"
#include "platform/webkit/WebKitError.h"

#include <functional>
#include <memory>

namespace webkit {

class WebView;

using NavigationPtr = std::shared_ptr<const Navigation>;

/// Every callback runs on the main thread. Each has a default, so a delegate overrides only what it needs.
class NavigationDelegate {
public:
  virtual ~NavigationDelegate() = default;

  /// Whether `action` may go ahead; `decisionHandler` must be called once, now or later. Allows by default.
  virtual void decidePolicyFor(WebView& /*webView*/, const NavigationAction& /*action*/,
                               std::function<void(NavigationActionPolicy)> decisionHandler) {
    decisionHandler(NavigationActionPolicy::allow);
  }
  /// The request of `navigation` has been sent; nothing of the new page is shown yet.
  virtual void didStartProvisionalNavigation(WebView& /*webView*/, const NavigationPtr& /*navigation*/) {}
  /// The page of `navigation` is shown.
  virtual void didFinish(WebView& /*webView*/, const NavigationPtr& /*navigation*/) {}
  /// The page of `navigation` was shown, then its load failed.
  virtual void didFail(WebView& /*webView*/, const NavigationPtr& /*navigation*/, const WebKitError& /*error*/) {}
  /// `navigation` failed before its page was shown; the previous page stays.
  virtual void didFailProvisionalNavigation(WebView& /*webView*/, const NavigationPtr& /*navigation*/,
                                            const WebKitError& /*error*/) {}
};

} // namespace webkit
