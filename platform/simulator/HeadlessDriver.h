// The simulator's host without a page: tests and demonstrations drive the app in code, as a person would.
#pragma once

#include "platform/simulator/DeviceHost.h"
#include "platform/ui/Application.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace simulator {

class HeadlessDriver {
public:
  /// Drives `window` (laid out and drawn as the simulator would).
  explicit HeadlessDriver(std::shared_ptr<ui::Window> window, HostOptions options = {});
  /// Launches the app with `delegate` (`ui::Application::launch`) and drives its key window; null when the app
  /// made no window.
  static std::unique_ptr<HeadlessDriver> launch(std::shared_ptr<ui::ApplicationDelegate> delegate,
                                                HostOptions options = {});

  /// Taps the centre of the front-most visible view with that accessibility identifier, else showing that
  /// text; false when there is none.
  bool tap(const std::string& identifierOrText);
  void tapAt(ui::Point point);
  /// Types each character into the first responder; false when nothing took them.
  bool type(const std::string& text);
  bool press(Key key);
  /// A finger from `from` to `to` in `steps` moves (1/60 s apart on a virtual clock).
  void swipe(ui::Point from, ui::Point to, int steps = 8);
  /// Writes the screen as a PNG at the host's scale.
  bool screenshot(const std::filesystem::path& path);
  /// Runs the main run loop until `condition` holds. Under a virtual clock, time moves in 1/60 s steps up to
  /// `seconds` of virtual time; otherwise it waits up to `seconds` of real time. Returns the condition.
  bool waitUntil(const std::function<bool()>& condition, double seconds = 5);

  DeviceHost& host() { return host_; }

private:
  DeviceHost host_;
};

} // namespace simulator
