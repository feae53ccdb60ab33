// The application (state, lifecycle notifications, windows, URL opening, shortcut items) and the device.
#pragma once

#include "platform/ui/Geometry.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace ui {

class Window;
class Application;

enum class ApplicationState { active, inactive, background };

struct ApplicationShortcutItem {
  std::string type;
  std::string localizedTitle;
  std::string localizedSubtitle;
  std::map<std::string, std::string> userInfo;
  bool operator==(const ApplicationShortcutItem&) const = default;
};

/// Launch options by key (for example the shortcut item or URL the app was opened with).
using LaunchOptions = std::map<std::string, std::string>;

class ApplicationDelegate {
public:
  virtual ~ApplicationDelegate() = default;
  virtual bool didFinishLaunching(Application& /*application*/, const LaunchOptions& /*options*/) { return true; }
  virtual void didBecomeActive(Application& /*application*/) {}
  virtual void willResignActive(Application& /*application*/) {}
  virtual void didEnterBackground(Application& /*application*/) {}
  virtual void willEnterForeground(Application& /*application*/) {}
  virtual void willTerminate(Application& /*application*/) {}
  virtual void didReceiveMemoryWarning(Application& /*application*/) {}
  /// A URL handed to the app (a deep link); true when handled.
  virtual bool openURL(Application& /*application*/, const std::string& /*url*/) { return false; }
  virtual void performActionForShortcutItem(Application& /*application*/, const ApplicationShortcutItem& /*item*/,
                                            const std::function<void(bool)>& completion) {
    completion(false);
  }
  /// The app's main window, when the delegate keeps one.
  std::shared_ptr<Window> window;
};

/// The running application. Tests drive its state with the `simulate...` calls; each change calls the delegate
/// and then posts the matching notification on `foundation::NotificationCenter::defaultCenter()`.
class Application {
public:
  static inline const std::string didFinishLaunchingNotification = "UIApplicationDidFinishLaunchingNotification";
  static inline const std::string didBecomeActiveNotification = "UIApplicationDidBecomeActiveNotification";
  static inline const std::string willResignActiveNotification = "UIApplicationWillResignActiveNotification";
  static inline const std::string didEnterBackgroundNotification = "UIApplicationDidEnterBackgroundNotification";
  static inline const std::string willEnterForegroundNotification = "UIApplicationWillEnterForegroundNotification";
  static inline const std::string willTerminateNotification = "UIApplicationWillTerminateNotification";
  static inline const std::string didReceiveMemoryWarningNotification =
      "UIApplicationDidReceiveMemoryWarningNotification";

  static Application& shared();

  std::shared_ptr<ApplicationDelegate> delegate;
  ApplicationState applicationState() const { return state_; }

  /// Windows made visible, in the order they were first shown (released windows drop out).
  std::vector<std::shared_ptr<Window>> windows() const;
  std::shared_ptr<Window> keyWindow() const { return keyWindow_.lock(); }
  /// The status bar: the width of the screen and the height of its top safe area.
  Rect statusBarFrame() const;

  // URLs. Schemes are compared without case; "http" and "https" are openable by default.
  bool canOpenURL(const std::string& url) const;
  /// Records the URL when its scheme is openable; the completion (on the main run loop) gets the result.
  void open(const std::string& url, std::function<void(bool)> completion = {});
  const std::vector<std::string>& openedURLs() const { return opened_; }
  void setOpenableSchemes(std::set<std::string> schemes);
  void addOpenableScheme(const std::string& scheme);

  std::vector<ApplicationShortcutItem> shortcutItems;

  /// The start of a running app (what `UIApplicationMain` does): sets the delegate, tells it the app finished
  /// launching, makes the delegate's window key and visible when the delegate has not done so, and becomes active.
  /// Returns the delegate's launch answer.
  bool launch(std::shared_ptr<ApplicationDelegate> appDelegate, const LaunchOptions& options = {});

  // Simulation of the system's side.
  /// Calls `didFinishLaunching`, posts the launch notification and becomes active.
  void simulateLaunch(const LaunchOptions& options = {});
  /// active → inactive.
  void simulateResignActive();
  /// inactive (or background, through inactive) → active.
  void simulateBecomeActive();
  /// active → inactive → background.
  void simulateEnterBackground();
  /// background → inactive → active.
  void simulateEnterForeground();
  void simulateTerminate();
  void simulateMemoryWarning();
  /// The device was shaken: `motionEnded(motionShake)` goes to the key window's first responder, else to the
  /// controller on top (the root's last presented one), and on along the responder chain.
  void simulateShake();
  /// A URL opened with the app; the delegate's answer.
  bool simulateOpenURL(const std::string& url);
  /// The user chose a home-screen shortcut; the delegate's completion value.
  bool simulateShortcutItem(const ApplicationShortcutItem& item);

  /// Back to a fresh state: no delegate, no windows, inactive, default schemes, nothing opened (tests).
  void reset();

  // For windows.
  void windowDidBecomeVisible(const std::shared_ptr<Window>& window);
  void windowDidBecomeKey(const std::shared_ptr<Window>& window);

private:
  Application();
  void setState(ApplicationState state, void (ApplicationDelegate::*call)(Application&),
                const std::string& notification);

  ApplicationState state_ = ApplicationState::inactive;
  std::vector<std::weak_ptr<Window>> windows_;
  std::weak_ptr<Window> keyWindow_;
  std::set<std::string> schemes_;
  std::vector<std::string> opened_;
};

enum class DeviceOrientation { unknown, portrait, portraitUpsideDown, landscapeLeft, landscapeRight, faceUp, faceDown };

/// The phone: system version (default "16.0"), orientation, model and name; settable in tests.
class Device {
public:
  static inline const std::string orientationDidChangeNotification = "UIDeviceOrientationDidChangeNotification";

  static std::string systemVersion();
  static void setSystemVersion(const std::string& version);
  /// Compares the numeric parts of the version: 13.4 is at least 13 and at least (13, 4).
  static bool systemVersionAtLeast(int major, int minor = 0);
  static std::string systemName() { return "iOS"; }
  static std::string model();
  static std::string name();
  static void setName(const std::string& name);
  static DeviceOrientation orientation();
  /// Posts the orientation notification when the orientation changes.
  static void setOrientation(DeviceOrientation orientation);
  static void reset();
};

} // namespace ui
