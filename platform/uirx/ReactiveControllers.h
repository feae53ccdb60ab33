// Lifecycle streams of view controllers: each element arrives just before the controller's own method runs.
#pragma once

#include "platform/rx/Rx.h"
#include "platform/ui/ViewController.h"

namespace rxui {

rx::ControlEvent<rx::Unit> viewDidLoad(const std::shared_ptr<ui::ViewController>& controller);
/// The element is the `animated` flag.
rx::ControlEvent<bool> viewWillAppear(const std::shared_ptr<ui::ViewController>& controller);
rx::ControlEvent<bool> viewDidAppear(const std::shared_ptr<ui::ViewController>& controller);
rx::ControlEvent<bool> viewWillDisappear(const std::shared_ptr<ui::ViewController>& controller);
rx::ControlEvent<bool> viewDidDisappear(const std::shared_ptr<ui::ViewController>& controller);

} // namespace rxui
