// The app's entry in the simulator: launch, then one main loop on the main thread that runs the run loop's work,
// the page's input and the frame pushes, until the app is terminated.
#pragma once

#include "platform/simulator/DeviceHost.h"
#include "platform/ui/Application.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace simulator {

struct SimulatorOptions {
  /// 0: a free port.
  std::uint16_t port = 0;
  HostOptions host;
  /// Told the page's address once the server listens (the default prints it on stdout).
  std::function<void(const std::string& url)> onListening;
};

/// What `UIApplicationMain` does, with the simulator as the phone: installs the app's clock, launches the app with
/// `delegate` (its window made key and visible), serves the page, and runs the main loop on the calling (main)
/// thread. Terminating (the page's button, SIGINT or SIGTERM) posts the termination notices and drains the run
/// loop before it returns 0; 1 when the server cannot start or the app has no window.
int applicationMain(std::shared_ptr<ui::ApplicationDelegate> delegate, SimulatorOptions options = {});

} // namespace simulator
