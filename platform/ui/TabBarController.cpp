#include "platform/ui/TabBarController.h"

#include "platform/ui/Screen.h"
#include "platform/ui/internal/ControllerHooks.h"

#include <algorithm>

namespace ui {

void TabBar::setItems(std::vector<std::shared_ptr<TabBarItem>> items) {
  items_ = std::move(items);
  if (auto s = selected_.lock(); s && std::find(items_.begin(), items_.end(), s) == items_.end()) {
    selected_.reset();
  }
  setNeedsLayout();
}

const std::shared_ptr<TabBar>& TabBarController::tabBar() {
  if (!bar_) {
    bar_ = View::make<TabBar>();
  }
  return bar_;
}

std::shared_ptr<ViewController> TabBarController::selectedViewController() const {
  return selected_ < controllers_.size() ? controllers_[selected_] : nullptr;
}

void TabBarController::loadView() {
  setView(View::make(Screen::main().bounds()));
  view()->addSubview(tabBar());
  if (auto c = selectedViewController()) {
    detail::SuppressAppearance quiet;
    view()->insertSubviewBelow(c->view(), bar_.get());
    c->view()->setFrame(view()->bounds());
  }
  placeBar();
}

void TabBarController::viewDidLayoutSubviews() {
  placeBar();
  if (auto c = selectedViewController(); c && c->isViewLoaded() && c->view()->superviewPointer() == view().get()) {
    c->view()->setFrame(view()->bounds());
  }
}

void TabBarController::placeBar() {
  if (!bar_ || !isViewLoaded()) {
    return;
  }
  const View* w = view()->window();
  const Float bottom = w ? w->safeAreaInsets().bottom : Screen::main().safeAreaInsets().bottom;
  const Rect b = view()->bounds();
  const Float h = TabBar::kHeight + bottom;
  bar_->setFrame(Rect(0, b.height() - h, b.width(), h));
}

void TabBarController::setViewControllers(std::vector<std::shared_ptr<ViewController>> controllers, bool) {
  const auto previous = selectedViewController();
  for (const auto& c : controllers_) {
    if (std::find(controllers.begin(), controllers.end(), c) == controllers.end()) {
      c->willMove(nullptr);
      if (c == previous) {
        if (appearState() == AppearState::appeared) {
          c->beginAppearanceTransition(false, false);
        }
        detail::SuppressAppearance quiet;
        if (c->isViewLoaded()) {
          c->view()->removeFromSuperview();
        }
        c->endAppearanceTransition();
      }
      c->removeFromParent();
    }
  }
  controllers_ = std::move(controllers);
  std::vector<std::shared_ptr<TabBarItem>> items;
  for (const auto& c : controllers_) {
    if (c->parent().get() != this) {
      addChild(c);
      c->didMove(this);
    }
    items.push_back(c->tabBarItem());
  }
  tabBar()->setItems(std::move(items));
  const auto it = std::find(controllers_.begin(), controllers_.end(), previous);
  selected_ = kNoSelection;
  if (it != controllers_.end()) {
    selected_ = static_cast<std::size_t>(it - controllers_.begin());
    tabBar()->setSelectedItem(controllers_[selected_]->tabBarItem());
  } else if (!controllers_.empty()) {
    show(0);
  }
}

void TabBarController::show(std::size_t index) {
  const auto from = selectedViewController();
  const auto to = controllers_[index];
  selected_ = index;
  tabBar()->setSelectedItem(to->tabBarItem());
  if (from == to) {
    return;
  }
  const bool shown = appearState() == AppearState::appeared;
  if (shown) {
    if (from) {
      from->beginAppearanceTransition(false, false);
    }
    to->beginAppearanceTransition(true, false);
  }
  if (isViewLoaded()) {
    detail::SuppressAppearance quiet;
    if (from && from->isViewLoaded()) {
      from->view()->removeFromSuperview();
    }
    view()->insertSubviewBelow(to->view(), bar_.get());
    to->view()->setFrame(view()->bounds());
  }
  if (shown) {
    if (from) {
      from->endAppearanceTransition();
    }
    to->endAppearanceTransition();
  }
}

void TabBarController::setSelectedIndex(std::size_t index) {
  if (index < controllers_.size()) {
    show(index);
  }
}

void TabBarController::setSelectedViewController(const ViewController* controller) {
  const auto it =
      std::find_if(controllers_.begin(), controllers_.end(), [&](const auto& c) { return c.get() == controller; });
  if (it != controllers_.end()) {
    show(static_cast<std::size_t>(it - controllers_.begin()));
  }
}

bool TabBarController::selectItemAsUser(std::size_t index) {
  if (index >= controllers_.size() || !controllers_[index]->tabBarItem()->isEnabled) {
    return false;
  }
  const auto target = controllers_[index];
  auto d = delegate.lock();
  if (d && !d->shouldSelect(*this, *target)) {
    return false;
  }
  show(index);
  if (d) {
    d->didSelect(*this, *target);
  }
  return true;
}

} // namespace ui
