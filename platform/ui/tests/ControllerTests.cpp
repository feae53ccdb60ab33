#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/RunLoop.h"
#include "platform/ui/Animation.h"
#include "platform/ui/Application.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PageViewController.h"
#include "platform/ui/Popover.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TabBarController.h"
#include "platform/ui/ViewAnimation.h"
#include "platform/ui/Window.h"

using namespace ui;
using foundation::RunLoop;
using foundation::ScopedVirtualClock;

namespace {

using Log = std::vector<std::string>;

/// Writes every life-cycle call as "<name> <call>".
class Screen_ : public ViewController {
public:
  Screen_(std::string name, Log& log) : name_(std::move(name)), log_(log) {}
  void viewDidLoad() override { note("viewDidLoad"); }
  void viewWillAppear(bool) override { note("willAppear"); }
  void viewDidAppear(bool) override { note("didAppear"); }
  void viewWillDisappear(bool) override { note("willDisappear"); }
  void viewDidDisappear(bool) override { note("didDisappear"); }
  void willMove(ViewController* parent) override { note(parent ? "willMove" : "willMove(nil)"); }
  void didMove(ViewController* parent) override { note(parent ? "didMove" : "didMove(nil)"); }
  void viewWillLayoutSubviews() override { ++layouts; }
  void traitCollectionDidChange(const std::optional<TraitCollection>&) override { note("traits"); }
  int layouts = 0;

private:
  void note(const char* what) { log_.push_back(name_ + " " + what); }
  std::string name_;
  Log& log_;
};

class NavLog : public NavigationControllerDelegate {
public:
  explicit NavLog(Log& log) : log_(log) {}
  void willShow(NavigationController&, ViewController& vc, bool) override { log_.push_back("willShow " + vc.title()); }
  void didShow(NavigationController&, ViewController& vc, bool) override { log_.push_back("didShow " + vc.title()); }

private:
  Log& log_;
};

class ControllerTest : public ::testing::Test {
protected:
  ControllerTest() {
    Screen::main().reset();
    Application::shared().reset();
    Device::reset();
  }
  ~ControllerTest() override {
    Application::shared().reset();
    Device::reset();
  }
  std::shared_ptr<Screen_> screen(const std::string& name) {
    auto s = ViewController::make<Screen_>(name, log);
    s->setTitle(name);
    return s;
  }
  /// A shown window with `root`; the log starts empty afterwards.
  std::shared_ptr<Window> show(const std::shared_ptr<ViewController>& root) {
    auto w = View::make<Window>();
    w->setRootViewController(root);
    w->makeKeyAndVisible();
    w->layoutIfNeeded();
    log.clear();
    return w;
  }
  ScopedVirtualClock clock;
  Log log;
};

} // namespace

TEST_F(ControllerTest, WindowRootAppearsWhenShownAndBecomesKey) {
  auto a = screen("A");
  int visible = 0;
  auto token = foundation::NotificationCenter::defaultCenter().addObserver(
      Window::didBecomeVisibleNotification, [&](const foundation::Notification&) { ++visible; });
  auto w = View::make<Window>();
  w->setRootViewController(a);
  EXPECT_EQ(log, (Log{"A viewDidLoad"}));
  w->makeKeyAndVisible();
  EXPECT_EQ(log, (Log{"A viewDidLoad", "A willAppear", "A didAppear"}));
  EXPECT_EQ(visible, 1);
  EXPECT_TRUE(w->isKeyWindow());
  EXPECT_EQ(Application::shared().keyWindow(), w);
  EXPECT_EQ(Application::shared().windows(), std::vector<std::shared_ptr<Window>>{w});
  EXPECT_EQ(a->view()->frame(), Screen::main().bounds());
  EXPECT_EQ(a->view()->superview(), w);
  // Replacing the root of a shown window moves appearance to the new root.
  log.clear();
  auto b = screen("B");
  w->setRootViewController(b);
  EXPECT_EQ(log, (Log{"B viewDidLoad", "A willDisappear", "B willAppear", "A didDisappear", "B didAppear"}));
  w->makeKeyAndVisible();
  EXPECT_EQ(visible, 1); // already visible
}

TEST_F(ControllerTest, PushAndPopFollowThePhonesOrderOnTheClock) {
  auto a = screen("A"), b = screen("B");
  auto nav = ViewController::make<NavigationController>(a);
  auto delegate = std::make_shared<NavLog>(log);
  nav->delegate = delegate;
  auto w = show(nav);
  EXPECT_EQ(a->navigationController(), nav.get());

  nav->pushViewController(b, true);
  EXPECT_EQ(log, (Log{"B willMove", "B viewDidLoad", "willShow B", "A willDisappear", "B willAppear"}));
  EXPECT_EQ(nav->topViewController(), b);
  clock->advance(kNavigationTransitionDuration / 2);
  // Mid-way the incoming view is sliding in from the right.
  const Float x = b->view()->layer()->presentation()->frame().origin.x;
  EXPECT_GT(x, 0);
  EXPECT_LT(x, 375);
  EXPECT_EQ(log.size(), 5u);
  clock->advance(kNavigationTransitionDuration / 2);
  EXPECT_EQ(log, (Log{"B willMove", "B viewDidLoad", "willShow B", "A willDisappear", "B willAppear", "A didDisappear",
                      "B didAppear", "B didMove", "didShow B"}));
  EXPECT_EQ(a->view()->superview(), nullptr);
  EXPECT_EQ(nav->navigationBar()->topItem()->title, "B");
  EXPECT_EQ(nav->navigationBar()->backButtonTitle(), std::optional<std::string>("A"));

  log.clear();
  EXPECT_EQ(nav->popViewController(false), b);
  EXPECT_EQ(log, (Log{"B willMove(nil)", "willShow A", "B willDisappear", "A willAppear", "B didDisappear",
                      "A didAppear", "B didMove(nil)", "didShow A"}));
  EXPECT_EQ(b->parent(), nullptr);
  EXPECT_EQ(nav->popViewController(false), nullptr); // the root stays
}

TEST_F(ControllerTest, PopToRootAndSetViewControllersChangeTheStack) {
  auto a = screen("A"), b = screen("B"), c = screen("C");
  auto nav = ViewController::make<NavigationController>(a);
  auto w = show(nav);
  nav->pushViewController(b, false);
  nav->pushViewController(c, false);
  log.clear();
  const auto popped = nav->popToRootViewController(false);
  EXPECT_EQ(popped, (std::vector<std::shared_ptr<ViewController>>{b, c}));
  // Only the visible controller disappears; the one in between only leaves its parent.
  EXPECT_EQ(log, (Log{"B willMove(nil)", "C willMove(nil)", "C willDisappear", "A willAppear", "C didDisappear",
                      "A didAppear", "B didMove(nil)", "C didMove(nil)"}));
  nav->setViewControllers({a, b, c}, false);
  EXPECT_EQ(nav->viewControllers().size(), 3u);
  EXPECT_EQ(nav->visibleViewController(), c);
  EXPECT_EQ(nav->popToViewController(b.get(), false), (std::vector<std::shared_ptr<ViewController>>{c}));
  EXPECT_TRUE(nav->popToViewController(c.get(), false).empty()); // no longer in the stack
}

TEST_F(ControllerTest, ANewPushFinishesARunningOne) {
  auto a = screen("A"), b = screen("B"), c = screen("C");
  auto nav = ViewController::make<NavigationController>(a);
  auto w = show(nav);
  nav->pushViewController(b, true);
  nav->pushViewController(c, true);
  // B's appearance completed before C's transition began.
  const auto didAppearB = std::find(log.begin(), log.end(), "B didAppear");
  const auto willAppearC = std::find(log.begin(), log.end(), "C willAppear");
  ASSERT_NE(didAppearB, log.end());
  EXPECT_LT(didAppearB, willAppearC);
  clock->advance(1);
  EXPECT_EQ(log.back(), "C didMove");
  EXPECT_EQ(c->appearState(), ViewController::AppearState::appeared);
  EXPECT_EQ(b->appearState(), ViewController::AppearState::disappeared);
}

TEST_F(ControllerTest, ChildContainmentForwardsAppearance) {
  auto parent = screen("P");
  auto w = show(parent);
  auto child = screen("C");
  parent->addChild(child);
  parent->view()->addSubview(child->view());
  child->didMove(parent.get());
  EXPECT_EQ(log, (Log{"C willMove", "C viewDidLoad", "C willAppear", "C didAppear", "C didMove"}));
  log.clear();
  // The parent's own appearance reaches children inside its view.
  parent->beginAppearanceTransition(false, false);
  parent->endAppearanceTransition();
  EXPECT_EQ(log, (Log{"P willDisappear", "C willDisappear", "P didDisappear", "C didDisappear"}));
  parent->beginAppearanceTransition(true, false);
  parent->endAppearanceTransition();
  log.clear();
  child->willMove(nullptr);
  child->view()->removeFromSuperview();
  child->removeFromParent();
  EXPECT_EQ(log, (Log{"C willMove(nil)", "C willDisappear", "C didDisappear", "C didMove(nil)"}));
  EXPECT_TRUE(parent->children().empty());
}

TEST_F(ControllerTest, PresentationStylesDecideWhetherThePresenterStays) {
  struct Case {
    ModalPresentationStyle style;
    std::string version;
    bool presenterStays;
    Float top;
  };
  for (const auto& c : {Case{ModalPresentationStyle::fullScreen, "16.0", false, 0},
                        Case{ModalPresentationStyle::overFullScreen, "16.0", true, 0},
                        Case{ModalPresentationStyle::automatic, "16.0", true, 54},
                        Case{ModalPresentationStyle::automatic, "12.4", false, 0}}) {
    Device::setSystemVersion(c.version);
    auto a = screen("A");
    auto w = show(a);
    auto m = screen("M");
    m->modalPresentationStyle = c.style;
    bool completed = false;
    a->present(m, false, [&] { completed = true; });
    SCOPED_TRACE(static_cast<int>(c.style));
    EXPECT_TRUE(completed);
    EXPECT_EQ(a->presentedViewController(), m);
    EXPECT_EQ(m->presentingViewController(), a);
    EXPECT_EQ(a->view()->window() != nullptr, c.presenterStays);
    EXPECT_EQ(m->view()->frame().origin.y, c.top);
    const Log expected = c.presenterStays
                             ? Log{"M viewDidLoad", "M willAppear", "M didAppear"}
                             : Log{"M viewDidLoad", "A willDisappear", "M willAppear", "A didDisappear", "M didAppear"};
    EXPECT_EQ(log, expected);
    log.clear();
    m->dismiss(false, [&] { log.push_back("dismissed"); });
    const Log back = c.presenterStays
                         ? Log{"M willDisappear", "M didDisappear", "dismissed"}
                         : Log{"M willDisappear", "A willAppear", "M didDisappear", "A didAppear", "dismissed"};
    EXPECT_EQ(log, back);
    EXPECT_EQ(a->presentedViewController(), nullptr);
    EXPECT_EQ(a->view()->superview(), w);
    EXPECT_EQ(m->view()->superview(), nullptr);
    log.clear();
  }
}

TEST_F(ControllerTest, AnimatedSystemPresentationSlidesUpAndCompletesAfterItsDuration) {
  auto a = screen("A");
  auto w = show(a);
  auto m = screen("M");
  m->modalPresentationStyle = ModalPresentationStyle::fullScreen;
  bool completed = false;
  a->present(m, true, [&] { completed = true; });
  EXPECT_TRUE(m->isBeingPresented());
  clock->advance(kModalTransitionDuration / 2);
  const Float y = m->view()->layer()->presentation()->frame().origin.y;
  EXPECT_GT(y, 0);
  EXPECT_LT(y, 812);
  EXPECT_FALSE(completed);
  clock->advance(kModalTransitionDuration / 2);
  EXPECT_TRUE(completed);
  EXPECT_FALSE(m->isBeingPresented());
  // A second presentation from the same presenter is refused.
  auto other = screen("O");
  a->present(other, false);
  EXPECT_EQ(a->presentedViewController(), m);
  EXPECT_EQ(other->presentingViewController(), nullptr);
}

namespace {

/// A bottom sheet: slides the presented view up to `restY` while the presenter shrinks to 92 %.
class SheetAnimator : public ViewControllerAnimatedTransitioning {
public:
  SheetAnimator(Log& log, double duration, Float restY) : log_(log), duration_(duration), restY_(restY) {}
  bool isPresenting = true;
  double transitionDuration(const ViewControllerContextTransitioning*) const override { return duration_; }
  void animateTransition(ViewControllerContextTransitioning& ctx) override {
    using Key = ViewControllerContextTransitioning::Key;
    auto from = ctx.viewController(Key::from);
    auto to = ctx.viewController(Key::to);
    auto container = ctx.containerView();
    log_.push_back(std::string(isPresenting ? "animate present" : "animate dismiss") +
                   (ctx.view(Key::from) ? " with from view" : ""));
    const Rect screen = Screen::main().bounds();
    if (isPresenting) {
      to->view()->setFrame(Rect(0, screen.maxY(), screen.width(), screen.height() - restY_));
      container->addSubview(to->view());
      from->beginAppearanceTransition(false, true);
      to->beginAppearanceTransition(true, true);
    } else {
      from->beginAppearanceTransition(false, true);
      to->beginAppearanceTransition(true, true);
    }
    View::animate(
        duration_, 0, AnimationOptions::none,
        [&] {
          if (isPresenting) {
            Rect f = to->view()->frame();
            f.origin.y = restY_;
            to->view()->setFrame(f);
            from->view()->layer()->setTransform(Transform3D::makeScale(0.92, 0.92, 1));
          } else {
            Rect f = from->view()->frame();
            f.origin.y = screen.maxY();
            from->view()->setFrame(f);
            to->view()->layer()->setTransform(Transform3D::identity());
          }
        },
        [&ctx, from, to](bool) {
          from->endAppearanceTransition();
          to->endAppearanceTransition();
          ctx.completeTransition(!ctx.transitionWasCancelled());
        });
  }

private:
  Log& log_;
  double duration_;
  Float restY_;
};

class SheetDelegate : public ViewControllerTransitioningDelegate {
public:
  explicit SheetDelegate(std::shared_ptr<SheetAnimator> animator) : animator_(std::move(animator)) {}
  std::shared_ptr<ViewControllerAnimatedTransitioning>
  animationControllerForPresented(const std::shared_ptr<ViewController>&, const std::shared_ptr<ViewController>&,
                                  const std::shared_ptr<ViewController>&) override {
    animator_->isPresenting = true;
    return animator_;
  }
  std::shared_ptr<ViewControllerAnimatedTransitioning>
  animationControllerForDismissed(const std::shared_ptr<ViewController>&) override {
    animator_->isPresenting = false;
    return animator_;
  }

private:
  std::shared_ptr<SheetAnimator> animator_;
};

} // namespace

TEST_F(ControllerTest, CustomPresentationRunsTheDelegatesAnimatorOnTheClock) {
  auto a = screen("A");
  auto w = show(a);
  auto sheet = screen("S");
  const Float restY = 0.65 * 812;
  auto animator = std::make_shared<SheetAnimator>(log, 0.3, restY);
  auto delegate = std::make_shared<SheetDelegate>(animator);
  sheet->modalPresentationStyle = ModalPresentationStyle::custom;
  sheet->transitioningDelegate = delegate;
  a->present(sheet, true, [&] { log.push_back("presented"); });
  // The presenter's view stays (custom style), so only the animator makes it disappear; the sheet's appearance
  // has begun before the animator runs, and the animator's own call for it changes nothing.
  EXPECT_EQ(log, (Log{"S viewDidLoad", "S willAppear", "animate present", "A willDisappear"}));
  clock->advance(0.15);
  const auto sheetNow = sheet->view()->layer()->presentation();
  EXPECT_GT(sheetNow->frame().origin.y, restY);
  EXPECT_LT(sheetNow->frame().origin.y, 812);
  const Float scale = a->view()->layer()->presentation()->transform().m11;
  EXPECT_GT(scale, 0.92);
  EXPECT_LT(scale, 1);
  EXPECT_EQ(sheet->view()->frame().origin.y, restY); // model values are final at once
  clock->advance(0.15);
  EXPECT_EQ(log, (Log{"S viewDidLoad", "S willAppear", "animate present", "A willDisappear", "A didDisappear",
                      "S didAppear", "presented"}));
  EXPECT_EQ(a->view()->window(), w.get());
  EXPECT_EQ(sheet->presentationController()->containerView(), w);

  log.clear();
  sheet->dismiss(true, [&] { log.push_back("dismissed"); });
  clock->advance(0.3);
  EXPECT_EQ(log, (Log{"S willDisappear", "animate dismiss with from view", "A willAppear", "S didDisappear",
                      "A didAppear", "dismissed"}));
  EXPECT_EQ(sheet->view()->superview(), nullptr);
  EXPECT_TRUE(a->view()->layer()->transform().isIdentity());
  EXPECT_EQ(a->presentedViewController(), nullptr);
}

TEST_F(ControllerTest, PresentingFromAChildUsesItsOutermostContainer) {
  auto a = screen("A");
  auto nav = ViewController::make<NavigationController>(a);
  auto w = show(nav);
  auto m = screen("M");
  m->modalPresentationStyle = ModalPresentationStyle::overFullScreen;
  a->present(m, false);
  EXPECT_EQ(m->presentingViewController(), nav);
  EXPECT_EQ(nav->visibleViewController(), a); // the nav's top does not present; the nav does
  a->dismiss(false);
  EXPECT_EQ(nav->presentedViewController(), nullptr);
}

TEST_F(ControllerTest, TraitChangesReachControllersBeforeTheirViews) {
  class TraitView : public View {
  public:
    explicit TraitView(Log& log) : log_(log) {}
    void traitCollectionDidChange(const std::optional<TraitCollection>&) override { log_.push_back("view traits"); }

  private:
    Log& log_;
  };
  auto a = screen("A");
  auto nav = ViewController::make<NavigationController>(a);
  auto w = show(nav);
  a->view()->addSubview(View::make<TraitView>(log));
  log.clear();
  TraitCollection dark;
  dark.userInterfaceStyle = UserInterfaceStyle::dark;
  w->setTraitOverrides(dark);
  EXPECT_EQ(log, (Log{"A traits", "view traits"}));
  EXPECT_EQ(a->traitCollection().userInterfaceStyle, UserInterfaceStyle::dark);
}

TEST_F(ControllerTest, LayoutPassesCallTheControllersLayoutHooks) {
  auto a = screen("A");
  auto w = show(a);
  const int before = a->layouts;
  a->view()->setNeedsLayout();
  w->layoutIfNeeded();
  EXPECT_EQ(a->layouts, before + 1);
}

namespace {
class TabLog : public TabBarControllerDelegate {
public:
  explicit TabLog(Log& log) : log_(log) {}
  bool refuse = false;
  bool shouldSelect(TabBarController&, ViewController& vc) override {
    log_.push_back("should " + vc.title());
    return !refuse;
  }
  void didSelect(TabBarController&, ViewController& vc) override { log_.push_back("did " + vc.title()); }

private:
  Log& log_;
};
} // namespace

TEST_F(ControllerTest, TabBarControllerSwitchesChildrenAndAsksItsDelegateOnTaps) {
  auto a = screen("A"), b = screen("B");
  auto tabs = ViewController::make<TabBarController>();
  tabs->setViewControllers({a, b});
  auto delegate = std::make_shared<TabLog>(log);
  tabs->delegate = delegate;
  auto w = show(tabs);
  EXPECT_EQ(tabs->selectedIndex(), 0u);
  EXPECT_EQ(a->appearState(), ViewController::AppearState::appeared);
  EXPECT_EQ(tabs->tabBar()->items().size(), 2u);
  EXPECT_EQ(tabs->tabBar()->items()[1]->title, "B");
  EXPECT_EQ(tabs->tabBar()->frame(), Rect(0, 812 - 83, 375, 83));
  EXPECT_EQ(a->tabBarController(), tabs.get());

  b->tabBarItem()->badgeValue = "5";
  EXPECT_EQ(tabs->tabBar()->items()[1]->badgeValue, std::optional<std::string>("5"));

  EXPECT_TRUE(tabs->selectItemAsUser(1));
  EXPECT_EQ(log, (Log{"should B", "A willDisappear", "B viewDidLoad", "B willAppear", "A didDisappear", "B didAppear",
                      "did B"}));
  EXPECT_EQ(tabs->selectedViewController(), b);
  EXPECT_EQ(tabs->tabBar()->selectedItem(), b->tabBarItem());
  log.clear();
  delegate->refuse = true;
  EXPECT_FALSE(tabs->selectItemAsUser(0));
  EXPECT_EQ(log, (Log{"should A"}));
  log.clear();
  tabs->setSelectedIndex(0); // programmatic: the delegate hears nothing
  EXPECT_EQ(log, (Log{"B willDisappear", "A willAppear", "B didDisappear", "A didAppear"}));
  tabs->setSelectedIndex(7);
  EXPECT_EQ(tabs->selectedIndex(), 0u);
}

TEST_F(ControllerTest, HidesBottomBarWhenPushedHidesTheTabBar) {
  auto a = screen("A"), detail = screen("D");
  detail->hidesBottomBarWhenPushed = true;
  auto nav = ViewController::make<NavigationController>(a);
  auto tabs = ViewController::make<TabBarController>();
  tabs->setViewControllers({nav});
  auto w = show(tabs);
  EXPECT_FALSE(tabs->tabBar()->isHidden());
  nav->pushViewController(detail, false);
  EXPECT_TRUE(tabs->tabBar()->isHidden());
  nav->popViewController(false);
  EXPECT_FALSE(tabs->tabBar()->isHidden());
}

namespace {
class Pages : public PageViewControllerDataSource, public PageViewControllerDelegate {
public:
  explicit Pages(std::vector<std::shared_ptr<ViewController>> pages, Log& log) : pages_(std::move(pages)), log_(log) {}
  std::shared_ptr<ViewController> viewControllerBefore(PageViewController&, ViewController& vc) override {
    const auto i = index(vc);
    return i > 0 ? pages_[i - 1] : nullptr;
  }
  std::shared_ptr<ViewController> viewControllerAfter(PageViewController&, ViewController& vc) override {
    const auto i = index(vc);
    return i + 1 < pages_.size() ? pages_[i + 1] : nullptr;
  }
  void willTransitionTo(PageViewController&, const std::vector<std::shared_ptr<ViewController>>& p) override {
    log_.push_back("will " + p.front()->title());
  }
  void didFinishAnimating(PageViewController&, bool, const std::vector<std::shared_ptr<ViewController>>& previous,
                          bool completed) override {
    log_.push_back("did from " + previous.front()->title() + (completed ? " completed" : " abandoned"));
  }

private:
  std::size_t index(const ViewController& vc) const {
    for (std::size_t i = 0; i < pages_.size(); ++i) {
      if (pages_[i].get() == &vc) {
        return i;
      }
    }
    return pages_.size();
  }
  std::vector<std::shared_ptr<ViewController>> pages_;
  Log& log_;
};
} // namespace

TEST_F(ControllerTest, PageViewControllerSwipesThroughItsDataSource) {
  auto p0 = screen("0"), p1 = screen("1");
  auto pager = ViewController::make<PageViewController>(PageViewController::TransitionStyle::scroll);
  auto pages = std::make_shared<Pages>(std::vector<std::shared_ptr<ViewController>>{p0, p1}, log);
  pager->dataSource = pages;
  pager->delegate = pages;
  bool shown = false;
  pager->setViewControllers({p0}, PageViewController::NavigationDirection::forward, false, [&](bool f) { shown = f; });
  EXPECT_TRUE(shown);
  auto w = show(pager);
  EXPECT_FALSE(pager->swipe(PageViewController::NavigationDirection::reverse)); // nothing before the first page
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(pager->swipe(PageViewController::NavigationDirection::forward, false));
  EXPECT_EQ(log, (Log{"will 1", "did from 0 abandoned"}));
  EXPECT_EQ(pager->viewControllers().front(), p0);
  log.clear();
  EXPECT_TRUE(pager->swipe(PageViewController::NavigationDirection::forward));
  EXPECT_EQ(log, (Log{"will 1", "1 willMove", "0 willDisappear", "1 viewDidLoad", "1 willAppear"}));
  clock->advance(kNavigationTransitionDuration);
  EXPECT_EQ(log.back(), "did from 0 completed");
  EXPECT_EQ(pager->viewControllers().front(), p1);
  EXPECT_EQ(p0->parent(), nullptr);
}

TEST_F(ControllerTest, AScrollingPageViewControllerHoldsItsPagesInAScrollView) {
  auto p0 = screen("0"), p1 = screen("1");
  auto pager = ViewController::make<PageViewController>(PageViewController::TransitionStyle::scroll);
  auto pages = std::make_shared<Pages>(std::vector<std::shared_ptr<ViewController>>{p0, p1}, log);
  pager->dataSource = pages;
  pager->setViewControllers({p0}, PageViewController::NavigationDirection::forward, false);
  auto w = show(pager);
  std::vector<std::shared_ptr<ScrollView>> scrollers;
  for (const auto& s : pager->view()->subviews()) {
    if (auto sv = std::dynamic_pointer_cast<ScrollView>(s)) {
      scrollers.push_back(sv);
    }
  }
  ASSERT_EQ(scrollers.size(), 1u);
  const auto scroller = scrollers.front();
  EXPECT_TRUE(scroller->isPagingEnabled);
  EXPECT_EQ(scroller->frame(), pager->view()->bounds());
  EXPECT_EQ(p0->view()->superviewPointer(), scroller.get());
  EXPECT_EQ(p0->view()->frame(), Rect({0, 0}, pager->view()->bounds().size));
  // Screens switch off its touch delays; the page change still lands in it.
  scroller->delaysContentTouches = false;
  scroller->canCancelContentTouches = false;
  EXPECT_TRUE(pager->swipe(PageViewController::NavigationDirection::forward));
  clock->advance(kNavigationTransitionDuration);
  EXPECT_EQ(p1->view()->superviewPointer(), scroller.get());
  EXPECT_EQ(p0->view()->superviewPointer(), nullptr);
  // The page-curl style has no scroll view: pages sit in its view.
  auto curl = ViewController::make<PageViewController>();
  auto p2 = screen("2");
  curl->setViewControllers({p2}, PageViewController::NavigationDirection::forward, false);
  auto w2 = show(curl);
  EXPECT_EQ(p2->view()->superviewPointer(), curl->view().get());
}

namespace {
/// An equity screen: reading always answers true, whatever was written.
class AlwaysHidesBar : public ViewController {
public:
  bool isBottomBarHiddenWhenPushed() const override { return true; }
};
} // namespace

TEST_F(ControllerTest, AnOverriddenBottomBarAnswerDecidesOverTheField) {
  auto a = screen("A");
  auto detail = ViewController::make<AlwaysHidesBar>();
  detail->hidesBottomBarWhenPushed = false;
  auto nav = ViewController::make<NavigationController>(a);
  auto tabs = ViewController::make<TabBarController>();
  tabs->setViewControllers({nav});
  auto w = show(tabs);
  nav->pushViewController(detail, false);
  EXPECT_TRUE(tabs->tabBar()->isHidden());
}

namespace {
struct StaysAPopover : PopoverPresentationControllerDelegate {
  ModalPresentationStyle answer = ModalPresentationStyle::none;
  int dismissed = 0;
  ModalPresentationStyle adaptivePresentationStyle(PresentationController&, const TraitCollection&) override {
    return answer;
  }
  void popoverDidDismiss(PopoverPresentationController&) override { ++dismissed; }
};
/// Sets its preferred size when about to appear, as content-sized popovers do.
class SizedContent : public ViewController {
public:
  void viewWillAppear(bool animated) override {
    ViewController::viewWillAppear(animated);
    preferredContentSize = {200, 80};
  }
};
} // namespace

TEST_F(ControllerTest, APopoverStaysOneBelowItsSourceWhenTheDelegateAnswersNone) {
  auto host = screen("host");
  auto w = show(host);
  auto bubble = ViewController::make<SizedContent>();
  bubble->modalPresentationStyle = ModalPresentationStyle::popover;
  auto popover = bubble->popoverPresentationController();
  ASSERT_NE(popover, nullptr);
  auto rule = std::make_shared<StaysAPopover>();
  popover->delegate = rule;
  popover->permittedArrowDirections = PopoverArrowDirection::up;
  popover->sourceView = host->view();
  popover->sourceRect = Rect(300, 200, 40, 20);
  host->present(bubble, false);
  EXPECT_EQ(popover->arrowDirection(), PopoverArrowDirection::up);
  // Below the source (its bottom 220 + the 13-point arrow), centred on it but kept 10 points inside the screen.
  EXPECT_EQ(bubble->view()->frame(), Rect(375 - 10 - 200, 233, 200, 80));
  EXPECT_NE(host->view()->window(), nullptr); // the presenter stays on screen
  EXPECT_EQ(ViewController().popoverPresentationController(), nullptr); // other styles have none

  TouchSimulator touches(*w);
  touches.tap({50, 600}); // outside the bubble
  clock->advance(kModalTransitionDuration);
  EXPECT_EQ(host->presentedViewController(), nullptr);
  EXPECT_EQ(rule->dismissed, 1);
  EXPECT_TRUE(w->hitTest({50, 600})->isDescendant(host->view().get())); // the catcher of outside taps is gone
}

TEST_F(ControllerTest, APopoverWithoutADelegateAdaptsToFullScreenOnPhones) {
  auto host = screen("host");
  auto w = show(host);
  auto bubble = ViewController::make<SizedContent>();
  bubble->modalPresentationStyle = ModalPresentationStyle::popover;
  bubble->popoverPresentationController()->sourceView = host->view();
  host->present(bubble, false);
  EXPECT_EQ(bubble->view()->frame(), w->bounds());
  EXPECT_EQ(host->view()->window(), nullptr);
}

TEST_F(ControllerTest, ApplicationStateChangesCallTheDelegateAndPostNotifications) {
  class AppLog : public ApplicationDelegate {
  public:
    explicit AppLog(Log& log) : log_(log) {}
    bool didFinishLaunching(Application&, const LaunchOptions&) override { return note("launch"); }
    void didBecomeActive(Application& app) override { note("active", app); }
    void willResignActive(Application& app) override { note("resign", app); }
    void didEnterBackground(Application& app) override { note("background", app); }
    void willEnterForeground(Application& app) override { note("foreground", app); }

  private:
    bool note(const std::string& s) {
      log_.push_back(s);
      return true;
    }
    void note(const std::string& s, Application& app) {
      static const char* names[] = {"active", "inactive", "background"};
      log_.push_back(s + " (" + names[static_cast<int>(app.applicationState())] + ")");
    }
    Log& log_;
  };
  auto& app = Application::shared();
  app.delegate = std::make_shared<AppLog>(log);
  std::vector<foundation::ObserverToken> tokens;
  for (const auto* name :
       {&Application::didBecomeActiveNotification, &Application::willResignActiveNotification,
        &Application::didEnterBackgroundNotification, &Application::willEnterForegroundNotification}) {
    tokens.push_back(foundation::NotificationCenter::defaultCenter().addObserver(
        *name, [this](const foundation::Notification& n) { log.push_back("posted " + n.name.substr(13)); }));
  }
  app.simulateLaunch();
  app.simulateEnterBackground();
  app.simulateEnterForeground();
  EXPECT_EQ(log,
            (Log{"launch", "active (active)", "posted DidBecomeActiveNotification", "resign (active)",
                 "posted WillResignActiveNotification", "background (background)",
                 "posted DidEnterBackgroundNotification", "foreground (inactive)",
                 "posted WillEnterForegroundNotification", "active (active)", "posted DidBecomeActiveNotification"}));
  EXPECT_EQ(app.applicationState(), ApplicationState::active);
  log.clear();
  app.simulateBecomeActive(); // already active: nothing
  EXPECT_TRUE(log.empty());
}

TEST_F(ControllerTest, OpenURLUsesTheRegistryOfOpenableSchemes) {
  auto& app = Application::shared();
  struct Case {
    std::string url;
    bool openable;
  };
  app.addOpenableScheme("TEL");
  for (const auto& c : {Case{"https://example.com/a", true}, Case{"tel:1800123", true}, Case{"Tel:1800123", true},
                        Case{"whatsapp://send?text=hi", false}, Case{"no scheme", false}, Case{":empty", false}}) {
    EXPECT_EQ(app.canOpenURL(c.url), c.openable) << c.url;
  }
  std::vector<bool> results;
  app.open("tel:1800123", [&](bool ok) { results.push_back(ok); });
  app.open("whatsapp://send", [&](bool ok) { results.push_back(ok); });
  EXPECT_TRUE(results.empty()); // completions come on the run loop
  RunLoop::main().drain();
  EXPECT_EQ(results, (std::vector<bool>{true, false}));
  EXPECT_EQ(app.openedURLs(), std::vector<std::string>{"tel:1800123"});
  app.setOpenableSchemes({});
  EXPECT_FALSE(app.canOpenURL("https://example.com"));
}

TEST_F(ControllerTest, ShortcutItemsReachTheDelegate) {
  class Shortcuts : public ApplicationDelegate {
  public:
    void performActionForShortcutItem(Application&, const ApplicationShortcutItem& item,
                                      const std::function<void(bool)>& completion) override {
      completion(item.type == "search");
    }
  };
  auto& app = Application::shared();
  EXPECT_FALSE(app.simulateShortcutItem({"search", "Search", "", {}})); // no delegate
  app.delegate = std::make_shared<Shortcuts>();
  app.shortcutItems = {{"search", "Search", "", {}}};
  EXPECT_TRUE(app.simulateShortcutItem(app.shortcutItems.front()));
  EXPECT_FALSE(app.simulateShortcutItem({"orders", "Orders", "", {}}));
}

TEST(Device, SystemVersionComparesNumerically) {
  struct Case {
    std::string version;
    int major, minor;
    bool atLeast;
  };
  for (const auto& c : {Case{"16.0", 13, 0, true}, Case{"13.4", 13, 4, true}, Case{"13.3.1", 13, 4, false},
                        Case{"12.4", 13, 0, false}, Case{"10.0", 9, 9, true}}) {
    Device::setSystemVersion(c.version);
    EXPECT_EQ(Device::systemVersionAtLeast(c.major, c.minor), c.atLeast) << c.version;
  }
  Device::reset();
  EXPECT_EQ(Device::systemVersion(), "16.0");
  int posts = 0;
  auto token = foundation::NotificationCenter::defaultCenter().addObserver(
      Device::orientationDidChangeNotification, [&](const foundation::Notification&) { ++posts; });
  Device::setOrientation(DeviceOrientation::landscapeLeft);
  Device::setOrientation(DeviceOrientation::landscapeLeft);
  EXPECT_EQ(posts, 1);
  Device::reset();
}
