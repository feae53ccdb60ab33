#include "platform/ui/PageViewController.h"

#include "platform/foundation/RunLoop.h"
#include "platform/ui/Screen.h"
#include "platform/ui/internal/ControllerHooks.h"

namespace ui {

void PageViewController::loadView() {
  setView(View::make(Screen::main().bounds()));
  if (transitionStyle_ == TransitionStyle::scroll) {
    scrollView_ = std::make_shared<ScrollView>(view()->bounds());
    scrollView_->isPagingEnabled = true;
    scrollView_->showsHorizontalScrollIndicator = false;
    scrollView_->showsVerticalScrollIndicator = false;
    view()->addSubview(scrollView_);
  }
  if (!pages_.empty()) {
    detail::SuppressAppearance quiet;
    pageHost().addSubview(pages_.front()->view());
    pages_.front()->view()->setFrame(pageHost().bounds());
  }
}

View& PageViewController::pageHost() {
  return scrollView_ ? static_cast<View&>(*scrollView_) : *view();
}

void PageViewController::viewDidLayoutSubviews() {
  if (scrollView_) {
    scrollView_->setFrame(view()->bounds());
    scrollView_->setContentSize(view()->bounds().size);
  }
  if (!pages_.empty() && pages_.front()->isViewLoaded() &&
      pages_.front()->view()->superviewPointer() == &pageHost()) {
    pages_.front()->view()->setFrame(Rect({0, 0}, pageHost().bounds().size));
  }
}

void PageViewController::showPage(const std::shared_ptr<ViewController>& page, NavigationDirection direction,
                                  bool animated, std::function<void(bool)> completion) {
  finishPendingTransition();
  const auto from = pages_.empty() ? nullptr : pages_.front();
  if (page->parent().get() != this) {
    addChild(page);
  }
  pages_ = {page};
  const bool shown = appearState() == AppearState::appeared;
  const bool animate = animated && shown && from && from != page;
  if (shown) {
    if (from && from != page) {
      from->beginAppearanceTransition(false, animate);
    }
    page->beginAppearanceTransition(true, animate);
  }
  if (isViewLoaded()) {
    detail::SuppressAppearance quiet;
    pageHost().addSubview(page->view());
    page->view()->setFrame(Rect({0, 0}, pageHost().bounds().size));
  }
  auto done = std::make_shared<bool>(false);
  std::weak_ptr<PageViewController> weakSelf = std::static_pointer_cast<PageViewController>(shared_from_this());
  auto finish = [weakSelf, from, page, shown, done, completion = std::move(completion)] {
    auto self = weakSelf.lock();
    if (*done || !self) {
      return;
    }
    *done = true;
    if (from && from != page) {
      {
        detail::SuppressAppearance quiet;
        if (from->isViewLoaded()) {
          from->view()->removeFromSuperview();
        }
      }
      if (shown) {
        from->endAppearanceTransition();
      }
      from->willMove(nullptr);
      from->removeFromParent();
    }
    if (shown) {
      page->endAppearanceTransition();
    }
    page->didMove(self.get());
    if (completion) {
      completion(true);
    }
  };
  if (!animate) {
    finish();
    return;
  }
  pendingTransitionFinish_ = finish;
  const Rect b({0, 0}, pageHost().bounds().size);
  const Float sign = direction == NavigationDirection::forward ? 1 : -1;
  const Float dx = orientation_ == NavigationOrientation::horizontal ? sign * b.width() : 0;
  const Float dy = orientation_ == NavigationOrientation::vertical ? sign * b.height() : 0;
  auto pageView = page->view();
  auto fromView = from->view();
  pageView->setFrame(b.offsetBy(dx, dy));
  View::animate(
      kNavigationTransitionDuration,
      [&] {
        pageView->setFrame(b);
        fromView->setFrame(b.offsetBy(-dx, -dy));
      },
      [finish](bool) { finish(); });
}

void PageViewController::setViewControllers(std::vector<std::shared_ptr<ViewController>> controllers,
                                            NavigationDirection direction, bool animated,
                                            std::function<void(bool)> completion) {
  if (controllers.empty() || !controllers.front()) {
    return;
  }
  showPage(controllers.front(), direction, animated, std::move(completion));
}

bool PageViewController::swipe(NavigationDirection direction, bool completes) {
  finishPendingTransition();
  auto source = dataSource.lock();
  if (!source || pages_.empty()) {
    return false;
  }
  const auto current = pages_.front();
  auto next = direction == NavigationDirection::forward ? source->viewControllerAfter(*this, *current)
                                                        : source->viewControllerBefore(*this, *current);
  if (!next) {
    return false;
  }
  auto d = delegate.lock();
  if (d) {
    d->willTransitionTo(*this, {next});
  }
  const std::vector<std::shared_ptr<ViewController>> previous = {current};
  if (!completes) {
    if (d) {
      d->didFinishAnimating(*this, true, previous, false);
    }
    return true;
  }
  std::weak_ptr<PageViewController> weakSelf = std::static_pointer_cast<PageViewController>(shared_from_this());
  showPage(next, direction, true, [weakSelf, previous](bool finished) {
    auto self = weakSelf.lock();
    if (!self) {
      return;
    }
    if (auto dd = self->delegate.lock()) {
      dd->didFinishAnimating(*self, finished, previous, true);
    }
  });
  return true;
}

} // namespace ui
