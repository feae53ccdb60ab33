#include "Dazizo/Reactive/ReactiveHelpers.h"

#include "platform/uirx/ReactiveControllers.h"

namespace dazizo::controller_rx {

namespace {
rx::Driver<rx::Unit> ticks(const rx::ControlEvent<bool>& event) {
  return event.asObservable().mapToUnit().asDriverOrEmpty();
}
} // namespace

rx::Driver<rx::Unit> viewDidLoad(const std::shared_ptr<ui::ViewController>& controller) {
  return ticks(rxui::viewWillAppear(controller)).take(1);
}

rx::Driver<rx::Unit> viewWillAppear(const std::shared_ptr<ui::ViewController>& controller) {
  return ticks(rxui::viewWillAppear(controller));
}

rx::Driver<rx::Unit> viewDidAppear(const std::shared_ptr<ui::ViewController>& controller) {
  return ticks(rxui::viewDidAppear(controller));
}

rx::Driver<rx::Unit> viewWillDisappear(const std::shared_ptr<ui::ViewController>& controller) {
  return ticks(rxui::viewWillDisappear(controller));
}

} // namespace dazizo::controller_rx
