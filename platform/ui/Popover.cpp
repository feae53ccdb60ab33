#include "platform/ui/Popover.h"

#include "platform/ui/GestureRecognizer.h"

#include <algorithm>

namespace ui {

namespace {
constexpr Float kMargin = 10;
constexpr Float kArrowHeight = 13;
constexpr Size kDefaultContentSize{320, 480};
constexpr Float kNavigationBarHeight = 44;
} // namespace

ModalPresentationStyle PopoverPresentationController::adaptedStyle(const TraitCollection& traits) {
  auto d = delegate.lock();
  return d ? d->adaptivePresentationStyle(*this, traits) : ModalPresentationStyle::fullScreen;
}

Rect PopoverPresentationController::anchorInContainer(const View& container) const {
  if (auto source = sourceView.lock()) {
    return source->convertRect(sourceRect, &container);
  }
  if (auto item = barButtonItem.lock()) {
    if (item->customView && item->customView->window()) {
      return item->customView->convertRect(item->customView->bounds(), &container);
    }
    // A bar item without a view of its own: the trailing end of the navigation bar under the status bar.
    const Float top = container.safeAreaInsets().top;
    const Float width = container.bounds().width();
    return Rect(width - 16 - kNavigationBarHeight, top, kNavigationBarHeight, kNavigationBarHeight);
  }
  return Rect(container.bounds().midX(), container.bounds().midY(), 0, 0);
}

Rect PopoverPresentationController::frameOfPresentedViewInContainerView() const {
  const auto container = containerView();
  const auto presented = presentedViewController();
  if (!container || !presented) {
    return Rect::zero();
  }
  const Rect area = container->bounds().inset(container->safeAreaInsets()).insetBy(kMargin, kMargin);
  Size size = presented->preferredContentSize;
  if (size.width <= 0 || size.height <= 0) {
    size = kDefaultContentSize;
  }
  size = {std::min(size.width, area.width()), std::min(size.height, area.height())};
  const Rect anchor = anchorInContainer(*container);
  const auto placeAlongX = [&](Float y) {
    const Float x = std::clamp(anchor.midX() - size.width / 2, area.minX(), area.maxX() - size.width);
    return Rect(x, y, size.width, size.height);
  };
  const auto placeAlongY = [&](Float x) {
    const Float y = std::clamp(anchor.midY() - size.height / 2, area.minY(), area.maxY() - size.height);
    return Rect(x, y, size.width, size.height);
  };
  using D = PopoverArrowDirection;
  // The arrow points at the source: an up arrow puts the popover below it.
  if (allows(permittedArrowDirections, D::up) && anchor.maxY() + kArrowHeight + size.height <= area.maxY()) {
    arrow_ = D::up;
    return placeAlongX(anchor.maxY() + kArrowHeight);
  }
  if (allows(permittedArrowDirections, D::down) && anchor.minY() - kArrowHeight - size.height >= area.minY()) {
    arrow_ = D::down;
    return placeAlongX(anchor.minY() - kArrowHeight - size.height);
  }
  if (allows(permittedArrowDirections, D::left) && anchor.maxX() + kArrowHeight + size.width <= area.maxX()) {
    arrow_ = D::left;
    return placeAlongY(anchor.maxX() + kArrowHeight);
  }
  if (allows(permittedArrowDirections, D::right) && anchor.minX() - kArrowHeight - size.width >= area.minX()) {
    arrow_ = D::right;
    return placeAlongY(anchor.minX() - kArrowHeight - size.width);
  }
  // No side has room: below the source as far as the area allows.
  arrow_ = D::up;
  return placeAlongX(std::clamp(anchor.maxY() + kArrowHeight, area.minY(), area.maxY() - size.height));
}

void PopoverPresentationController::presentationTransitionWillBegin() {
  auto container = containerView();
  auto presented = presentedViewController();
  if (!container || !presented) {
    return;
  }
  // Under the popover, over everything else: catches the taps outside it.
  outside_ = std::make_shared<View>(container->bounds());
  outside_->autoresizingMask = AutoresizingMask::flexibleWidth | AutoresizingMask::flexibleHeight;
  std::weak_ptr<PopoverPresentationController> weakSelf =
      std::static_pointer_cast<PopoverPresentationController>(shared_from_this());
  outside_->addGestureRecognizer(std::make_shared<TapGestureRecognizer>([weakSelf](GestureRecognizer&) {
    if (auto self = weakSelf.lock()) {
      self->tappedOutside();
    }
  }));
  container->addSubview(outside_);
  // The bubble: rounded, in its background colour (the arrow itself is not drawn).
  presented->view()->layer()->cornerRadius = 13;
  presented->view()->setClipsToBounds(true);
  if (backgroundColor) {
    presented->view()->setBackgroundColor(backgroundColor);
  }
}

void PopoverPresentationController::tappedOutside() {
  auto presented = presentedViewController();
  auto d = delegate.lock();
  if (!presented || (d && !d->popoverShouldDismiss(*this))) {
    return;
  }
  std::weak_ptr<PopoverPresentationController> weakSelf =
      std::static_pointer_cast<PopoverPresentationController>(shared_from_this());
  presented->dismiss(true, [weakSelf] {
    auto self = weakSelf.lock();
    if (auto dd = self ? self->delegate.lock() : nullptr) {
      dd->popoverDidDismiss(*self);
    }
  });
}

void PopoverPresentationController::dismissalTransitionDidEnd(bool completed) {
  if (completed && outside_) {
    outside_->removeFromSuperview();
    outside_.reset();
  }
}

} // namespace ui
