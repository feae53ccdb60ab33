#include "platform/webkit/WebView.h"

#include "platform/foundation/Check.h"
#include "platform/foundation/RunLoop.h"
#include "platform/foundation/URL.h"
#include "platform/webkit/PageContent.h"

#include <utility>

namespace webkit {

namespace {

constexpr const char* kBlankPage = "about:blank";

bool isWebAddress(const std::string& text) {
  const auto url = foundation::URL::fromString(text);
  if (!url || !url->host() || url->host()->empty()) {
    return false;
  }
  const auto scheme = url->scheme();
  return scheme == "http" || scheme == "https";
}

networking::HTTPRequest httpRequest(const networking::URLRequest& request) {
  networking::HTTPRequest out;
  out.method = request.httpMethod;
  out.url = request.url;
  out.headers = request.headers;
  out.body.assign(request.httpBody.bytes(), request.httpBody.bytes() + request.httpBody.size());
  out.timeout = request.timeoutInterval;
  return out;
}

} // namespace

struct WebView::Pending {
  NavigationPtr navigation;
  NavigationType type = NavigationType::other;
  /// Where the page lands in the back/forward list: 0 a new item, -1/+1 a step back or forward.
  int historyOffset = 0;
  std::optional<std::string> html;
  std::shared_ptr<networking::HTTPTask> task;
};

class WebView::LinkHandler : public ui::TextViewDelegate {
public:
  explicit LinkHandler(WebView& webView) : webView_(webView) {}
  bool shouldInteractWithURL(ui::TextView& /*textView*/, const std::string& url, ui::TextRange /*range*/) override {
    webView_.activateLink(url);
    return false;
  }

private:
  WebView& webView_;
};

std::shared_ptr<networking::HTTPTransport> sharedWebTransport() {
  static const std::shared_ptr<networking::HTTPTransport> transport = std::make_shared<networking::HTTPTransport>();
  return transport;
}

WebView::WebView(const ui::Rect& frame, WebViewConfiguration configuration)
    : ui::View(frame), configuration_(std::move(configuration)), pageView_(std::make_shared<ui::TextView>()),
      linkHandler_(std::make_shared<LinkHandler>(*this)) {
  if (!configuration_.transport) {
    configuration_.transport = sharedWebTransport();
  }
  // A page is white unless it says otherwise, in light and dark alike.
  setBackgroundColor(ui::Color::white());
  pageView_->isEditable = false;
  pageView_->setBackgroundColor(ui::Color::white());
  pageView_->setTextColor(ui::Color::black());
  pageView_->setTextContainerInset({8, 8, 8, 8});
  pageView_->textViewDelegate = linkHandler_;
}

WebView::~WebView() {
  if (pending_ && pending_->task) {
    pending_->task->cancel();
  }
}

std::shared_ptr<WebView> WebView::self() {
  attachPageView();
  return std::static_pointer_cast<WebView>(sharedView());
}

void WebView::attachPageView() {
  // Added here rather than in the constructor, where the view has no owner yet; a view no shared pointer owns
  // cannot take subviews.
  if (!pageView_->superview() && !weak_from_this().expired()) {
    addSubview(pageView_);
  }
}

void WebView::layoutSubviews() {
  attachPageView();
  pageView_->setFrame(bounds());
}

NavigationPtr WebView::load(networking::URLRequest request) {
  DUDUV_DCHECK_MAIN_THREAD();
  return navigate(std::move(request), NavigationType::other, 0, std::nullopt);
}

NavigationPtr WebView::loadHTMLString(std::string html, std::optional<std::string> baseURL) {
  DUDUV_DCHECK_MAIN_THREAD();
  networking::URLRequest request;
  request.url = baseURL.value_or(kBlankPage);
  return navigate(std::move(request), NavigationType::other, 0, std::move(html));
}

NavigationPtr WebView::goBack() {
  DUDUV_DCHECK_MAIN_THREAD();
  const BackForwardListItem* item = list_.backItem();
  return item ? navigate(item->request, NavigationType::backForward, -1, item->html) : nullptr;
}

NavigationPtr WebView::goForward() {
  DUDUV_DCHECK_MAIN_THREAD();
  const BackForwardListItem* item = list_.forwardItem();
  return item ? navigate(item->request, NavigationType::backForward, 1, item->html) : nullptr;
}

NavigationPtr WebView::reload() {
  DUDUV_DCHECK_MAIN_THREAD();
  const BackForwardListItem* item = list_.currentItem();
  return item ? navigate(item->request, NavigationType::reload, 0, item->html) : nullptr;
}

void WebView::stopLoading() {
  DUDUV_DCHECK_MAIN_THREAD();
  if (auto pending = pending_) {
    if (pending->task) {
      pending->task->cancel();
    }
    fail(pending, WebKitError::cancelled(pending->navigation->request().url));
  }
}

NavigationPtr WebView::activateLink(const std::string& href) {
  DUDUV_DCHECK_MAIN_THREAD();
  std::optional<foundation::URL> target;
  const BackForwardListItem* current = list_.currentItem();
  if (const auto base = current ? foundation::URL::fromString(current->url) : std::nullopt) {
    target = foundation::URL::fromString(href, *base);
  } else {
    target = foundation::URL::fromString(href);
  }
  networking::URLRequest request;
  request.url = target ? target->absoluteString() : href;
  return navigate(std::move(request), NavigationType::linkActivated, 0, std::nullopt);
}

void WebView::evaluateJavaScript(const std::string& /*script*/, JavaScriptCompletion completion) {
  DUDUV_DCHECK_MAIN_THREAD();
  foundation::RunLoop::main().perform([completion = std::move(completion)] {
    if (completion) {
      completion(std::unexpected(WebKitError::javaScriptNotSupported()));
    }
  });
}

NavigationPtr WebView::navigate(networking::URLRequest request, NavigationType type, int historyOffset,
                                std::optional<std::string> html) {
  auto pending = std::make_shared<Pending>();
  pending->navigation = std::make_shared<const Navigation>(nextNavigation_++, request);
  pending->type = type;
  pending->historyOffset = historyOffset;
  pending->html = std::move(html);
  const auto delegate = navigationDelegate.lock();
  if (!delegate) {
    decided(pending, NavigationActionPolicy::allow);
    return pending->navigation;
  }
  std::weak_ptr<WebView> weak = self();
  auto answered = std::make_shared<bool>(false);
  delegate->decidePolicyFor(*this, NavigationAction{std::move(request), type},
                            [weak, pending, answered](NavigationActionPolicy policy) {
                              DUDUV_DCHECK_MAIN_THREAD();
                              if (std::exchange(*answered, true)) {
                                return;
                              }
                              if (auto webView = weak.lock()) {
                                webView->decided(pending, policy);
                              }
                            });
  return pending->navigation;
}

void WebView::decided(const std::shared_ptr<Pending>& pending, NavigationActionPolicy policy) {
  if (policy == NavigationActionPolicy::allow) {
    begin(pending);
  }
}

void WebView::begin(const std::shared_ptr<Pending>& pending) {
  if (pending_) {
    stopLoading();
  }
  const std::string& address = pending->navigation->request().url;
  pending_ = pending;
  loading_.accept(true);
  progress_.accept(0.1);
  url_.accept(address);
  if (auto delegate = navigationDelegate.lock()) {
    delegate->didStartProvisionalNavigation(*this, pending->navigation);
  }
  if (pending_ != pending) {
    return; // the delegate stopped it or started another
  }
  std::weak_ptr<WebView> weak = self();
  if (pending->html) {
    foundation::RunLoop::main().perform([weak, pending] {
      if (auto webView = weak.lock(); webView && webView->pending_ == pending) {
        webView->commit(pending, *pending->html, pending->navigation->request().url);
      }
    });
    return;
  }
  if (!isWebAddress(address)) {
    fail(pending, WebKitError::badURL(address));
    return;
  }
  pending->task = configuration_.transport->send(
      httpRequest(pending->navigation->request()), [weak, pending](networking::HTTPResult result) {
        foundation::RunLoop::main().perform([weak, pending, result = std::move(result)]() mutable {
          if (auto webView = weak.lock()) {
            webView->received(pending, std::move(result));
          }
        });
      });
}

void WebView::received(const std::shared_ptr<Pending>& pending, networking::HTTPResult result) {
  if (pending_ != pending) {
    return; // stopped or replaced; its failure has been reported
  }
  const std::string& address = pending->navigation->request().url;
  if (!result) {
    fail(pending, WebKitError::fromTransport(result.error(), address));
    return;
  }
  if (result->statusCode < 200 || result->statusCode > 299) {
    fail(pending, WebKitError::fromStatus(result->statusCode, address));
    return;
  }
  commit(pending, std::string(result->body.begin(), result->body.end()), address);
}

void WebView::commit(const std::shared_ptr<Pending>& pending, const std::string& html, const std::string& pageURL) {
  PageContent page = readPage(html);
  pageView_->setAttributedText(std::move(page.body));
  pageView_->setContentOffset({0, 0});
  BackForwardListItem item{pageURL, page.title, pending->navigation->request(), pending->html};
  if (pending->historyOffset != 0) {
    list_.move(pending->historyOffset);
    list_.replaceCurrent(std::move(item));
  } else if (pending->type == NavigationType::reload) {
    list_.replaceCurrent(std::move(item));
  } else {
    list_.push(std::move(item));
  }
  pending_.reset();
  title_.accept(page.title);
  url_.accept(pageURL);
  progress_.accept(1.0);
  loading_.accept(false);
  setNeedsDisplay();
  if (auto delegate = navigationDelegate.lock()) {
    delegate->didFinish(*this, pending->navigation);
  }
}

void WebView::fail(const std::shared_ptr<Pending>& pending, const WebKitError& error) {
  pending_.reset();
  const BackForwardListItem* current = list_.currentItem();
  url_.accept(current ? std::optional<std::string>(current->url) : std::nullopt);
  progress_.accept(0.0);
  loading_.accept(false);
  if (auto delegate = navigationDelegate.lock()) {
    delegate->didFailProvisionalNavigation(*this, pending->navigation, error);
  }
}

} // namespace webkit
