#include "platform/ui/Application.h"

#include "platform/foundation/Check.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace ui {

namespace {

std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

/// The scheme of a URL: the letters before the first ':' (none when there is no valid scheme).
std::string schemeOf(const std::string& url) {
  const auto colon = url.find(':');
  if (colon == std::string::npos || colon == 0) {
    return {};
  }
  for (std::size_t i = 0; i < colon; ++i) {
    const unsigned char c = static_cast<unsigned char>(url[i]);
    if (!(std::isalnum(c) || c == '+' || c == '-' || c == '.') || (i == 0 && !std::isalpha(c))) {
      return {};
    }
  }
  return lower(url.substr(0, colon));
}

void post(const std::string& name) {
  foundation::NotificationCenter::defaultCenter().post(name);
}

} // namespace

Application& Application::shared() {
  static Application app;
  return app;
}

Application::Application() {
  reset();
}

void Application::reset() {
  delegate.reset();
  state_ = ApplicationState::inactive;
  windows_.clear();
  keyWindow_.reset();
  schemes_ = {"http", "https"};
  opened_.clear();
  shortcutItems.clear();
}

std::vector<std::shared_ptr<Window>> Application::windows() const {
  std::vector<std::shared_ptr<Window>> out;
  for (const auto& w : windows_) {
    if (auto s = w.lock()) {
      out.push_back(std::move(s));
    }
  }
  return out;
}

Rect Application::statusBarFrame() const {
  const Screen& screen = Screen::main();
  return Rect(0, 0, screen.bounds().width(), screen.safeAreaInsets().top);
}

void Application::windowDidBecomeVisible(const std::shared_ptr<Window>& window) {
  std::erase_if(windows_, [](const auto& w) { return w.expired(); });
  const bool known = std::any_of(windows_.begin(), windows_.end(), [&](const auto& w) { return w.lock() == window; });
  if (!known) {
    windows_.push_back(window);
  }
}

void Application::windowDidBecomeKey(const std::shared_ptr<Window>& window) {
  if (keyWindow_.lock() == window) {
    return;
  }
  keyWindow_ = window;
  foundation::NotificationCenter::defaultCenter().post(Window::didBecomeKeyNotification, window);
}

bool Application::canOpenURL(const std::string& url) const {
  const std::string scheme = schemeOf(url);
  return !scheme.empty() && schemes_.contains(scheme);
}

void Application::open(const std::string& url, std::function<void(bool)> completion) {
  const bool ok = canOpenURL(url);
  if (ok) {
    opened_.push_back(url);
  }
  if (completion) {
    foundation::RunLoop::main().perform([completion = std::move(completion), ok] { completion(ok); });
  }
}

void Application::setOpenableSchemes(std::set<std::string> schemes) {
  schemes_.clear();
  for (const auto& s : schemes) {
    schemes_.insert(lower(s));
  }
}

void Application::addOpenableScheme(const std::string& scheme) {
  schemes_.insert(lower(scheme));
}

void Application::setState(ApplicationState state, void (ApplicationDelegate::*call)(Application&),
                           const std::string& notification) {
  state_ = state;
  if (auto d = delegate) {
    ((*d).*call)(*this);
  }
  post(notification);
}

bool Application::launch(std::shared_ptr<ApplicationDelegate> appDelegate, const LaunchOptions& options) {
  DUDUV_DCHECK_MAIN_THREAD();
  delegate = std::move(appDelegate);
  const bool launched = delegate ? delegate->didFinishLaunching(*this, options) : true;
  post(didFinishLaunchingNotification);
  if (delegate && delegate->window && !delegate->window->isKeyWindow()) {
    delegate->window->makeKeyAndVisible();
  }
  simulateBecomeActive();
  return launched;
}

void Application::simulateLaunch(const LaunchOptions& options) {
  if (auto d = delegate) {
    d->didFinishLaunching(*this, options);
  }
  post(didFinishLaunchingNotification);
  simulateBecomeActive();
}

void Application::simulateShake() {
  auto window = keyWindow();
  if (!window) {
    return;
  }
  if (auto responder = window->firstResponder()) {
    responder->motionEnded(EventSubtype::motionShake);
    return;
  }
  auto top = window->rootViewController();
  while (top && top->presentedViewController()) {
    top = top->presentedViewController();
  }
  if (top) {
    top->motionEnded(EventSubtype::motionShake);
  }
}

void Application::simulateResignActive() {
  if (state_ == ApplicationState::active) {
    // The state changes after the delegate has been told, as on the phone.
    if (auto d = delegate) {
      d->willResignActive(*this);
    }
    post(willResignActiveNotification);
    state_ = ApplicationState::inactive;
  }
}

void Application::simulateBecomeActive() {
  if (state_ == ApplicationState::background) {
    simulateEnterForeground();
    return;
  }
  if (state_ != ApplicationState::active) {
    setState(ApplicationState::active, &ApplicationDelegate::didBecomeActive, didBecomeActiveNotification);
  }
}

void Application::simulateEnterBackground() {
  if (state_ == ApplicationState::background) {
    return;
  }
  simulateResignActive();
  setState(ApplicationState::background, &ApplicationDelegate::didEnterBackground, didEnterBackgroundNotification);
}

void Application::simulateEnterForeground() {
  if (state_ != ApplicationState::background) {
    simulateBecomeActive();
    return;
  }
  // Still inactive while the delegate hears it; active afterwards.
  state_ = ApplicationState::inactive;
  if (auto d = delegate) {
    d->willEnterForeground(*this);
  }
  post(willEnterForegroundNotification);
  setState(ApplicationState::active, &ApplicationDelegate::didBecomeActive, didBecomeActiveNotification);
}

void Application::simulateTerminate() {
  if (auto d = delegate) {
    d->willTerminate(*this);
  }
  post(willTerminateNotification);
}

void Application::simulateMemoryWarning() {
  if (auto d = delegate) {
    d->didReceiveMemoryWarning(*this);
  }
  post(didReceiveMemoryWarningNotification);
}

bool Application::simulateOpenURL(const std::string& url) {
  auto d = delegate;
  return d && d->openURL(*this, url);
}

bool Application::simulateShortcutItem(const ApplicationShortcutItem& item) {
  auto d = delegate;
  bool result = false;
  if (d) {
    d->performActionForShortcutItem(*this, item, [&result](bool handled) { result = handled; });
  }
  return result;
}

// ---- device ----

namespace {
struct DeviceState {
  std::string systemVersion = "16.0";
  std::string name = "iPhone";
  DeviceOrientation orientation = DeviceOrientation::portrait;
};
DeviceState& device() {
  static DeviceState d;
  return d;
}
} // namespace

std::string Device::systemVersion() {
  return device().systemVersion;
}

void Device::setSystemVersion(const std::string& version) {
  device().systemVersion = version;
}

bool Device::systemVersionAtLeast(int major, int minor) {
  const std::string& v = device().systemVersion;
  char* end = nullptr;
  const long ma = std::strtol(v.c_str(), &end, 10);
  long mi = 0;
  if (end && *end == '.') {
    mi = std::strtol(end + 1, nullptr, 10);
  }
  return ma != major ? ma > major : mi >= minor;
}

std::string Device::model() {
  return "iPhone";
}

std::string Device::name() {
  return device().name;
}

void Device::setName(const std::string& name) {
  device().name = name;
}

DeviceOrientation Device::orientation() {
  return device().orientation;
}

void Device::setOrientation(DeviceOrientation orientation) {
  if (device().orientation != orientation) {
    device().orientation = orientation;
    post(orientationDidChangeNotification);
  }
}

void Device::reset() {
  device() = DeviceState{};
}

} // namespace ui
