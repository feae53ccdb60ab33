#include "platform/uirx/ReactiveControllers.h"

namespace rxui {

namespace {
using Event = ui::ViewController::LifecycleEvent;

rx::Observable<bool> lifecycle(const std::shared_ptr<ui::ViewController>& controller, Event wanted) {
  std::weak_ptr<ui::ViewController> weak = controller;
  return rx::Observable<bool>::create([weak, wanted](const rx::Observer<bool>& o) {
    auto c = weak.lock();
    if (!c) {
      o.onCompleted();
      return rx::Disposable::empty();
    }
    const auto id = c->addLifecycleObserver([o, wanted](Event e, bool animated) {
      if (e == wanted) {
        o.onNext(animated);
      }
    });
    return rx::Disposable::create([weak, id] {
      if (auto c = weak.lock()) {
        c->removeLifecycleObserver(id);
      }
    });
  });
}
} // namespace

rx::ControlEvent<rx::Unit> viewDidLoad(const std::shared_ptr<ui::ViewController>& controller) {
  return rx::ControlEvent<rx::Unit>(lifecycle(controller, Event::viewDidLoad).map([](bool) { return rx::Unit{}; }));
}
rx::ControlEvent<bool> viewWillAppear(const std::shared_ptr<ui::ViewController>& controller) {
  return rx::ControlEvent<bool>(lifecycle(controller, Event::viewWillAppear));
}
rx::ControlEvent<bool> viewDidAppear(const std::shared_ptr<ui::ViewController>& controller) {
  return rx::ControlEvent<bool>(lifecycle(controller, Event::viewDidAppear));
}
rx::ControlEvent<bool> viewWillDisappear(const std::shared_ptr<ui::ViewController>& controller) {
  return rx::ControlEvent<bool>(lifecycle(controller, Event::viewWillDisappear));
}
rx::ControlEvent<bool> viewDidDisappear(const std::shared_ptr<ui::ViewController>& controller) {
  return rx::ControlEvent<bool>(lifecycle(controller, Event::viewDidDisappear));
}

} // namespace rxui
