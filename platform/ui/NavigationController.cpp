#include "platform/ui/NavigationController.h"

#include "platform/foundation/Check.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TabBarController.h"
#include "platform/ui/internal/ControllerHooks.h"

#include <algorithm>

namespace ui {

NavigationController::NavigationController() = default;

NavigationController::NavigationController(std::shared_ptr<ViewController> root) {
  if (root) {
    stack_.push_back(std::move(root));
  }
}

std::shared_ptr<ViewController> NavigationController::visibleViewController() const {
  auto top = topViewController();
  if (top && top->presentedViewController()) {
    return top->presentedViewController();
  }
  return top;
}

const std::shared_ptr<NavigationBar>& NavigationController::navigationBar() {
  if (!bar_) {
    bar_ = View::make<NavigationBar>();
  }
  return bar_;
}

void NavigationController::loadView() {
  setView(View::make(Screen::main().bounds()));
  view()->addSubview(navigationBar());
  // The root given at creation joins as a child now that the controller is owned.
  for (const auto& c : stack_) {
    if (c->parent().get() != this) {
      addChild(c);
      c->didMove(this);
    }
  }
  if (auto top = topViewController()) {
    detail::SuppressAppearance quiet;
    view()->insertSubviewBelow(top->view(), bar_.get());
    top->view()->setFrame(view()->bounds());
  }
  updateBars();
}

void NavigationController::viewDidLayoutSubviews() {
  placeBar();
  if (auto top = topViewController(); top && top->isViewLoaded() && top->view()->superviewPointer() == view().get()) {
    top->view()->setFrame(view()->bounds());
  }
}

void NavigationController::placeBar() {
  if (!bar_ || !isViewLoaded()) {
    return;
  }
  const View* w = view()->window();
  const Float top = w ? w->safeAreaInsets().top : Screen::main().safeAreaInsets().top;
  bar_->setFrame(Rect(0, top, view()->bounds().width(), NavigationBar::kHeight));
}

void NavigationController::updateBars() {
  std::vector<std::shared_ptr<NavigationItem>> items;
  bool hidesBottomBar = false;
  for (const auto& c : stack_) {
    auto& item = c->navigationItem();
    items.push_back(std::shared_ptr<NavigationItem>(c, &item));
    hidesBottomBar = hidesBottomBar || c->isBottomBarHiddenWhenPushed();
  }
  navigationBar()->setItems(std::move(items));
  placeBar();
  if (auto* tabs = tabBarController()) {
    tabs->tabBar()->setHidden(hidesBottomBar);
  }
}

void NavigationController::setNavigationBarHidden(bool hidden, bool /*animated*/) {
  barHidden_ = hidden;
  navigationBar()->setHidden(hidden);
}

void NavigationController::transition(const std::shared_ptr<ViewController>& from,
                                      const std::shared_ptr<ViewController>& to, bool isPush, bool animated,
                                      std::vector<std::shared_ptr<ViewController>> leaving) {
  finishPendingTransition();
  if (to && isViewLoaded()) {
    to->loadViewIfNeeded();
  }
  updateBars();
  auto d = delegate.lock();
  const bool loaded = isViewLoaded();
  const bool shown = appearState() == AppearState::appeared || appearState() == AppearState::appearing;
  const bool animate = animated && shown && from && to && from != to;
  if (to && d) {
    d->willShow(*this, *to, animate);
  }
  if (shown) {
    if (from && from != to) {
      from->beginAppearanceTransition(false, animate);
    }
    if (to) {
      to->beginAppearanceTransition(true, animate);
    }
  }
  if (loaded && to) {
    detail::SuppressAppearance quiet;
    if (isPush || !from) {
      view()->insertSubviewBelow(to->view(), bar_.get());
    } else {
      view()->insertSubviewBelow(to->view(), from->view().get());
    }
    to->view()->setFrame(view()->bounds());
  }
  auto done = std::make_shared<bool>(false);
  std::weak_ptr<NavigationController> weakSelf = std::static_pointer_cast<NavigationController>(shared_from_this());
  auto finish = [weakSelf, from, to, isPush, shown, animate, leaving, done] {
    auto self = weakSelf.lock();
    if (*done || !self) {
      return;
    }
    *done = true;
    {
      detail::SuppressAppearance quiet;
      if (from && from != to && from->isViewLoaded()) {
        from->view()->removeFromSuperview();
        from->view()->setFrame(self->isViewLoaded() ? self->view()->bounds() : from->view()->frame());
      }
    }
    if (shown) {
      if (from && from != to) {
        from->endAppearanceTransition();
      }
      if (to) {
        to->endAppearanceTransition();
      }
    }
    for (const auto& c : leaving) {
      c->removeFromParent();
    }
    if (to && isPush) {
      to->didMove(self.get());
    }
    if (to) {
      if (auto dd = self->delegate.lock()) {
        dd->didShow(*self, *to, animate);
      }
    }
  };
  if (!animate) {
    finish();
    return;
  }
  pendingTransitionFinish_ = finish;
  const Float w = view()->bounds().width();
  auto fromView = from->view();
  auto toView = to->view();
  if (isPush) {
    toView->setFrame(view()->bounds().offsetBy(w, 0));
    View::animate(
        kNavigationTransitionDuration,
        [&] {
          toView->setFrame(view()->bounds());
          fromView->setFrame(view()->bounds().offsetBy(-w * 0.3, 0));
        },
        [finish](bool) { finish(); });
  } else {
    toView->setFrame(view()->bounds().offsetBy(-w * 0.3, 0));
    View::animate(
        kNavigationTransitionDuration,
        [&] {
          toView->setFrame(view()->bounds());
          fromView->setFrame(view()->bounds().offsetBy(w, 0));
        },
        [finish](bool) { finish(); });
  }
}

void NavigationController::pushViewController(const std::shared_ptr<ViewController>& controller, bool animated) {
  DUDUV_DCHECK_MAIN_THREAD();
  if (!controller || std::find(stack_.begin(), stack_.end(), controller) != stack_.end()) {
    return;
  }
  loadViewIfNeeded();
  finishPendingTransition();
  auto from = topViewController();
  addChild(controller);
  stack_.push_back(controller);
  transition(from, controller, true, animated, {});
}

std::shared_ptr<ViewController> NavigationController::popViewController(bool animated) {
  DUDUV_DCHECK_MAIN_THREAD();
  if (stack_.size() < 2) {
    return nullptr;
  }
  const auto popped = popToViewController(stack_[stack_.size() - 2].get(), animated);
  return popped.empty() ? nullptr : popped.front();
}

std::vector<std::shared_ptr<ViewController>> NavigationController::popToRootViewController(bool animated) {
  if (stack_.empty()) {
    return {};
  }
  return popToViewController(stack_.front().get(), animated);
}

std::vector<std::shared_ptr<ViewController>> NavigationController::popToViewController(const ViewController* target,
                                                                                       bool animated) {
  loadViewIfNeeded();
  finishPendingTransition();
  const auto it = std::find_if(stack_.begin(), stack_.end(), [&](const auto& c) { return c.get() == target; });
  if (it == stack_.end() || it + 1 == stack_.end()) {
    return {};
  }
  std::vector<std::shared_ptr<ViewController>> popped(it + 1, stack_.end());
  auto from = stack_.back();
  stack_.erase(it + 1, stack_.end());
  for (const auto& c : popped) {
    c->willMove(nullptr);
  }
  transition(from, stack_.back(), false, animated, popped);
  return popped;
}

void NavigationController::setViewControllers(std::vector<std::shared_ptr<ViewController>> controllers, bool animated) {
  loadViewIfNeeded();
  finishPendingTransition();
  auto oldTop = topViewController();
  std::vector<std::shared_ptr<ViewController>> leaving;
  for (const auto& c : stack_) {
    if (std::find(controllers.begin(), controllers.end(), c) == controllers.end()) {
      c->willMove(nullptr);
      leaving.push_back(c);
    }
  }
  const auto old = stack_;
  stack_ = std::move(controllers);
  for (const auto& c : stack_) {
    if (c->parent().get() != this) {
      addChild(c);
      if (c != stack_.back()) {
        c->didMove(this);
      }
    }
  }
  auto newTop = topViewController();
  if (newTop == oldTop) {
    updateBars();
    for (const auto& c : leaving) {
      c->removeFromParent();
    }
    return;
  }
  const bool isPush = std::find(old.begin(), old.end(), newTop) == old.end();
  transition(oldTop, newTop, isPush, animated, leaving);
}

} // namespace ui
