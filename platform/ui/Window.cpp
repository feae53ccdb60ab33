#include "platform/ui/Window.h"

#include "platform/foundation/Check.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Application.h"
#include "platform/ui/DisplayChanges.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/internal/ControllerHooks.h"

namespace ui {

Screen& Screen::main() {
  static Screen screen;
  return screen;
}

void Screen::reset() {
  *this = Screen();
}

Window::Window() : Window(Screen::main().bounds()) {}

Window::Window(const Rect& frame) : View(frame) {
  setWindowSafeAreaInsets(Screen::main().safeAreaInsets());
}

Window::~Window() {
  DisplayChanges::forget(*this);
}

void Window::setTraitOverrides(const TraitCollection& traits) {
  const TraitCollection base = superviewPointer() ? superviewPointer()->traitCollection() : TraitCollection::current();
  const TraitCollection next = base.merging(traits);
  auto root = rootViewController_;
  if (!root || !root->isViewLoaded() || next == traitCollection()) {
    setRootTraits(traits);
    return;
  }
  ViewControllerTransitionCoordinator coordinator;
  root->willTransition(next, coordinator);
  setRootTraits(traits);
  coordinator.finish();
}

void Window::setRootViewController(std::shared_ptr<ViewController> controller) {
  DUDUV_DCHECK_MAIN_THREAD();
  if (controller == rootViewController_) {
    return;
  }
  auto old = std::move(rootViewController_);
  if (old) {
    detail::removePresentations(*old);
  }
  rootViewController_ = std::move(controller);
  if (rootViewController_) {
    rootViewController_->loadViewIfNeeded();
  }
  detail::SuppressAppearance quiet;
  if (old && visible_) {
    old->beginAppearanceTransition(false, false);
  }
  if (rootViewController_ && visible_) {
    rootViewController_->beginAppearanceTransition(true, false);
  }
  if (old && old->isViewLoaded()) {
    old->view()->removeFromSuperview();
  }
  if (rootViewController_) {
    insertSubview(rootViewController_->view(), 0);
    rootViewController_->view()->setFrame(bounds());
  }
  if (old && visible_) {
    old->endAppearanceTransition();
  }
  if (rootViewController_ && visible_) {
    rootViewController_->endAppearanceTransition();
  }
}

void Window::makeKeyAndVisible() {
  const auto self = std::static_pointer_cast<Window>(sharedView());
  const bool wasVisible = visible_;
  setHidden(false);
  visible_ = true;
  Application::shared().windowDidBecomeVisible(self);
  if (!wasVisible && rootViewController_) {
    rootViewController_->view()->setFrame(bounds());
    rootViewController_->beginAppearanceTransition(true, false);
    rootViewController_->endAppearanceTransition();
  }
  if (!wasVisible) {
    foundation::NotificationCenter::defaultCenter().post(didBecomeVisibleNotification, self);
  }
  Application::shared().windowDidBecomeKey(self);
}

bool Window::isKeyWindow() const {
  return Application::shared().keyWindow().get() == this;
}

void Window::layoutSubviews() {
  View::layoutSubviews();
  if (rootViewController_ && rootViewController_->isViewLoaded() &&
      rootViewController_->view()->superviewPointer() == this) {
    rootViewController_->view()->setFrame(bounds());
  }
}

} // namespace ui
