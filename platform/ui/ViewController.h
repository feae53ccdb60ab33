// View controllers: the view life cycle, appearance callbacks, child containment and modal presentation
// (full screen, over full screen, page sheet, custom with a transitioning delegate).
#pragma once

#include "platform/ui/Image.h"
#include "platform/ui/View.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {

class NavigationController;
class NavigationItem;
class TabBarController;
class TabBarItem;
class PresentationController;
class PopoverPresentationController;
class ViewControllerTransitioningDelegate;

/// Handed to `willTransition`: blocks to run alongside the change and after it. A trait change is not animated
/// here, so the alongside blocks run right after the new traits are in place and the completions after them.
class ViewControllerTransitionCoordinator {
public:
  bool isAnimated() const { return false; }
  double transitionDuration() const { return 0; }
  void animateAlongsideTransition(std::function<void()> animation, std::function<void()> completion = {});
  /// For the window: runs the alongside blocks, then the completions, in the order they were given.
  void finish();

private:
  std::vector<std::function<void()>> alongside_;
  std::vector<std::function<void()>> completions_;
};

/// Automatic is a page sheet from system version 13 on and full screen before.
enum class ModalPresentationStyle {
  fullScreen,
  pageSheet,
  formSheet,
  currentContext,
  custom,
  overFullScreen,
  overCurrentContext,
  popover,
  none,
  automatic
};
enum class ModalTransitionStyle { coverVertical, flipHorizontal, crossDissolve, partialCurl };
enum class StatusBarStyle { defaultStyle, lightContent, darkContent };

enum class InterfaceOrientationMask : std::uint32_t {
  portrait = 1u << 1,
  portraitUpsideDown = 1u << 2,
  landscapeRight = 1u << 3,
  landscapeLeft = 1u << 4,
  landscape = (1u << 3) | (1u << 4),
  all = (1u << 1) | (1u << 2) | (1u << 3) | (1u << 4),
  allButUpsideDown = (1u << 1) | (1u << 3) | (1u << 4),
};

/// Seconds the system's own transitions take: push and pop, and modal presentation and dismissal.
inline constexpr double kNavigationTransitionDuration = 0.35;
inline constexpr double kModalTransitionDuration = 0.5;

class ViewController : public std::enable_shared_from_this<ViewController> {
public:
  ViewController();
  virtual ~ViewController();
  ViewController(const ViewController&) = delete;
  ViewController& operator=(const ViewController&) = delete;

  template <class T = ViewController, class... Args>
  static std::shared_ptr<T> make(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
  }

  // The view, loaded on first use: loadView, then viewDidLoad.
  const std::shared_ptr<View>& view();
  std::shared_ptr<View> viewIfLoaded() const { return view_; }
  bool isViewLoaded() const { return view_ != nullptr; }
  void setView(std::shared_ptr<View> view);
  void loadViewIfNeeded();
  /// Makes a plain view the size of the main screen; override to make your own (do not call the base then).
  virtual void loadView();
  virtual void viewDidLoad() {}

  // Appearance, called in the phone's order: the disappearing controller's will, the appearing controller's
  // will, then the disappearing controller's did and the appearing controller's did.
  virtual void viewWillAppear(bool /*animated*/) {}
  virtual void viewDidAppear(bool /*animated*/) {}
  virtual void viewWillDisappear(bool /*animated*/) {}
  virtual void viewDidDisappear(bool /*animated*/) {}
  /// Around each layout pass of the view.
  virtual void viewWillLayoutSubviews() {}
  virtual void viewDidLayoutSubviews() {}
  /// Called before the view's own `traitCollectionDidChange`.
  virtual void traitCollectionDidChange(const std::optional<TraitCollection>& /*previous*/) {}
  const TraitCollection& traitCollection() const;
  /// Told before the window's traits change to `newCollection`. The default forwards to the children and the
  /// presented controller; overrides call it.
  virtual void willTransition(const TraitCollection& newCollection, ViewControllerTransitionCoordinator& coordinator);

  /// An action travelling the responder chain (a control or bar button item without a target): after the
  /// controller's root view and before the view's superview, or the presenting controller for a presented one.
  /// True when handled.
  virtual bool handleResponderAction(const std::string& /*action*/, const void* /*sender*/) { return false; }

  /// Touches its root view passed on reach the controller; by default they go on to the next responder (the
  /// view's superview, or the presenting controller for a presented one).
  virtual void touchesBegan(const TouchSet& touches);
  virtual void touchesMoved(const TouchSet& touches);
  virtual void touchesEnded(const TouchSet& touches);
  virtual void touchesCancelled(const TouchSet& touches);
  /// A motion ended (a shake); by default passed to the next responder.
  virtual void motionEnded(EventSubtype motion);

  /// Lifecycle messages, told to observers just before the controller's own method runs (reactive streams).
  enum class LifecycleEvent { viewDidLoad, viewWillAppear, viewDidAppear, viewWillDisappear, viewDidDisappear };
  using LifecycleObserver = std::function<void(LifecycleEvent, bool animated)>;
  /// Returns an id for removeLifecycleObserver.
  std::uint64_t addLifecycleObserver(LifecycleObserver observer);
  void removeLifecycleObserver(std::uint64_t id);

  /// For custom transitions and containers: starts or ends an appearance change. A call that does not change the
  /// state (appearing while already appearing or shown) does nothing.
  void beginAppearanceTransition(bool isAppearing, bool animated);
  void endAppearanceTransition();
  enum class AppearState { disappeared, appearing, appeared, disappearing };
  AppearState appearState() const { return appearState_; }

  bool isBeingPresented() const { return beingPresented_; }
  bool isBeingDismissed() const { return beingDismissed_; }
  bool isMovingToParent() const { return movingToParent_; }
  bool isMovingFromParent() const { return movingFromParent_; }

  // Containment. `addChild` calls `willMove(this)`; the caller adds the view and calls `didMove(this)`. For removal
  // the caller calls `willMove(nullptr)`, removes the view and calls `removeFromParent`, which calls
  // `didMove(nullptr)`. A child whose view enters or leaves the window of a shown parent appears or disappears.
  std::shared_ptr<ViewController> parent() const { return parent_.lock(); }
  const std::vector<std::shared_ptr<ViewController>>& children() const { return children_; }
  void addChild(const std::shared_ptr<ViewController>& child);
  void removeFromParent();
  virtual void willMove(ViewController* /*parent*/) {}
  virtual void didMove(ViewController* /*parent*/) {}

  // Presentation.
  /// Presents from the outermost container of this controller. Refused (and reported on stderr) while that
  /// container already presents another controller.
  void present(const std::shared_ptr<ViewController>& controller, bool animated, std::function<void()> completion = {});
  /// Dismisses the controller this one presents or, when it presents none, the presentation it is part of.
  void dismiss(bool animated, std::function<void()> completion = {});
  std::shared_ptr<ViewController> presentingViewController() const;
  std::shared_ptr<ViewController> presentedViewController() const { return presented_; }
  ModalPresentationStyle modalPresentationStyle = ModalPresentationStyle::automatic;
  ModalTransitionStyle modalTransitionStyle = ModalTransitionStyle::coverVertical;
  /// Held weakly, as on the platform: the presenting screen keeps it.
  std::weak_ptr<ViewControllerTransitioningDelegate> transitioningDelegate;
  bool modalPresentationCapturesStatusBarAppearance = false;
  bool isModalInPresentation = false;
  /// The presentation controller of the current presentation (none when not presented).
  std::shared_ptr<PresentationController> presentationController() const { return presentationController_; }
  /// `automatic` resolved for the system version.
  ModalPresentationStyle resolvedPresentationStyle() const;
  /// With the popover style: the controller to configure before presenting (source, arrow, delegate); made on
  /// first use. None for other styles.
  std::shared_ptr<PopoverPresentationController> popoverPresentationController();
  /// The size the controller would like when shown in a popover (or by a container that asks).
  Size preferredContentSize;

  // Navigation and tab bar.
  const std::string& title() const { return title_; }
  /// Also the navigation item's and tab bar item's title.
  void setTitle(const std::string& title);
  NavigationItem& navigationItem();
  const std::shared_ptr<TabBarItem>& tabBarItem();
  void setTabBarItem(std::shared_ptr<TabBarItem> item) { tabBarItem_ = std::move(item); }
  /// The nearest navigation (or tab bar) controller among the ancestors.
  NavigationController* navigationController() const;
  TabBarController* tabBarController() const;
  bool hidesBottomBarWhenPushed = false;
  /// What a navigation controller reads when this controller is pushed: the field above by default; subclasses
  /// may answer otherwise (a screen that always hides the bar, whatever was written).
  virtual bool isBottomBarHiddenWhenPushed() const { return hidesBottomBarWhenPushed; }

  virtual StatusBarStyle preferredStatusBarStyle() const { return StatusBarStyle::defaultStyle; }
  virtual bool prefersStatusBarHidden() const { return false; }
  virtual InterfaceOrientationMask supportedInterfaceOrientations() const { return InterfaceOrientationMask::portrait; }
  virtual bool shouldAutorotate() const { return true; }
  void setNeedsStatusBarAppearanceUpdate() { ++statusBarUpdates_; }
  int statusBarAppearanceUpdateCount() const { return statusBarUpdates_; }

  // Hooks for containers and the view (not for app code).
  virtual void childViewDidEnterWindow(ViewController& /*child*/) {}
  void viewDidMoveWindow(bool inWindow);
  void viewWillLayout();
  void viewDidLayout();
  void viewTraitsDidChange(const std::optional<TraitCollection>& previous);

protected:
  /// Forwards an appearance change to children whose views are inside this controller's view.
  virtual void forwardAppearance(bool begin, bool isAppearing, bool animated);
  /// Finishes a running container transition at once (a new one is starting).
  std::function<void()> pendingTransitionFinish_;
  void finishPendingTransition();

private:
  friend class PresentationRunner;
  std::shared_ptr<View> view_;
  std::weak_ptr<ViewController> parent_;
  std::vector<std::shared_ptr<ViewController>> children_;
  std::shared_ptr<ViewController> presented_;
  std::weak_ptr<ViewController> presenting_;
  std::shared_ptr<PresentationController> presentationController_;
  std::shared_ptr<PopoverPresentationController> popover_;
  std::shared_ptr<NavigationItem> navigationItem_;
  std::shared_ptr<TabBarItem> tabBarItem_;
  std::string title_;
  AppearState appearState_ = AppearState::disappeared;
  void notifyLifecycle(LifecycleEvent event, bool animated);
  std::vector<std::pair<std::uint64_t, LifecycleObserver>> lifecycleObservers_;
  std::uint64_t nextLifecycleObserver_ = 1;
  bool lastAppearanceAnimated_ = false;
  bool beingPresented_ = false;
  bool beingDismissed_ = false;
  bool movingToParent_ = false;
  bool movingFromParent_ = false;
  bool loadingView_ = false;
  int statusBarUpdates_ = 0;
  // Where the presenter's view sat before a full-screen presentation took it out of the window.
  std::weak_ptr<View> removedViewSuperview_;
  std::size_t removedViewIndex_ = 0;
  bool presenterViewRemoved_ = false;
};

// ---- presentation machinery ----

/// What an animator gets: the container, both controllers and their views, and the call that ends the transition.
class ViewControllerContextTransitioning {
public:
  enum class Key { from, to };
  virtual ~ViewControllerContextTransitioning() = default;
  virtual std::shared_ptr<View> containerView() const = 0;
  virtual std::shared_ptr<ViewController> viewController(Key key) const = 0;
  /// The controller's view when the transition adds or removes it (nil for a view that stays, as with custom
  /// presentations that keep the presenter's view).
  virtual std::shared_ptr<View> view(Key key) const = 0;
  virtual Rect initialFrame(const ViewController& controller) const = 0;
  virtual Rect finalFrame(const ViewController& controller) const = 0;
  virtual bool isAnimated() const = 0;
  virtual bool isInteractive() const { return false; }
  virtual bool transitionWasCancelled() const = 0;
  virtual void completeTransition(bool didComplete) = 0;
};

class ViewControllerAnimatedTransitioning {
public:
  virtual ~ViewControllerAnimatedTransitioning() = default;
  virtual double transitionDuration(const ViewControllerContextTransitioning* context) const = 0;
  virtual void animateTransition(ViewControllerContextTransitioning& context) = 0;
  virtual void animationEnded(bool /*completed*/) {}
};

/// Manages a custom presentation: the presented view's frame and any views around it.
class PresentationController : public std::enable_shared_from_this<PresentationController> {
public:
  PresentationController(const std::shared_ptr<ViewController>& presented,
                         const std::shared_ptr<ViewController>& presenting);
  virtual ~PresentationController() = default;
  std::shared_ptr<ViewController> presentedViewController() const { return presented_.lock(); }
  std::shared_ptr<ViewController> presentingViewController() const { return presenting_.lock(); }
  std::shared_ptr<View> containerView() const { return container_.lock(); }
  std::shared_ptr<View> presentedView() const;
  /// The container's bounds by default.
  virtual Rect frameOfPresentedViewInContainerView() const;
  /// Whether the presenter's view leaves the window once the presentation ends (false by default).
  virtual bool shouldRemovePresentersView() const { return false; }
  virtual void presentationTransitionWillBegin() {}
  virtual void presentationTransitionDidEnd(bool /*completed*/) {}
  virtual void dismissalTransitionWillBegin() {}
  virtual void dismissalTransitionDidEnd(bool /*completed*/) {}
  virtual void containerViewWillLayoutSubviews() {}
  virtual void containerViewDidLayoutSubviews() {}

private:
  friend class PresentationRunner;
  std::weak_ptr<ViewController> presented_;
  std::weak_ptr<ViewController> presenting_;
  std::weak_ptr<View> container_;
};

class ViewControllerTransitioningDelegate {
public:
  virtual ~ViewControllerTransitioningDelegate() = default;
  virtual std::shared_ptr<ViewControllerAnimatedTransitioning>
  animationControllerForPresented(const std::shared_ptr<ViewController>& /*presented*/,
                                  const std::shared_ptr<ViewController>& /*presenting*/,
                                  const std::shared_ptr<ViewController>& /*source*/) {
    return nullptr;
  }
  virtual std::shared_ptr<ViewControllerAnimatedTransitioning>
  animationControllerForDismissed(const std::shared_ptr<ViewController>& /*dismissed*/) {
    return nullptr;
  }
  virtual std::shared_ptr<PresentationController>
  presentationControllerForPresented(const std::shared_ptr<ViewController>& /*presented*/,
                                     const std::shared_ptr<ViewController>& /*presenting*/,
                                     const std::shared_ptr<ViewController>& /*source*/) {
    return nullptr;
  }
};

} // namespace ui
