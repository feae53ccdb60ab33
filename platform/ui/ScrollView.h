// A scroll view: content size (set, or solved from constraints on its content guide), offset, insets, paging,
// bouncing, delegate callbacks, a pull-to-refresh control, and simulated drags for tests.
#pragma once

#include "platform/ui/AttributedString.h"
#include "platform/ui/Control.h"
#include "platform/ui/GestureRecognizer.h"

namespace ui {

class ScrollView;

class ScrollViewDelegate {
public:
  virtual ~ScrollViewDelegate() = default;
  virtual void scrollViewDidScroll(ScrollView& /*scrollView*/) {}
  virtual void scrollViewWillBeginDragging(ScrollView& /*scrollView*/) {}
  /// `targetContentOffset` may be changed to choose where the scroll comes to rest.
  virtual void scrollViewWillEndDragging(ScrollView& /*scrollView*/, Point /*velocity*/,
                                         Point& /*targetContentOffset*/) {}
  virtual void scrollViewDidEndDragging(ScrollView& /*scrollView*/, bool /*willDecelerate*/) {}
  virtual void scrollViewWillBeginDecelerating(ScrollView& /*scrollView*/) {}
  virtual void scrollViewDidEndDecelerating(ScrollView& /*scrollView*/) {}
  virtual void scrollViewDidEndScrollingAnimation(ScrollView& /*scrollView*/) {}
};

enum class KeyboardDismissMode { none, onDrag, interactive };
enum class ContentInsetAdjustmentBehavior { automatic, scrollableAxes, never, always };

/// Pull to refresh: attached to a scroll view, it sends valueChanged when a drag pulls far enough.
class RefreshControl : public Control {
public:
  RefreshControl();
  /// Height of the area it takes above the content while refreshing, and the pull that triggers it.
  static constexpr Float kHeight = 60;
  bool isRefreshing() const { return refreshing_; }
  /// Shows the control as refreshing; sends no event (as on the platform).
  void beginRefreshing();
  void endRefreshing();
  std::optional<AttributedString> attributedTitle;

private:
  friend class ScrollView;
  void setRefreshing(bool refreshing);
  bool refreshing_ = false;
};

class ScrollView : public View {
public:
  ScrollView();
  explicit ScrollView(const Rect& frame);
  ~ScrollView() override;

  Size contentSize() const { return contentSize_; }
  virtual void setContentSize(Size size);
  /// The bounds origin: the point of the content at the top-left of the visible area.
  Point contentOffset() const { return bounds().origin; }
  void setContentOffset(Point offset) { setContentOffset(offset, false); }
  /// Animated scrolls complete at once and then report the end of the scrolling animation.
  virtual void setContentOffset(Point offset, bool animated);
  EdgeInsets contentInset() const { return contentInset_; }
  void setContentInset(const EdgeInsets& insets);
  /// The content inset plus the safe area (per the adjustment behaviour) and a refreshing control.
  EdgeInsets adjustedContentInset() const;
  ContentInsetAdjustmentBehavior contentInsetAdjustmentBehavior = ContentInsetAdjustmentBehavior::automatic;
  EdgeInsets scrollIndicatorInsets;
  bool showsVerticalScrollIndicator = true;
  bool showsHorizontalScrollIndicator = true;
  bool isPagingEnabled = false;
  bool bounces = true;
  bool alwaysBounceVertical = false;
  bool alwaysBounceHorizontal = false;
  bool isScrollEnabled = true;
  bool scrollsToTop = true;
  bool delaysContentTouches = true;
  bool canCancelContentTouches = true;
  KeyboardDismissMode keyboardDismissMode = KeyboardDismissMode::none;
  std::weak_ptr<ScrollViewDelegate> delegate;

  bool isTracking() const { return dragging_; }
  bool isDragging() const { return dragging_; }
  bool isDecelerating() const { return decelerating_; }

  const std::shared_ptr<RefreshControl>& refreshControl() const { return refreshControl_; }
  void setRefreshControl(std::shared_ptr<RefreshControl> control);

  /// Edges of this guide are the content area: constraints on them set the content size.
  const std::shared_ptr<LayoutGuide>& contentLayoutGuide() const { return contentGuide_; }
  /// The visible rectangle.
  const std::shared_ptr<LayoutGuide>& frameLayoutGuide();
  /// Drives drags from touches; it is on the scroll view from the start.
  const std::shared_ptr<PanGestureRecognizer>& panGestureRecognizer() const { return pan_; }

  /// Scrolls the least needed so the rectangle (content coordinates) is visible.
  void scrollRectToVisible(const Rect& rect, bool animated);
  /// The lowest and highest offsets a scroll comes to rest at.
  Point minimumContentOffset() const;
  Point maximumContentOffset() const;

  /// Test helper: a finger drags the content by `translation` in `steps` moves and lifts with `velocity`
  /// (points per second); paging, bouncing, refresh and deceleration follow as on the device (deceleration ends
  /// at once).
  void simulateDrag(Point translation, Point velocity = {}, int steps = 4);

  LayoutGuide* contentAreaGuide() const override { return contentGuide_.get(); }
  void contentAreaDidLayout(Size size) override;
  void didMoveToSuperview() override;

protected:
  /// Called after every offset change, before the delegate hears of it (tables lay out their rows here).
  virtual void didChangeContentOffset() {}
  void beginDrag();
  void dragBy(Point translationSinceStart);
  void endDrag(Point velocity);

private:
  void applyOffset(Point offset);
  void handlePan(GestureRecognizer& g);
  Point clampForBounce(Point p) const;

  Size contentSize_;
  EdgeInsets contentInset_;
  bool dragging_ = false;
  bool decelerating_ = false;
  Point dragStartOffset_;
  std::shared_ptr<RefreshControl> refreshControl_;
  std::shared_ptr<LayoutGuide> contentGuide_;
  std::shared_ptr<LayoutGuide> frameGuide_;
  std::shared_ptr<PanGestureRecognizer> pan_;
  bool panInstalled_ = false;
};

} // namespace ui
