#include "platform/simulator/HeadlessDriver.h"

#include "platform/foundation/RunLoop.h"
#include "platform/simulator/ViewQuery.h"
#include "platform/ui/Render.h"
#include "platform/ui/Window.h"

#include <chrono>

namespace simulator {

HeadlessDriver::HeadlessDriver(std::shared_ptr<ui::Window> window, HostOptions options)
    : host_(std::move(window), options) {}

std::unique_ptr<HeadlessDriver> HeadlessDriver::launch(std::shared_ptr<ui::ApplicationDelegate> delegate,
                                                       HostOptions options) {
  auto& app = ui::Application::shared();
  app.launch(std::move(delegate));
  auto window = app.keyWindow();
  if (!window) {
    return nullptr;
  }
  return std::make_unique<HeadlessDriver>(window, options);
}

bool HeadlessDriver::tap(const std::string& identifierOrText) {
  auto& window = *host_.window();
  window.layoutIfNeeded();
  auto view = findView(window, identifierOrText);
  if (!view) {
    return false;
  }
  tapAt(view->convertPoint({view->bounds().midX(), view->bounds().midY()}, nullptr));
  return true;
}

void HeadlessDriver::tapAt(ui::Point point) {
  host_.pointer(PointerPhase::down, point);
  host_.pointer(PointerPhase::up, point);
  foundation::RunLoop::main().drain();
}

bool HeadlessDriver::type(const std::string& text) {
  bool taken = !text.empty();
  // One key per UTF-8 character.
  for (std::size_t i = 0; i < text.size();) {
    std::size_t n = 1;
    while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) {
      ++n;
    }
    taken &= host_.key(Key::text, text.substr(i, n));
    i += n;
  }
  foundation::RunLoop::main().drain();
  return taken;
}

bool HeadlessDriver::press(Key key) {
  const bool taken = host_.key(key);
  foundation::RunLoop::main().drain();
  return taken;
}

void HeadlessDriver::swipe(ui::Point from, ui::Point to, int steps) {
  auto* virtualClock = dynamic_cast<foundation::VirtualClock*>(&foundation::Clock::current());
  host_.pointer(PointerPhase::down, from);
  for (int i = 1; i <= steps; ++i) {
    if (virtualClock) {
      virtualClock->advance(1.0 / 60);
    }
    const double k = static_cast<double>(i) / steps;
    host_.pointer(PointerPhase::move, {from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k});
  }
  host_.pointer(PointerPhase::up, to);
  foundation::RunLoop::main().drain();
}

bool HeadlessDriver::screenshot(const std::filesystem::path& path) {
  return ui::renderPNG(*host_.window(), path, host_.scale());
}

bool HeadlessDriver::waitUntil(const std::function<bool()>& condition, double seconds) {
  auto& loop = foundation::RunLoop::main();
  if (auto* virtualClock = dynamic_cast<foundation::VirtualClock*>(&foundation::Clock::current())) {
    const int steps = static_cast<int>(seconds * 60);
    for (int i = 0; i <= steps; ++i) {
      loop.drain();
      if (condition()) {
        return true;
      }
      if (i < steps) {
        virtualClock->advance(1.0 / 60);
      }
    }
    return false;
  }
  return loop.runUntil(condition,
                       std::chrono::duration_cast<foundation::Nanos>(std::chrono::duration<double>(seconds)));
}

} // namespace simulator
