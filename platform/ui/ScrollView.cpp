#include "platform/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

namespace ui {

// ---- refresh control ----

RefreshControl::RefreshControl() : Control(Rect(0, 0, 0, kHeight)) {}

void RefreshControl::setRefreshing(bool refreshing) {
  if (refreshing_ == refreshing) {
    return;
  }
  refreshing_ = refreshing;
  if (auto* scroll = dynamic_cast<ScrollView*>(superviewPointer())) {
    // The control's area opens above the content while it refreshes, and closes after.
    scroll->setContentOffset(refreshing ? Point{scroll->contentOffset().x, scroll->minimumContentOffset().y}
                                        : Point{scroll->contentOffset().x,
                                                std::max(scroll->contentOffset().y, scroll->minimumContentOffset().y)});
  }
}

void RefreshControl::beginRefreshing() {
  setRefreshing(true);
}

void RefreshControl::endRefreshing() {
  setRefreshing(false);
}

// ---- scroll view ----

ScrollView::ScrollView() : ScrollView(Rect::zero()) {}

ScrollView::ScrollView(const Rect& frame)
    : View(frame), contentGuide_(makeScrollLayoutGuide(true)), pan_(std::make_shared<PanGestureRecognizer>()) {
  setClipsToBounds(true);
}

ScrollView::~ScrollView() = default;

void ScrollView::didMoveToSuperview() {
  // The drag recogniser needs a shared owner, which exists only after construction.
  if (!panInstalled_) {
    panInstalled_ = true;
    std::weak_ptr<View> weak = sharedView();
    pan_->addTarget(this, [weak](GestureRecognizer& g) {
      if (auto self = std::static_pointer_cast<ScrollView>(weak.lock())) {
        self->handlePan(g);
      }
    });
    addGestureRecognizer(pan_);
  }
}

const std::shared_ptr<LayoutGuide>& ScrollView::frameLayoutGuide() {
  if (!frameGuide_) {
    frameGuide_ = makeScrollLayoutGuide(false);
  }
  return frameGuide_;
}

void ScrollView::setContentSize(Size size) {
  contentSize_ = size;
}

void ScrollView::contentAreaDidLayout(Size size) {
  if (size != contentSize_) {
    setContentSize(size);
  }
}

void ScrollView::setContentInset(const EdgeInsets& insets) {
  contentInset_ = insets;
}

EdgeInsets ScrollView::adjustedContentInset() const {
  EdgeInsets in = contentInset_;
  const EdgeInsets safe = safeAreaInsets();
  const bool verticalScrolls = contentSize_.height > bounds().height() || alwaysBounceVertical;
  const bool horizontalScrolls = contentSize_.width > bounds().width() || alwaysBounceHorizontal;
  bool vertical = false;
  bool horizontal = false;
  switch (contentInsetAdjustmentBehavior) {
  case ContentInsetAdjustmentBehavior::always:
    vertical = horizontal = true;
    break;
  case ContentInsetAdjustmentBehavior::automatic:
    vertical = true;
    horizontal = horizontalScrolls;
    break;
  case ContentInsetAdjustmentBehavior::scrollableAxes:
    vertical = verticalScrolls;
    horizontal = horizontalScrolls;
    break;
  case ContentInsetAdjustmentBehavior::never:
    break;
  }
  if (vertical) {
    in.top += safe.top;
    in.bottom += safe.bottom;
  }
  if (horizontal) {
    in.left += safe.left;
    in.right += safe.right;
  }
  if (refreshControl_ && refreshControl_->isRefreshing()) {
    in.top += RefreshControl::kHeight;
  }
  return in;
}

Point ScrollView::minimumContentOffset() const {
  const EdgeInsets in = adjustedContentInset();
  return {-in.left, -in.top};
}

Point ScrollView::maximumContentOffset() const {
  const EdgeInsets in = adjustedContentInset();
  const Point lo = minimumContentOffset();
  return {std::max(lo.x, contentSize_.width + in.right - bounds().width()),
          std::max(lo.y, contentSize_.height + in.bottom - bounds().height())};
}

void ScrollView::applyOffset(Point offset) {
  if (offset == contentOffset()) {
    return;
  }
  setBounds(Rect(offset, bounds().size));
  if (frameGuide_) {
    setNeedsEngineSync();
  }
  didChangeContentOffset();
  if (auto d = delegate.lock()) {
    d->scrollViewDidScroll(*this);
  }
}

void ScrollView::setContentOffset(Point offset, bool animated) {
  const bool moved = offset != contentOffset();
  applyOffset(offset);
  if (animated && moved) {
    if (auto d = delegate.lock()) {
      d->scrollViewDidEndScrollingAnimation(*this);
    }
  }
}

void ScrollView::setRefreshControl(std::shared_ptr<RefreshControl> control) {
  if (refreshControl_) {
    refreshControl_->removeFromSuperview();
  }
  refreshControl_ = std::move(control);
  if (refreshControl_) {
    refreshControl_->setFrame(Rect(0, -RefreshControl::kHeight, bounds().width(), RefreshControl::kHeight));
    insertSubview(refreshControl_, 0);
  }
}

void ScrollView::scrollRectToVisible(const Rect& rect, bool animated) {
  const Rect visible = bounds();
  Point target = visible.origin;
  if (rect.maxX() > visible.maxX()) {
    target.x = rect.maxX() - visible.width();
  }
  if (rect.minX() < target.x) {
    target.x = rect.minX();
  }
  if (rect.maxY() > visible.maxY()) {
    target.y = rect.maxY() - visible.height();
  }
  if (rect.minY() < target.y) {
    target.y = rect.minY();
  }
  const Point lo = minimumContentOffset();
  const Point hi = maximumContentOffset();
  target.x = std::clamp(target.x, lo.x, hi.x);
  target.y = std::clamp(target.y, lo.y, hi.y);
  setContentOffset(target, animated);
}

Point ScrollView::clampForBounce(Point p) const {
  const Point lo = minimumContentOffset();
  const Point hi = maximumContentOffset();
  const bool canH = bounces && (alwaysBounceHorizontal || hi.x > lo.x);
  const bool canV = bounces && (alwaysBounceVertical || hi.y > lo.y || refreshControl_);
  if (!canH) {
    p.x = std::clamp(p.x, lo.x, hi.x);
  }
  if (!canV) {
    p.y = std::clamp(p.y, lo.y, hi.y);
  }
  return p;
}

void ScrollView::beginDrag() {
  if (!isScrollEnabled) {
    return;
  }
  dragging_ = true;
  decelerating_ = false;
  dragStartOffset_ = contentOffset();
  if (keyboardDismissMode == KeyboardDismissMode::onDrag) {
    endEditing(true);
  }
  if (auto d = delegate.lock()) {
    d->scrollViewWillBeginDragging(*this);
  }
}

void ScrollView::dragBy(Point t) {
  if (!dragging_) {
    return;
  }
  applyOffset(clampForBounce({dragStartOffset_.x - t.x, dragStartOffset_.y - t.y}));
}

void ScrollView::endDrag(Point velocity) {
  if (!dragging_) {
    return;
  }
  dragging_ = false;
  const Point lo = minimumContentOffset();
  const Point hi = maximumContentOffset();
  // A pull past the top by the control's height starts a refresh.
  if (refreshControl_ && !refreshControl_->isRefreshing() && refreshControl_->isEnabled() &&
      contentOffset().y <= lo.y - RefreshControl::kHeight) {
    refreshControl_->refreshing_ = true;
    refreshControl_->sendActions(ControlEvents::valueChanged);
  }
  const Point lo2 = minimumContentOffset();
  // Where the scroll comes to rest: a short fling (0.325 s of travel), clamped, or the nearest page.
  // The velocity is the finger's; the content offset moves the other way.
  Point target{contentOffset().x - velocity.x * 0.325, contentOffset().y - velocity.y * 0.325};
  if (isPagingEnabled && bounds().width() > 0 && bounds().height() > 0) {
    const Float pw = bounds().width();
    const Float ph = bounds().height();
    // The nearest page, or the next one in the direction of a fling.
    auto page = [](Float now, Float v, Float size) {
      Float p = std::round(now / size);
      if (v < 0) {
        p = std::ceil(now / size - 1e-9);
      } else if (v > 0) {
        p = std::floor(now / size + 1e-9);
      }
      return p * size;
    };
    target = {page(contentOffset().x, velocity.x, pw), page(contentOffset().y, velocity.y, ph)};
  }
  target.x = std::clamp(target.x, lo2.x, std::max(lo2.x, hi.x));
  target.y = std::clamp(target.y, lo2.y, std::max(lo2.y, hi.y));
  if (auto d = delegate.lock()) {
    d->scrollViewWillEndDragging(*this, velocity, target);
  }
  const bool decelerate = target != contentOffset();
  if (auto d = delegate.lock()) {
    d->scrollViewDidEndDragging(*this, decelerate);
  }
  if (decelerate) {
    decelerating_ = true;
    if (auto d = delegate.lock()) {
      d->scrollViewWillBeginDecelerating(*this);
    }
    applyOffset(target);
    decelerating_ = false;
    if (auto d = delegate.lock()) {
      d->scrollViewDidEndDecelerating(*this);
    }
  }
}

void ScrollView::handlePan(GestureRecognizer& g) {
  auto& pan = static_cast<PanGestureRecognizer&>(g);
  switch (g.state()) {
  case GestureRecognizerState::began:
    beginDrag();
    dragBy(pan.translation(nullptr));
    break;
  case GestureRecognizerState::changed:
    dragBy(pan.translation(nullptr));
    break;
  case GestureRecognizerState::ended:
  case GestureRecognizerState::cancelled:
    endDrag(pan.velocity(nullptr));
    break;
  default:
    break;
  }
}

void ScrollView::simulateDrag(Point translation, Point velocity, int steps) {
  beginDrag();
  steps = std::max(1, steps);
  for (int i = 1; i <= steps; ++i) {
    const double k = static_cast<double>(i) / steps;
    dragBy({translation.x * k, translation.y * k});
  }
  endDrag(velocity);
}

} // namespace ui
