#include "platform/ui/Responder.h"

#include "platform/ui/View.h"
#include "platform/ui/ViewController.h"

namespace ui {

Responder Responder::next() const {
  if (view_) {
    if (ViewController* controller = view_->owningViewController()) {
      return controller;
    }
    return view_->superviewPointer();
  }
  if (!controller_) {
    return {};
  }
  if (!controller_->parent()) {
    if (auto presenting = controller_->presentingViewController(); presenting && presenting->isViewLoaded()) {
      return presenting.get();
    }
  }
  if (const auto& view = controller_->viewIfLoaded()) {
    return view->superviewPointer();
  }
  return {};
}

} // namespace ui
