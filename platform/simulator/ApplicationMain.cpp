#include "platform/simulator/ApplicationMain.h"

#include "platform/foundation/Check.h"
#include "platform/foundation/RunLoop.h"
#include "platform/simulator/AppClock.h"
#include "platform/simulator/HostServer.h"
#include "platform/simulator/Page.h"
#include "platform/ui/Window.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <exception>

namespace simulator {

namespace {

std::atomic<bool> stopSignalled{false};

extern "C" void onStopSignal(int) {
  stopSignalled = true;
}

foundation::Nanos steadyNow() {
  return std::chrono::duration_cast<foundation::Nanos>(std::chrono::steady_clock::now().time_since_epoch());
}

// Hands what pages sent to the host.
void deliverIncoming(HostServer& server, DeviceHost& host) {
  for (Incoming& in : server.takeIncoming()) {
    switch (in.kind) {
    case Incoming::Kind::opened:
      host.pageConnected();
      break;
    case Incoming::Kind::text:
      host.handleMessage(in.text);
      break;
    case Incoming::Kind::closed:
      break;
    }
  }
}

void terminate(HostServer& server, DeviceHost& host) {
  ui::Application::shared().simulateTerminate();
  foundation::RunLoop::main().drain();
  host.pushFrameIfDue(steadyNow() + std::chrono::seconds(1));
  server.sendText(R"({"type":"terminated"})");
  server.flush(std::chrono::seconds(1)); // the page hears of it before the connection goes
}

} // namespace

int applicationMain(std::shared_ptr<ui::ApplicationDelegate> delegate, SimulatorOptions options) {
  DUDUV_DCHECK_MAIN_THREAD();
  auto clock = std::make_shared<AppClock>();
  foundation::Clock::install(clock);
  auto& app = ui::Application::shared();
  app.launch(std::move(delegate));
  auto window = app.keyWindow();
  if (!window) {
    std::fprintf(stderr, "simulator: the app made no key window\n");
    foundation::Clock::install(nullptr);
    return 1;
  }

  HostServer server(simulatorPage());
  try {
    server.start(options.port);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    foundation::Clock::install(nullptr);
    return 1;
  }
  DeviceHost host(window, options.host);
  host.setAppClock(clock);
  host.setSinks([&server](std::string text) { server.sendText(std::move(text)); },
                [&server](std::vector<std::uint8_t> bytes) { server.sendBinary(std::move(bytes)); });
  std::atomic<bool> woken{false};
  server.setWakeUp([&woken] {
    woken = true;
    foundation::RunLoop::main().perform([] {}); // wakes the loop's wait
  });
  if (options.onListening) {
    options.onListening(server.url());
  } else {
    std::printf("Device simulator: open %s\n", server.url().c_str());
    std::fflush(stdout);
  }
  std::signal(SIGINT, onStopSignal);
  std::signal(SIGTERM, onStopSignal);

  // One thread: the run loop's due work, the page's input, then a frame when something changed.
  auto& loop = foundation::RunLoop::main();
  while (!host.terminationRequested() && !stopSignalled) {
    deliverIncoming(server, host);
    loop.drain();
    const foundation::Nanos now = steadyNow();
    host.pushFrameIfDue(now);
    // Sleep until input or work arrives, at most until the next frame may go (or a while when idle).
    const foundation::Nanos untilFrame = host.nextFrameTime() - now;
    const foundation::Nanos wait = std::clamp(untilFrame, foundation::Nanos(std::chrono::milliseconds(1)),
                                              foundation::Nanos(std::chrono::milliseconds(50)));
    loop.runUntil([&woken] { return woken.exchange(false); }, wait);
  }
  terminate(server, host);
  server.stop();
  foundation::Clock::install(nullptr);
  return 0;
}

} // namespace simulator
