#include "platform/foundation/RunLoop.h"
#include "platform/ui/GraphicsImageRenderer.h"
#include "platform/ui/Render.h"
#include "platform/ui/TraitCollection.h"
#include "platform/webkit/PageDriver.h"
#include "platform/webkit/WebView.h"
#include "sandbox/Server.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

using namespace webkit;

namespace {

sandbox::Response html(int status, std::string body) {
  sandbox::Response response;
  response.status = status;
  response.headers = {{"Content-Type", "text/html; charset=utf-8"}};
  response.body = std::move(body);
  return response;
}

/// Records every callback as a line, and answers policy questions as told.
class RecordingDelegate : public NavigationDelegate {
public:
  std::vector<std::string> events;
  std::vector<NavigationAction> actions;
  std::vector<NavigationPtr> navigations;
  std::optional<WebKitError> lastError;
  /// Links to addresses ending with this are cancelled.
  std::string cancelSuffix;
  /// When set, decisions are kept here instead of being answered.
  bool holdDecisions = false;
  std::vector<std::function<void(NavigationActionPolicy)>> heldDecisions;

  void decidePolicyFor(WebView&, const NavigationAction& action,
                       std::function<void(NavigationActionPolicy)> decisionHandler) override {
    actions.push_back(action);
    if (holdDecisions) {
      heldDecisions.push_back(std::move(decisionHandler));
      return;
    }
    const std::string& url = action.request.url;
    const bool cancel = !cancelSuffix.empty() && url.ends_with(cancelSuffix);
    decisionHandler(cancel ? NavigationActionPolicy::cancel : NavigationActionPolicy::allow);
  }
  void didStartProvisionalNavigation(WebView& webView, const NavigationPtr& navigation) override {
    EXPECT_TRUE(webView.isLoading());
    events.push_back("start " + navigation->request().url);
    navigations.push_back(navigation);
  }
  void didFinish(WebView& webView, const NavigationPtr& navigation) override {
    EXPECT_FALSE(webView.isLoading());
    events.push_back("finish " + navigation->request().url);
    navigations.push_back(navigation);
  }
  void didFailProvisionalNavigation(WebView&, const NavigationPtr& navigation, const WebKitError& error) override {
    events.push_back("fail " + navigation->request().url);
    navigations.push_back(navigation);
    lastError = error;
  }
};

class WebViewTest : public ::testing::Test {
protected:
  void SetUp() override {
    server_.route("GET", "/first", [](const sandbox::Request&) {
      return html(200, "<html><head><title> First &amp;\n page </title></head>"
                       "<body><p>Hello from the first page.</p><p><a href=\"second\">Next</a></p></body></html>");
    });
    server_.route("GET", "/second", [](const sandbox::Request&) {
      return html(200, "<html><head><title>Second</title></head><body><a href=\"/first\">Back home</a></body></html>");
    });
    base_ = "http://127.0.0.1:" + std::to_string(server_.start());
    webView_->navigationDelegate = delegate_;
  }

  networking::URLRequest request(const std::string& path) const {
    networking::URLRequest r;
    r.url = base_ + path;
    r.timeoutInterval = std::chrono::seconds(5);
    return r;
  }

  void loadAndWait(const std::string& path) {
    webView_->load(request(path));
    ASSERT_TRUE(driver_.waitForLoad());
  }

  sandbox::Server server_;
  std::string base_;
  std::shared_ptr<WebView> webView_ = std::make_shared<WebView>(ui::Rect{0, 0, 320, 240});
  std::shared_ptr<RecordingDelegate> delegate_ = std::make_shared<RecordingDelegate>();
  PageDriver driver_{*webView_};
};

TEST_F(WebViewTest, LoadsAPageFollowsItsLinkAndWalksTheHistory) {
  std::vector<std::string> titles;
  std::vector<bool> loading;
  auto titleSubscription = webView_->observeTitle().subscribe([&](const std::string& t) { titles.push_back(t); });
  auto loadingSubscription = webView_->observeLoading().subscribe([&](bool l) { loading.push_back(l); });

  const NavigationPtr first = webView_->load(request("/first"));
  EXPECT_TRUE(webView_->isLoading());
  ASSERT_TRUE(driver_.waitForLoad());
  EXPECT_EQ(webView_->title(), "First & page");
  EXPECT_EQ(webView_->url(), base_ + "/first");
  EXPECT_EQ(webView_->estimatedProgress(), 1.0);
  EXPECT_FALSE(webView_->canGoBack());
  EXPECT_NE(driver_.text().find("Hello from the first page."), std::string::npos);
  ASSERT_EQ(delegate_->navigations.size(), 2u);
  EXPECT_EQ(delegate_->navigations[0], first);
  EXPECT_EQ(delegate_->navigations[1], first);

  ASSERT_TRUE(driver_.tapLink("Next"));
  ASSERT_TRUE(driver_.waitForLoad());
  ASSERT_EQ(delegate_->actions.size(), 2u);
  EXPECT_EQ(delegate_->actions[1].navigationType, NavigationType::linkActivated);
  EXPECT_EQ(delegate_->actions[1].request.url, base_ + "/second"); // resolved against the page's address
  EXPECT_EQ(webView_->title(), "Second");
  EXPECT_TRUE(webView_->canGoBack());
  EXPECT_FALSE(webView_->canGoForward());

  webView_->goBack();
  ASSERT_TRUE(driver_.waitForLoad());
  EXPECT_EQ(delegate_->actions.back().navigationType, NavigationType::backForward);
  EXPECT_EQ(webView_->title(), "First & page");
  EXPECT_EQ(webView_->url(), base_ + "/first");
  EXPECT_FALSE(webView_->canGoBack());
  EXPECT_TRUE(webView_->canGoForward());

  webView_->goForward();
  ASSERT_TRUE(driver_.waitForLoad());
  EXPECT_EQ(webView_->title(), "Second");
  EXPECT_FALSE(webView_->canGoForward());
  EXPECT_EQ(webView_->backForwardList().count(), 2u);

  EXPECT_EQ(delegate_->events, (std::vector<std::string>{"start " + base_ + "/first", "finish " + base_ + "/first",
                                                         "start " + base_ + "/second", "finish " + base_ + "/second",
                                                         "start " + base_ + "/first", "finish " + base_ + "/first",
                                                         "start " + base_ + "/second", "finish " + base_ + "/second"}));
  EXPECT_EQ(titles, (std::vector<std::string>{"", "First & page", "Second", "First & page", "Second"}));
  EXPECT_EQ(loading, (std::vector<bool>{false, true, false, true, false, true, false, true, false}));
  titleSubscription.dispose();
  loadingSubscription.dispose();
}

TEST_F(WebViewTest, ANewPageDropsTheForwardHistory) {
  loadAndWait("/first");
  loadAndWait("/second");
  webView_->goBack();
  ASSERT_TRUE(driver_.waitForLoad());
  ASSERT_TRUE(webView_->canGoForward());
  webView_->reload();
  ASSERT_TRUE(driver_.waitForLoad());
  EXPECT_TRUE(webView_->canGoForward()); // a reload stays in place
  ASSERT_TRUE(driver_.tapLink("Next"));
  ASSERT_TRUE(driver_.waitForLoad());
  EXPECT_FALSE(webView_->canGoForward());
  EXPECT_EQ(webView_->backForwardList().count(), 2u);
}

std::string refusedAddress() {
  sandbox::Server closed;
  const auto port = closed.start();
  return "http://127.0.0.1:" + std::to_string(port) + "/page"; // nothing listens once `closed` is gone
}

TEST_F(WebViewTest, FailedLoadsReportTheErrorAndKeepThePageShown) {
  struct Case {
    std::string name;
    std::string url;
    WebKitError::Code code;
    std::optional<int> status;
  };
  const std::vector<Case> cases = {
      {"missing page", base_ + "/missing", WebKitError::Code::badServerResponse, 404},
      {"refused connection", refusedAddress(), WebKitError::Code::cannotConnectToHost, std::nullopt},
      {"local file", "file:///etc/passwd", WebKitError::Code::badURL, std::nullopt},
      {"not an address", "first", WebKitError::Code::badURL, std::nullopt},
  };
  loadAndWait("/first");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    delegate_->events.clear();
    delegate_->lastError.reset();
    networking::URLRequest r;
    r.url = c.url;
    webView_->load(r);
    ASSERT_TRUE(driver_.waitForLoad());
    EXPECT_EQ(delegate_->events, (std::vector<std::string>{"start " + c.url, "fail " + c.url}));
    ASSERT_TRUE(delegate_->lastError);
    EXPECT_EQ(delegate_->lastError->code, c.code);
    EXPECT_EQ(delegate_->lastError->statusCode, c.status);
    EXPECT_EQ(delegate_->lastError->failingURL, c.url);
    EXPECT_FALSE(delegate_->lastError->localizedDescription.empty());
    EXPECT_EQ(webView_->title(), "First & page");
    EXPECT_EQ(webView_->url(), base_ + "/first");
    EXPECT_FALSE(webView_->canGoBack());
  }
}

TEST_F(WebViewTest, ACancellingPolicyKeepsTheRequestFromBeingSent) {
  loadAndWait("/first");
  delegate_->cancelSuffix = "/second";
  delegate_->events.clear();
  ASSERT_TRUE(driver_.tapLink("Next"));
  foundation::RunLoop::main().drain();
  EXPECT_FALSE(webView_->isLoading());
  EXPECT_TRUE(delegate_->events.empty());
  EXPECT_EQ(webView_->title(), "First & page");
  for (const auto& r : server_.requestLog()) {
    EXPECT_NE(r.path, "/second");
  }
}

TEST_F(WebViewTest, APolicyMayAnswerLaterAndOnlyItsFirstAnswerCounts) {
  delegate_->holdDecisions = true;
  webView_->load(request("/first"));
  EXPECT_FALSE(webView_->isLoading());
  ASSERT_EQ(delegate_->heldDecisions.size(), 1u);
  delegate_->heldDecisions[0](NavigationActionPolicy::allow);
  delegate_->heldDecisions[0](NavigationActionPolicy::allow);
  ASSERT_TRUE(driver_.waitForLoad());
  EXPECT_EQ(webView_->title(), "First & page");
  EXPECT_EQ(delegate_->events.size(), 2u); // one start, one finish
}

TEST_F(WebViewTest, StoppingEndsTheNavigationAndALateReplyChangesNothing) {
  sandbox::Responder held;
  std::mutex mutex;
  server_.routeAsync("GET", "/slow", [&](const sandbox::Request&, sandbox::Responder responder) {
    std::lock_guard lock(mutex);
    held = std::move(responder);
  });
  loadAndWait("/first");
  delegate_->events.clear();
  webView_->load(request("/slow"));
  ASSERT_TRUE(foundation::RunLoop::main().runUntil([&] {
    std::lock_guard lock(mutex);
    return static_cast<bool>(held);
  }));
  webView_->stopLoading();
  EXPECT_FALSE(webView_->isLoading());
  EXPECT_EQ(delegate_->events, (std::vector<std::string>{"start " + base_ + "/slow", "fail " + base_ + "/slow"}));
  EXPECT_EQ(delegate_->lastError->code, WebKitError::Code::cancelled);
  {
    std::lock_guard lock(mutex);
    held(html(200, "<title>Late</title>"));
  }
  loadAndWait("/second"); // any late reply of /slow has been delivered by the time this one is
  EXPECT_EQ(webView_->title(), "Second");
  EXPECT_EQ(delegate_->events.size(), 4u);
}

TEST_F(WebViewTest, ARequestGoesOutAsGiven) {
  std::optional<std::string> token;
  std::string method;
  std::string body;
  server_.route("POST", "/form", [&](const sandbox::Request& r) {
    token = r.header("X-Token");
    method = r.method;
    body = r.body;
    return html(200, "<title>Posted</title>");
  });
  networking::URLRequest r = request("/form");
  r.httpMethod = "POST";
  r.headers = {{"X-Token", "abc"}};
  r.httpBody = foundation::Data::fromString("a=1");
  webView_->load(r);
  ASSERT_TRUE(driver_.waitForLoad());
  EXPECT_EQ(webView_->title(), "Posted");
  EXPECT_EQ(method, "POST");
  EXPECT_EQ(token, "abc");
  EXPECT_EQ(body, "a=1");
}

TEST_F(WebViewTest, AStringPageResolvesItsLinksAgainstItsBaseAddress) {
  webView_->loadHTMLString("<title>Local</title><a href=\"/second\">Onwards</a>", base_ + "/local/");
  EXPECT_TRUE(webView_->isLoading());
  ASSERT_TRUE(driver_.waitForLoad());
  EXPECT_EQ(webView_->title(), "Local");
  EXPECT_EQ(webView_->url(), base_ + "/local/");
  EXPECT_EQ(driver_.links(), (std::vector<std::pair<std::string, std::string>>{{"Onwards", "/second"}}));
  ASSERT_TRUE(driver_.tapLink("Onwards"));
  ASSERT_TRUE(driver_.waitForLoad());
  EXPECT_EQ(webView_->title(), "Second");
  webView_->goBack();
  ASSERT_TRUE(driver_.waitForLoad());
  EXPECT_EQ(webView_->title(), "Local"); // shown again from its markup
  EXPECT_FALSE(driver_.tapLink("Nowhere"));
}

TEST_F(WebViewTest, ScriptEvaluationFailsAsNotSupportedOnTheMainThread) {
  std::optional<std::expected<std::string, WebKitError>> outcome;
  bool onMain = false;
  webView_->evaluateJavaScript("document.title", [&](std::expected<std::string, WebKitError> result) {
    onMain = foundation::isMainThread();
    outcome = std::move(result);
  });
  EXPECT_FALSE(outcome); // never answered inside the call
  foundation::RunLoop::main().drain();
  ASSERT_TRUE(outcome);
  ASSERT_FALSE(outcome->has_value());
  EXPECT_EQ(outcome->error().code, WebKitError::Code::javaScriptNotSupported);
  EXPECT_EQ(outcome->error().localizedDescription, "not supported");
  EXPECT_TRUE(onMain);
}

TEST_F(WebViewTest, DrawsThePageText) {
  server_.route("GET", "/styled", [](const sandbox::Request&) {
    return html(200, "<html><head><title>Markets</title><style>b { color: #1a4d8f }</style></head><body>"
                     "<p><b>Market news</b></p><p>Indices rose <font color=\"#0a7d32\">+1.20%</font> today; "
                     "banks led the gains.</p><p><a href=\"/first\">Read more</a></p></body></html>");
  });
  loadAndWait("/styled");
  webView_->layoutIfNeeded();
  auto blank = std::make_shared<WebView>(ui::Rect{0, 0, 320, 240});
  const auto blankColour = ui::areaAverageColor(ui::renderImage(*blank, 1));
  ASSERT_TRUE(blankColour);
  // A page draws the same in light and dark: white, with its own colours.
  for (const auto style : {ui::UserInterfaceStyle::light, ui::UserInterfaceStyle::dark}) {
    ui::TraitCollection traits;
    traits.userInterfaceStyle = style;
    ui::ScopedTraitCollection scoped(traits);
    const bool dark = style == ui::UserInterfaceStyle::dark;
    const auto path = std::filesystem::temp_directory_path() / (dark ? "webkit-page-dark.png" : "webkit-page.png");
    ASSERT_TRUE(ui::renderPNG(*webView_, path, 2));
    const ui::Image page = ui::renderImage(*webView_, 1);
    EXPECT_EQ(page.size(), (ui::Size{320, 240}));
    const auto pageColour = ui::areaAverageColor(page);
    ASSERT_TRUE(pageColour);
    EXPECT_LT(pageColour->redComponent(), blankColour->redComponent() - 0.01); // text was drawn on the white page
    EXPECT_GT(pageColour->redComponent(), 0.8);
  }
}

} // namespace
