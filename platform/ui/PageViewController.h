// A page view controller: one page at a time, neighbours from a data source, swipes reported to a delegate.
#pragma once

#include "platform/ui/ScrollView.h"
#include "platform/ui/ViewController.h"

namespace ui {

class PageViewController;

class PageViewControllerDataSource {
public:
  virtual ~PageViewControllerDataSource() = default;
  virtual std::shared_ptr<ViewController> viewControllerBefore(PageViewController& pageViewController,
                                                               ViewController& viewController) = 0;
  virtual std::shared_ptr<ViewController> viewControllerAfter(PageViewController& pageViewController,
                                                              ViewController& viewController) = 0;
};

class PageViewControllerDelegate {
public:
  virtual ~PageViewControllerDelegate() = default;
  virtual void willTransitionTo(PageViewController& /*pageViewController*/,
                                const std::vector<std::shared_ptr<ViewController>>& /*pendingViewControllers*/) {}
  virtual void didFinishAnimating(PageViewController& /*pageViewController*/, bool /*finished*/,
                                  const std::vector<std::shared_ptr<ViewController>>& /*previousViewControllers*/,
                                  bool /*transitionCompleted*/) {}
};

/// Animated page changes take `kNavigationTransitionDuration`. In the scroll style the pages sit in a paging
/// scroll view, the one direct subview of the controller's view (found among its subviews, as on the platform).
class PageViewController : public ViewController {
public:
  enum class TransitionStyle { pageCurl, scroll };
  enum class NavigationOrientation { horizontal, vertical };
  enum class NavigationDirection { forward, reverse };

  explicit PageViewController(TransitionStyle style = TransitionStyle::pageCurl,
                              NavigationOrientation orientation = NavigationOrientation::horizontal)
      : transitionStyle_(style), orientation_(orientation) {}

  TransitionStyle transitionStyle() const { return transitionStyle_; }
  NavigationOrientation navigationOrientation() const { return orientation_; }
  const std::vector<std::shared_ptr<ViewController>>& viewControllers() const { return pages_; }
  /// Shows `controllers` (one page); the delegate is not told. The completion gets true once the page is shown.
  void setViewControllers(std::vector<std::shared_ptr<ViewController>> controllers, NavigationDirection direction,
                          bool animated, std::function<void(bool)> completion = {});
  /// A user's swipe towards the next (forward) or previous page. The data source is asked for the neighbour;
  /// none means nothing happens (false). With `completes` false the swipe is abandoned half-way: the page
  /// stays and the delegate hears a transition that did not complete.
  bool swipe(NavigationDirection direction, bool completes = true);

  std::weak_ptr<PageViewControllerDataSource> dataSource;
  std::weak_ptr<PageViewControllerDelegate> delegate;

  void loadView() override;
  void viewDidLayoutSubviews() override;

private:
  void showPage(const std::shared_ptr<ViewController>& page, NavigationDirection direction, bool animated,
                std::function<void(bool)> completion);
  /// The view the pages are placed in: the scroll view in the scroll style, else the controller's view.
  View& pageHost();
  std::shared_ptr<ScrollView> scrollView_;
  TransitionStyle transitionStyle_;
  NavigationOrientation orientation_;
  std::vector<std::shared_ptr<ViewController>> pages_;
};

} // namespace ui
