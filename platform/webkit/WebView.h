// A web view: pages fetched through the networking layer, shown as attributed text, with a navigation delegate,
// a back/forward list and observable title, address and loading state.
#pragma once

#include "platform/rx/Subjects.h"
#include "platform/ui/TextView.h"
#include "platform/ui/View.h"
#include "platform/webkit/BackForwardList.h"
#include "platform/webkit/NavigationDelegate.h"
#include "platform/webkit/WebViewConfiguration.h"

#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace webkit {

using JavaScriptCompletion = std::function<void(std::expected<std::string, WebKitError>)>;

/// Main thread only. Only http and https addresses are loaded; plain http only to loopback (the transport's
/// rule). A page is committed and finished in one step once its reply arrives: a reply whose status is not a
/// success fails the navigation provisionally, as a refused or broken connection does.
class WebView : public ui::View {
public:
  explicit WebView(const ui::Rect& frame = {}, WebViewConfiguration configuration = {});
  ~WebView() override;

  const WebViewConfiguration& configuration() const { return configuration_; }
  /// Held weakly.
  std::weak_ptr<NavigationDelegate> navigationDelegate;

  /// Asks the delegate, then fetches `request` as it is (its headers and body; nothing is added).
  NavigationPtr load(networking::URLRequest request);
  /// Shows `html` as a page at `baseURL` (relative links resolve against it; none: "about:blank").
  NavigationPtr loadHTMLString(std::string html, std::optional<std::string> baseURL = std::nullopt);
  NavigationPtr goBack();
  NavigationPtr goForward();
  NavigationPtr reload();
  /// Ends the navigation in flight, if any: its delegate hears `didFailProvisionalNavigation` with `cancelled`.
  void stopLoading();

  bool canGoBack() const { return list_.backItem() != nullptr; }
  bool canGoForward() const { return list_.forwardItem() != nullptr; }
  const BackForwardList& backForwardList() const { return list_; }

  /// The address of the page being loaded, else of the page shown; none before the first load.
  std::optional<std::string> url() const { return url_.value(); }
  /// The page's `<title>` text.
  std::string title() const { return title_.value(); }
  bool isLoading() const { return loading_.value(); }
  /// 0 before anything loads, 0.1 once a request is sent, 1 when its page is shown.
  double estimatedProgress() const { return progress_.value(); }

  /// Streams of each value: the current one at subscription, then every change, on the main thread.
  rx::Observable<std::optional<std::string>> observeURL() const { return url_; }
  rx::Observable<std::string> observeTitle() const { return title_; }
  rx::Observable<bool> observeLoading() const { return loading_; }
  rx::Observable<double> observeEstimatedProgress() const { return progress_; }

  /// Scripts do not run here: `completion` gets a `javaScriptNotSupported` error ("not supported") in a later
  /// turn of the main run loop.
  void evaluateJavaScript(const std::string& script, JavaScriptCompletion completion);

  /// The text view the page is drawn in; a link tapped there (`simulateTapLink`) navigates like a click.
  ui::TextView& pageView() { return *pageView_; }
  /// Navigates to a link of the shown page (`href` as written: resolved against the page's address).
  NavigationPtr activateLink(const std::string& href);

  void layoutSubviews() override;

private:
  struct Pending;
  class LinkHandler;

  NavigationPtr navigate(networking::URLRequest request, NavigationType type, int historyOffset,
                         std::optional<std::string> html);
  void decided(const std::shared_ptr<Pending>& pending, NavigationActionPolicy policy);
  void begin(const std::shared_ptr<Pending>& pending);
  void received(const std::shared_ptr<Pending>& pending, networking::HTTPResult result);
  void commit(const std::shared_ptr<Pending>& pending, const std::string& html, const std::string& pageURL);
  void fail(const std::shared_ptr<Pending>& pending, const WebKitError& error);
  std::shared_ptr<WebView> self();
  void attachPageView();

  WebViewConfiguration configuration_;
  std::shared_ptr<ui::TextView> pageView_;
  std::shared_ptr<LinkHandler> linkHandler_;
  BackForwardList list_;
  std::shared_ptr<Pending> pending_;
  std::uint64_t nextNavigation_ = 1;
  rx::BehaviorRelay<std::optional<std::string>> url_{std::nullopt};
  rx::BehaviorRelay<std::string> title_{std::string()};
  rx::BehaviorRelay<bool> loading_{false};
  rx::BehaviorRelay<double> progress_{0.0};
};

} // namespace webkit
