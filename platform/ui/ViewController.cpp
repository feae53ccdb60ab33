#include "platform/ui/ViewController.h"

#include "platform/foundation/Check.h"
#include "platform/ui/Application.h"
#include "platform/ui/NavigationBar.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/Popover.h"
#include "platform/ui/Responder.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TabBarController.h"
#include "platform/ui/Window.h"
#include "platform/ui/internal/ControllerHooks.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace ui {

namespace detail {
int loadedControllerViews = 0;
int appearanceSuppression = 0;

void subtreeDidMoveWindow(View& view) {
  const bool inWindow = view.window() != nullptr;
  struct Walk {
    static void run(View& v, bool inWindow) {
      if (auto* c = v.owningViewController()) {
        c->viewDidMoveWindow(inWindow);
      }
      for (const auto& s : std::vector<std::shared_ptr<View>>(v.subviews())) {
        run(*s, inWindow);
      }
    }
  };
  Walk::run(view, inWindow);
}
} // namespace detail

ViewController::ViewController() = default;

ViewController::~ViewController() {
  if (view_) {
    view_->owningController_ = nullptr;
    --detail::loadedControllerViews;
  }
  for (const auto& c : children_) {
    c->parent_.reset();
  }
}

// ---- view ----

const std::shared_ptr<View>& ViewController::view() {
  loadViewIfNeeded();
  return view_;
}

void ViewController::setView(std::shared_ptr<View> view) {
  if (view_) {
    view_->owningController_ = nullptr;
    --detail::loadedControllerViews;
  }
  view_ = std::move(view);
  if (view_) {
    view_->owningController_ = this;
    ++detail::loadedControllerViews;
  }
}

void ViewController::loadView() {
  setView(View::make(Screen::main().bounds()));
}

void ViewController::loadViewIfNeeded() {
  if (view_ || loadingView_) {
    return;
  }
  loadingView_ = true;
  loadView();
  if (!view_) {
    setView(View::make(Screen::main().bounds()));
  }
  loadingView_ = false;
  notifyLifecycle(LifecycleEvent::viewDidLoad, false);
  viewDidLoad();
}

std::uint64_t ViewController::addLifecycleObserver(LifecycleObserver observer) {
  const auto id = nextLifecycleObserver_++;
  lifecycleObservers_.emplace_back(id, std::move(observer));
  return id;
}

void ViewController::removeLifecycleObserver(std::uint64_t id) {
  std::erase_if(lifecycleObservers_, [&](const auto& o) { return o.first == id; });
}

void ViewController::notifyLifecycle(LifecycleEvent event, bool animated) {
  for (const auto& [id, observer] : std::vector(lifecycleObservers_)) {
    observer(event, animated);
  }
}

const TraitCollection& ViewController::traitCollection() const {
  return view_ ? view_->traitCollection() : TraitCollection::current();
}

void ViewController::viewWillLayout() {
  if (presentationController_ && presentationController_->containerView() && view_ &&
      view_->superviewPointer() == presentationController_->containerView().get()) {
    presentationController_->containerViewWillLayoutSubviews();
  }
  viewWillLayoutSubviews();
}

void ViewController::viewDidLayout() {
  viewDidLayoutSubviews();
}

void ViewControllerTransitionCoordinator::animateAlongsideTransition(std::function<void()> animation,
                                                                     std::function<void()> completion) {
  if (animation) {
    alongside_.push_back(std::move(animation));
  }
  if (completion) {
    completions_.push_back(std::move(completion));
  }
}

void ViewControllerTransitionCoordinator::finish() {
  // Blocks may add more blocks; take them in turns until none are left.
  while (!alongside_.empty() || !completions_.empty()) {
    auto alongside = std::exchange(alongside_, {});
    for (auto& a : alongside) {
      a();
    }
    if (!alongside_.empty()) {
      continue;
    }
    auto completions = std::exchange(completions_, {});
    for (auto& c : completions) {
      c();
    }
  }
}

void ViewController::willTransition(const TraitCollection& newCollection,
                                    ViewControllerTransitionCoordinator& coordinator) {
  for (const auto& child : std::vector<std::shared_ptr<ViewController>>(children_)) {
    child->willTransition(newCollection, coordinator);
  }
  if (presented_) {
    presented_->willTransition(newCollection, coordinator);
  }
}

void ViewController::viewTraitsDidChange(const std::optional<TraitCollection>& previous) {
  traitCollectionDidChange(previous);
}

// ---- appearance ----

void ViewController::beginAppearanceTransition(bool isAppearing, bool animated) {
  if (isAppearing) {
    if (appearState_ == AppearState::appearing || appearState_ == AppearState::appeared) {
      return;
    }
    loadViewIfNeeded();
    appearState_ = AppearState::appearing;
    lastAppearanceAnimated_ = animated;
    notifyLifecycle(LifecycleEvent::viewWillAppear, animated);
    viewWillAppear(animated);
  } else {
    if (appearState_ == AppearState::disappearing || appearState_ == AppearState::disappeared) {
      return;
    }
    appearState_ = AppearState::disappearing;
    lastAppearanceAnimated_ = animated;
    notifyLifecycle(LifecycleEvent::viewWillDisappear, animated);
    viewWillDisappear(animated);
  }
  forwardAppearance(true, isAppearing, animated);
}

void ViewController::endAppearanceTransition() {
  const bool animated = lastAppearanceAnimated_;
  if (appearState_ == AppearState::appearing) {
    appearState_ = AppearState::appeared;
    notifyLifecycle(LifecycleEvent::viewDidAppear, animated);
    viewDidAppear(animated);
    forwardAppearance(false, true, animated);
  } else if (appearState_ == AppearState::disappearing) {
    appearState_ = AppearState::disappeared;
    notifyLifecycle(LifecycleEvent::viewDidDisappear, animated);
    viewDidDisappear(animated);
    forwardAppearance(false, false, animated);
  }
}

void ViewController::forwardAppearance(bool begin, bool isAppearing, bool animated) {
  for (const auto& c : std::vector<std::shared_ptr<ViewController>>(children_)) {
    if (begin) {
      if (c->view_ && view_ && c->view_->isDescendant(view_.get())) {
        c->beginAppearanceTransition(isAppearing, animated);
      }
    } else if (c->appearState_ == (isAppearing ? AppearState::appearing : AppearState::disappearing)) {
      c->endAppearanceTransition();
    }
  }
}

void ViewController::viewDidMoveWindow(bool inWindow) {
  if (detail::appearanceSuppression != 0) {
    return;
  }
  auto p = parent();
  if (!p) {
    return;
  }
  if (inWindow && p->appearState_ == AppearState::appeared && appearState_ == AppearState::disappeared) {
    beginAppearanceTransition(true, false);
    endAppearanceTransition();
  } else if (!inWindow && appearState_ == AppearState::appeared) {
    beginAppearanceTransition(false, false);
    endAppearanceTransition();
  }
}

void ViewController::finishPendingTransition() {
  if (pendingTransitionFinish_) {
    auto f = std::move(pendingTransitionFinish_);
    pendingTransitionFinish_ = nullptr;
    f();
  }
}

// ---- containment ----

void ViewController::addChild(const std::shared_ptr<ViewController>& child) {
  if (!child || child.get() == this) {
    return;
  }
  if (child->parent().get() == this) {
    return;
  }
  if (child->parent()) {
    child->removeFromParent();
  }
  child->willMove(this);
  children_.push_back(child);
  child->parent_ = weak_from_this();
}

void ViewController::removeFromParent() {
  auto p = parent();
  if (!p) {
    return;
  }
  const auto keep = shared_from_this();
  auto& v = p->children_;
  v.erase(std::remove(v.begin(), v.end(), keep), v.end());
  parent_.reset();
  didMove(nullptr);
}

// ---- titles and items ----

void ViewController::setTitle(const std::string& title) {
  title_ = title;
  navigationItem().title = title;
  tabBarItem()->title = title;
}

NavigationItem& ViewController::navigationItem() {
  if (!navigationItem_) {
    navigationItem_ = std::make_shared<NavigationItem>(title_);
  }
  return *navigationItem_;
}

const std::shared_ptr<TabBarItem>& ViewController::tabBarItem() {
  if (!tabBarItem_) {
    tabBarItem_ = std::make_shared<TabBarItem>();
    tabBarItem_->title = title_;
  }
  return tabBarItem_;
}

NavigationController* ViewController::navigationController() const {
  for (auto p = parent(); p; p = p->parent()) {
    if (auto* n = dynamic_cast<NavigationController*>(p.get())) {
      return n;
    }
  }
  return nullptr;
}

TabBarController* ViewController::tabBarController() const {
  for (auto p = parent(); p; p = p->parent()) {
    if (auto* t = dynamic_cast<TabBarController*>(p.get())) {
      return t;
    }
  }
  return nullptr;
}

// ---- presentation ----

std::shared_ptr<PopoverPresentationController> ViewController::popoverPresentationController() {
  if (modalPresentationStyle != ModalPresentationStyle::popover) {
    return nullptr;
  }
  if (!popover_) {
    popover_ = std::make_shared<PopoverPresentationController>(shared_from_this(), nullptr);
  }
  return popover_;
}

ModalPresentationStyle ViewController::resolvedPresentationStyle() const {
  if (modalPresentationStyle == ModalPresentationStyle::automatic) {
    return Device::systemVersionAtLeast(13) ? ModalPresentationStyle::pageSheet : ModalPresentationStyle::fullScreen;
  }
  return modalPresentationStyle;
}

std::shared_ptr<ViewController> ViewController::presentingViewController() const {
  for (const ViewController* c = this; c; c = c->parent().get()) {
    if (auto p = c->presenting_.lock()) {
      return p;
    }
  }
  return nullptr;
}

PresentationController::PresentationController(const std::shared_ptr<ViewController>& presented,
                                               const std::shared_ptr<ViewController>& presenting)
    : presented_(presented), presenting_(presenting) {}

std::shared_ptr<View> PresentationController::presentedView() const {
  auto p = presented_.lock();
  return p ? p->view() : nullptr;
}

Rect PresentationController::frameOfPresentedViewInContainerView() const {
  auto c = container_.lock();
  return c ? c->bounds() : Screen::main().bounds();
}

namespace {

/// The context handed to animators; `onComplete` finishes the bookkeeping once.
class TransitionContext final : public ViewControllerContextTransitioning {
public:
  std::shared_ptr<View> container;
  std::shared_ptr<ViewController> from, to;
  std::shared_ptr<View> fromView, toView;
  Rect fromInitial, toFinal;
  bool animated = false;
  bool cancelled = false;
  bool done = false;
  std::function<void(bool)> onComplete;

  std::shared_ptr<View> containerView() const override { return container; }
  std::shared_ptr<ViewController> viewController(Key key) const override { return key == Key::from ? from : to; }
  std::shared_ptr<View> view(Key key) const override { return key == Key::from ? fromView : toView; }
  Rect initialFrame(const ViewController& c) const override { return &c == from.get() ? fromInitial : Rect::zero(); }
  Rect finalFrame(const ViewController& c) const override { return &c == to.get() ? toFinal : Rect::zero(); }
  bool isAnimated() const override { return animated; }
  bool transitionWasCancelled() const override { return cancelled; }
  void completeTransition(bool didComplete) override {
    if (done) {
      return;
    }
    done = true;
    if (onComplete) {
      auto f = std::move(onComplete);
      f(didComplete);
    }
  }
};

std::shared_ptr<View> containerFor(ViewController& presenter) {
  View* root = presenter.view()->rootView();
  return root->sharedView();
}

/// The frame a sheet takes on a phone from system version 13: below the status bar with a gap of 10 points.
Rect sheetFrame(const View& container) {
  const Float top = container.safeAreaInsets().top + 10;
  const Rect b = container.bounds();
  return Rect(0, top, b.width(), b.height() - top);
}

} // namespace

/// Runs presentations and dismissals (a friend of ViewController).
class PresentationRunner {
public:
  static void present(ViewController& source, const std::shared_ptr<ViewController>& presented, bool animated,
                      std::function<void()> completion);
  static void dismiss(const std::shared_ptr<ViewController>& presenter, bool animated,
                      std::function<void()> completion);
  /// Takes what `presenter` presents (and what that presents) off the screen at once, without transitions.
  static void removePresentations(ViewController& presenter);
};

void PresentationRunner::removePresentations(ViewController& presenter) {
  auto presented = std::move(presenter.presented_);
  if (!presented) {
    return;
  }
  removePresentations(*presented);
  const bool shown = presented->isViewLoaded() && presented->view()->window();
  if (shown) {
    presented->beginAppearanceTransition(false, false);
    detail::SuppressAppearance quiet;
    presented->view()->removeFromSuperview();
  }
  presented->presenting_.reset();
  presented->presentationController_.reset();
  presented->beingPresented_ = false;
  if (shown) {
    presented->endAppearanceTransition();
  }
}

namespace detail {
void removePresentations(ViewController& presenter) {
  PresentationRunner::removePresentations(presenter);
}
} // namespace detail

void PresentationRunner::present(ViewController& source, const std::shared_ptr<ViewController>& presented,
                                 bool animated, std::function<void()> completion) {
  std::shared_ptr<ViewController> presenter = source.shared_from_this();
  while (auto p = presenter->parent()) {
    presenter = p;
  }
  if (!presented || presenter->presented_ || presented->presenting_.lock() || presented->parent()) {
    std::fprintf(stderr, "ui: refused to present a view controller: the presenter already presents one, or the "
                         "controller is already shown\n");
    return;
  }
  ModalPresentationStyle style = presented->resolvedPresentationStyle();
  auto delegate = presented->transitioningDelegate.lock();
  const bool custom = style == ModalPresentationStyle::custom;

  presenter->presented_ = presented;
  presented->presenting_ = presenter;
  presented->beingPresented_ = true;

  auto container = containerFor(*presenter);
  std::shared_ptr<PresentationController> pc;
  bool popover = false;
  if (style == ModalPresentationStyle::popover) {
    // Phones have a compact width: the popover stays one only when its delegate answers none.
    auto controller = presented->popoverPresentationController();
    controller->presenting_ = presenter;
    style = controller->adaptedStyle(container->traitCollection());
    popover = style == ModalPresentationStyle::none;
    if (popover) {
      pc = controller;
    } else if (style == ModalPresentationStyle::popover || style == ModalPresentationStyle::automatic) {
      style = ModalPresentationStyle::fullScreen;
    }
  }
  if (custom && delegate) {
    pc = delegate->presentationControllerForPresented(presented, presenter, source.shared_from_this());
  }
  if (!pc) {
    pc = std::make_shared<PresentationController>(presented, presenter);
  }
  presented->presentationController_ = pc;
  pc->container_ = container;
  const bool removesPresenter = style == ModalPresentationStyle::fullScreen ||
                                style == ModalPresentationStyle::currentContext ||
                                (custom && pc->shouldRemovePresentersView());

  presented->loadViewIfNeeded();
  pc->presentationTransitionWillBegin();
  if (removesPresenter) {
    presenter->beginAppearanceTransition(false, animated);
  }
  presented->beginAppearanceTransition(true, animated);
  // After will-appear, where a popover's content may set its preferred size.
  const Rect finalFrame = custom || popover ? pc->frameOfPresentedViewInContainerView()
                          : style == ModalPresentationStyle::pageSheet || style == ModalPresentationStyle::formSheet
                              ? sheetFrame(*container)
                              : container->bounds();

  auto ctx = std::make_shared<TransitionContext>();
  ctx->container = container;
  ctx->from = presenter;
  ctx->to = presented;
  ctx->toView = presented->view();
  ctx->fromView = removesPresenter ? presenter->view() : nullptr;
  ctx->fromInitial = presenter->view()->frame();
  ctx->toFinal = finalFrame;
  ctx->animated = animated;
  std::shared_ptr<ViewControllerAnimatedTransitioning> animator;
  if (custom && delegate && animated) {
    animator = delegate->animationControllerForPresented(presented, presenter, source.shared_from_this());
  }
  std::weak_ptr<TransitionContext> weakCtx = ctx;
  ctx->onComplete = [presenter, presented, pc, removesPresenter, animator, completion = std::move(completion),
                     keep = ctx](bool completed) mutable {
    detail::SuppressAppearance quiet;
    pc->presentationTransitionDidEnd(completed);
    if (completed) {
      if (removesPresenter) {
        auto pv = presenter->view();
        if (auto sup = pv->superview()) {
          const auto& subs = sup->subviews();
          presenter->removedViewIndex_ =
              static_cast<std::size_t>(std::find(subs.begin(), subs.end(), pv) - subs.begin());
          presenter->removedViewSuperview_ = sup;
          presenter->presenterViewRemoved_ = true;
          pv->removeFromSuperview();
        }
        presenter->endAppearanceTransition();
      }
      presented->endAppearanceTransition();
    } else {
      presented->view()->removeFromSuperview();
      presenter->presented_.reset();
      presented->presenting_.reset();
      presented->presentationController_.reset();
      presented->beginAppearanceTransition(false, false);
      presented->endAppearanceTransition();
      if (removesPresenter) {
        presenter->beginAppearanceTransition(true, false);
        presenter->endAppearanceTransition();
      }
    }
    presented->beingPresented_ = false;
    if (animator) {
      animator->animationEnded(completed);
    }
    if (completed && completion) {
      completion();
    }
    keep.reset();
  };

  detail::SuppressAppearance quiet;
  if (animator) {
    animator->animateTransition(*ctx);
    return;
  }
  auto view = presented->view();
  container->addSubview(view);
  if (!animated) {
    view->setFrame(finalFrame);
    ctx->completeTransition(true);
    return;
  }
  // The system's cover-vertical slide (or a cross-fade).
  if (presented->modalTransitionStyle == ModalTransitionStyle::crossDissolve) {
    view->setFrame(finalFrame);
    view->setAlpha(0);
    View::animate(
        kModalTransitionDuration, [&] { view->setAlpha(1); },
        [weakCtx](bool) {
          if (auto c = weakCtx.lock()) {
            c->completeTransition(true);
          }
        });
  } else {
    view->setFrame(finalFrame.offsetBy(0, container->bounds().height() - finalFrame.minY()));
    View::animate(
        kModalTransitionDuration, [&] { view->setFrame(finalFrame); },
        [weakCtx](bool) {
          if (auto c = weakCtx.lock()) {
            c->completeTransition(true);
          }
        });
  }
}

void PresentationRunner::dismiss(const std::shared_ptr<ViewController>& presenter, bool animated,
                                 std::function<void()> completion) {
  auto presented = presenter->presented_;
  if (!presented) {
    if (completion) {
      completion();
    }
    return;
  }
  // Controllers presented above the one going away leave first, without animation.
  if (presented->presented_) {
    dismiss(presented, false, {});
  }
  const ModalPresentationStyle style = presented->resolvedPresentationStyle();
  const bool custom = style == ModalPresentationStyle::custom;
  auto delegate = presented->transitioningDelegate.lock();
  auto pc = presented->presentationController_;
  const bool restoresPresenter = presenter->presenterViewRemoved_;
  auto container = pc ? pc->containerView() : nullptr;
  if (!container) {
    container = presented->view()->superview();
  }
  presented->beingDismissed_ = true;

  detail::SuppressAppearance quiet;
  if (restoresPresenter) {
    presenter->presenterViewRemoved_ = false;
    if (auto sup = presenter->removedViewSuperview_.lock()) {
      sup->insertSubview(presenter->view(), presenter->removedViewIndex_);
    }
  }
  if (pc) {
    pc->dismissalTransitionWillBegin();
  }
  presented->beginAppearanceTransition(false, animated);
  if (restoresPresenter) {
    presenter->beginAppearanceTransition(true, animated);
  }

  auto ctx = std::make_shared<TransitionContext>();
  ctx->container = container;
  ctx->from = presented;
  ctx->to = presenter;
  ctx->fromView = presented->view();
  ctx->toView = restoresPresenter ? presenter->view() : nullptr;
  ctx->fromInitial = presented->view()->frame();
  ctx->toFinal = presenter->view()->frame();
  ctx->animated = animated;
  std::shared_ptr<ViewControllerAnimatedTransitioning> animator;
  if (custom && delegate && animated) {
    animator = delegate->animationControllerForDismissed(presented);
  }
  std::weak_ptr<TransitionContext> weakCtx = ctx;
  ctx->onComplete = [presenter, presented, pc, restoresPresenter, animator, completion = std::move(completion),
                     keep = ctx](bool completed) mutable {
    detail::SuppressAppearance quiet;
    if (completed) {
      presented->view()->removeFromSuperview();
      if (pc) {
        pc->dismissalTransitionDidEnd(true);
      }
      presented->endAppearanceTransition();
      if (restoresPresenter) {
        presenter->endAppearanceTransition();
      }
      presenter->presented_.reset();
      presented->presenting_.reset();
      presented->presentationController_.reset();
    } else if (pc) {
      pc->dismissalTransitionDidEnd(false);
    }
    presented->beingDismissed_ = false;
    if (animator) {
      animator->animationEnded(completed);
    }
    if (completed && completion) {
      completion();
    }
    keep.reset();
  };

  if (animator) {
    animator->animateTransition(*ctx);
    return;
  }
  auto view = presented->view();
  if (!animated || !container) {
    ctx->completeTransition(true);
    return;
  }
  auto done = [weakCtx](bool) {
    if (auto c = weakCtx.lock()) {
      c->completeTransition(true);
    }
  };
  if (presented->modalTransitionStyle == ModalTransitionStyle::crossDissolve) {
    View::animate(
        kModalTransitionDuration, [&] { view->setAlpha(0); }, done);
  } else {
    const Float h = container->bounds().height();
    View::animate(
        kModalTransitionDuration, [&] { view->setFrame(view->frame().offsetBy(0, h - view->frame().minY())); }, done);
  }
}

void ViewController::present(const std::shared_ptr<ViewController>& controller, bool animated,
                             std::function<void()> completion) {
  DUDUV_DCHECK_MAIN_THREAD();
  PresentationRunner::present(*this, controller, animated, std::move(completion));
}

void ViewController::dismiss(bool animated, std::function<void()> completion) {
  DUDUV_DCHECK_MAIN_THREAD();
  // This controller's presentation, or the one it (or an ancestor) is part of.
  std::shared_ptr<ViewController> presenter;
  for (auto c = shared_from_this(); c && !presenter; c = c->parent()) {
    if (c->presented_) {
      presenter = c;
    }
  }
  if (!presenter) {
    presenter = presentingViewController();
  }
  if (!presenter) {
    if (completion) {
      completion();
    }
    return;
  }
  PresentationRunner::dismiss(presenter, animated, std::move(completion));
}

// ---- touches ----

namespace {

// Hands an event (touches or a motion) to the responder after `from`.
template <class Event, class ViewCall, class ControllerCall>
void forwardTouches(ViewController& from, const Event& event, ViewCall onView, ControllerCall onController) {
  const Responder next = Responder(&from).next();
  if (View* v = next.view()) {
    (v->*onView)(event);
  } else if (ViewController* c = next.viewController()) {
    (c->*onController)(event);
  }
}

} // namespace

void ViewController::touchesBegan(const TouchSet& touches) {
  forwardTouches(*this, touches, &View::touchesBegan, &ViewController::touchesBegan);
}
void ViewController::touchesMoved(const TouchSet& touches) {
  forwardTouches(*this, touches, &View::touchesMoved, &ViewController::touchesMoved);
}
void ViewController::touchesEnded(const TouchSet& touches) {
  forwardTouches(*this, touches, &View::touchesEnded, &ViewController::touchesEnded);
}
void ViewController::touchesCancelled(const TouchSet& touches) {
  forwardTouches(*this, touches, &View::touchesCancelled, &ViewController::touchesCancelled);
}
void ViewController::motionEnded(EventSubtype motion) {
  forwardTouches(*this, motion, &View::motionEnded, &ViewController::motionEnded);
}

} // namespace ui
