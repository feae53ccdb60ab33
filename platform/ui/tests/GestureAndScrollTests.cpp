#include "platform/foundation/Clock.h"
#include "platform/ui/GestureRecognizer.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Window.h"

#include <gtest/gtest.h>

using namespace ui;

namespace {

const char* name(GestureRecognizerState s) {
  switch (s) {
  case GestureRecognizerState::possible:
    return "possible";
  case GestureRecognizerState::began:
    return "began";
  case GestureRecognizerState::changed:
    return "changed";
  case GestureRecognizerState::ended:
    return "ended";
  case GestureRecognizerState::cancelled:
    return "cancelled";
  case GestureRecognizerState::failed:
    return "failed";
  }
  return "?";
}

struct TouchLog : View {
  std::vector<std::string> log;
  void touchesBegan(const TouchSet&) override { log.push_back("began"); }
  void touchesEnded(const TouchSet&) override { log.push_back("ended"); }
  void touchesCancelled(const TouchSet&) override { log.push_back("cancelled"); }
};

struct GestureTest : ::testing::Test {
  void SetUp() override {
    target->setFrame(Rect(0, 100, 375, 300));
    window->addSubview(target);
  }
  foundation::ScopedVirtualClock clock;
  std::shared_ptr<Window> window = std::make_shared<Window>();
  std::shared_ptr<TouchLog> target = std::make_shared<TouchLog>();
  TouchSimulator touches{*window};
};

} // namespace

TEST_F(GestureTest, TapRecognisesOnLiftAndCancelsTheViewsTouches) {
  std::vector<std::string> states;
  auto tap = std::make_shared<TapGestureRecognizer>([&](GestureRecognizer& g) { states.push_back(name(g.state())); });
  target->addGestureRecognizer(tap);
  touches.tap({50, 150});
  EXPECT_EQ(states, std::vector<std::string>{"ended"});
  EXPECT_EQ(target->log, (std::vector<std::string>{"began", "cancelled"}));
  EXPECT_EQ(tap->state(), GestureRecognizerState::possible); // reset for the next gesture

  // Moving too far fails the tap; the view then sees its touches end normally.
  target->log.clear();
  const int f = touches.begin({50, 150});
  touches.move(f, {120, 150});
  touches.end(f);
  EXPECT_EQ(states.size(), 1u);
  EXPECT_EQ(target->log, (std::vector<std::string>{"began", "ended"}));

  // Two taps required: the second must follow within the interval.
  tap->numberOfTapsRequired = 2;
  touches.tap({50, 150});
  clock->advance(0.2);
  touches.tap({50, 150});
  EXPECT_EQ(states.size(), 2u);
  touches.tap({50, 150});
  clock->advance(1.0);
  touches.tap({50, 150});
  EXPECT_EQ(states.size(), 2u);
}

TEST_F(GestureTest, PanTranslationVelocityAndSetTranslation) {
  std::vector<std::string> states;
  std::vector<Point> translations;
  auto pan = std::make_shared<PanGestureRecognizer>();
  pan->addTarget(nullptr, [&](GestureRecognizer& g) {
    states.push_back(name(g.state()));
    translations.push_back(static_cast<PanGestureRecognizer&>(g).translation(target.get()));
  });
  target->addGestureRecognizer(pan);
  const int f = touches.begin({100, 200});
  clock->advance(0.1);
  touches.move(f, {105, 200}); // under the 10-point threshold
  EXPECT_TRUE(states.empty());
  clock->advance(0.1);
  touches.move(f, {130, 210});
  clock->advance(0.1);
  touches.move(f, {160, 220});
  EXPECT_NEAR(pan->velocity(target.get()).x, 300, 0.01); // clock seconds are nanosecond-rounded
  EXPECT_NEAR(pan->velocity(target.get()).y, 100, 0.01);
  pan->setTranslation({0, 0}, target.get());
  clock->advance(0.1);
  touches.move(f, {170, 220});
  touches.end(f);
  EXPECT_EQ(states, (std::vector<std::string>{"began", "changed", "changed", "ended"}));
  EXPECT_EQ(translations[0], (Point{30, 10}));
  EXPECT_EQ(translations[1], (Point{60, 20}));
  EXPECT_EQ(translations[2], (Point{10, 0}));
}

TEST_F(GestureTest, LongPressOnTheVirtualClockAndSwipeDirection) {
  std::vector<std::string> states;
  auto press =
      std::make_shared<LongPressGestureRecognizer>([&](GestureRecognizer& g) { states.push_back(name(g.state())); });
  target->addGestureRecognizer(press);
  int f = touches.begin({50, 150});
  clock->advance(0.4);
  EXPECT_TRUE(states.empty());
  clock->advance(0.1);
  EXPECT_EQ(states, std::vector<std::string>{"began"});
  touches.move(f, {80, 150}); // after it began, movement is allowed
  touches.end(f);
  EXPECT_EQ(states, (std::vector<std::string>{"began", "changed", "ended"}));
  // Lifting early fails it; the timer then does nothing.
  f = touches.begin({50, 150});
  clock->advance(0.3);
  touches.end(f);
  clock->advance(1);
  EXPECT_EQ(states.size(), 3u);
  target->removeGestureRecognizer(press.get());

  int swipes = 0;
  auto swipe = std::make_shared<SwipeGestureRecognizer>([&](GestureRecognizer&) { ++swipes; });
  swipe->direction = SwipeDirection::left;
  target->addGestureRecognizer(swipe);
  touches.drag({300, 200}, {200, 200});         // leftwards, fast
  touches.drag({100, 200}, {250, 200});         // rightwards: wrong direction
  touches.drag({300, 200}, {200, 200}, 5, 0.2); // too slow
  EXPECT_EQ(swipes, 1);
}

TEST_F(GestureTest, DelegateDecidesBeginningSimultaneityAndTouches) {
  struct Delegate : GestureRecognizerDelegate {
    bool begin = true;
    bool together = false;
    bool receive = true;
    bool gestureRecognizerShouldBegin(GestureRecognizer&) override { return begin; }
    bool shouldRecognizeSimultaneously(GestureRecognizer&, GestureRecognizer&) override { return together; }
    bool shouldReceiveTouch(GestureRecognizer&, const Touch&) override { return receive; }
  };
  auto delegate = std::make_shared<Delegate>();
  int inner = 0;
  int outer = 0;
  auto child = std::make_shared<View>(Rect(0, 0, 100, 100));
  target->addSubview(child);
  auto innerTap = std::make_shared<TapGestureRecognizer>([&](GestureRecognizer&) { ++inner; });
  auto outerTap = std::make_shared<TapGestureRecognizer>([&](GestureRecognizer&) { ++outer; });
  innerTap->delegate = delegate;
  child->addGestureRecognizer(innerTap);
  target->addGestureRecognizer(outerTap);
  touches.tap({50, 150});
  EXPECT_EQ(inner, 1); // the deepest recogniser wins
  EXPECT_EQ(outer, 0);
  delegate->together = true;
  touches.tap({50, 150});
  EXPECT_EQ(inner, 2);
  EXPECT_EQ(outer, 1);
  delegate->begin = false;
  touches.tap({50, 150});
  EXPECT_EQ(inner, 2);
  EXPECT_EQ(outer, 2);
  delegate->begin = true;
  delegate->receive = false;
  touches.tap({50, 150});
  EXPECT_EQ(inner, 2);
  EXPECT_EQ(outer, 3);
  // Disabled recognisers and hidden views take no touches.
  outerTap->setEnabled(false);
  innerTap->setEnabled(false);
  touches.tap({50, 150});
  EXPECT_EQ(outer, 3);
}

namespace {

struct ScrollLog : ScrollViewDelegate {
  std::vector<std::string> log;
  void scrollViewDidScroll(ScrollView&) override {
    if (log.empty() || log.back() != "scroll") {
      log.push_back("scroll");
    }
  }
  void scrollViewWillBeginDragging(ScrollView&) override { log.push_back("willBeginDragging"); }
  void scrollViewDidEndDragging(ScrollView&, bool decelerate) override {
    log.push_back(decelerate ? "didEndDragging decelerate" : "didEndDragging");
  }
  void scrollViewDidEndDecelerating(ScrollView&) override { log.push_back("didEndDecelerating"); }
  void scrollViewDidEndScrollingAnimation(ScrollView&) override { log.push_back("didEndScrollingAnimation"); }
};

} // namespace

TEST(ScrollView, ContentSizeFromContentGuideConstraints) {
  auto window = std::make_shared<Window>();
  auto scroll = std::make_shared<ScrollView>();
  scroll->setTranslatesAutoresizingMaskIntoConstraints(false);
  window->addSubview(scroll);
  auto content = std::make_shared<View>();
  content->setTranslatesAutoresizingMaskIntoConstraints(false);
  scroll->addSubview(content);
  LayoutConstraint::activate({
      scroll->leadingAnchor().constraint(window->leadingAnchor()),
      scroll->trailingAnchor().constraint(window->trailingAnchor()),
      scroll->topAnchor().constraint(window->topAnchor()),
      scroll->bottomAnchor().constraint(window->bottomAnchor()),
      // Edges to the scroll view are the content area; the width follows the scroll view's frame.
      content->leadingAnchor().constraint(scroll->leadingAnchor()),
      content->trailingAnchor().constraint(scroll->trailingAnchor()),
      content->topAnchor().constraint(scroll->topAnchor()),
      content->bottomAnchor().constraint(scroll->bottomAnchor()),
      content->widthAnchor().constraint(scroll->widthAnchor()),
      content->heightAnchor().constraintEqualToConstant(1500),
  });
  window->layoutIfNeeded();
  EXPECT_EQ(scroll->contentSize(), (Size{375, 1500}));
  EXPECT_EQ(content->frame(), Rect(0, 0, 375, 1500));
  scroll->setContentOffset({0, 300});
  window->layoutIfNeeded();
  EXPECT_EQ(content->frame(), Rect(0, 0, 375, 1500)); // content does not move in content coordinates
  EXPECT_EQ(content->convertPoint({0, 300}, window.get()), (Point{0, 0}));
  // The adjusted inset adds the safe area to the content inset.
  scroll->setContentInset({10, 0, 0, 0});
  EXPECT_EQ(scroll->adjustedContentInset(), (EdgeInsets{54, 0, 34, 0}));
  scroll->contentInsetAdjustmentBehavior = ContentInsetAdjustmentBehavior::never;
  EXPECT_EQ(scroll->adjustedContentInset(), (EdgeInsets{10, 0, 0, 0}));
}

TEST(ScrollView, DragDelegateCallbacksPagingAndRefresh) {
  auto window = std::make_shared<Window>();
  auto scroll = std::make_shared<ScrollView>(Rect(0, 0, 300, 400));
  scroll->contentInsetAdjustmentBehavior = ContentInsetAdjustmentBehavior::never;
  scroll->setContentSize({300, 2000});
  window->addSubview(scroll);
  auto log = std::make_shared<ScrollLog>();
  scroll->delegate = log;

  scroll->simulateDrag({0, -100});
  EXPECT_DOUBLE_EQ(scroll->contentOffset().y, 100);
  EXPECT_EQ(log->log, (std::vector<std::string>{"willBeginDragging", "scroll", "didEndDragging"}));
  log->log.clear();
  scroll->simulateDrag({0, -100}, {0, -1000}); // a fling continues and settles
  EXPECT_DOUBLE_EQ(scroll->contentOffset().y, 200 + 325);
  EXPECT_EQ(log->log, (std::vector<std::string>{"willBeginDragging", "scroll", "didEndDragging decelerate", "scroll",
                                                "didEndDecelerating"}));
  log->log.clear();
  scroll->setContentOffset({0, 5000}, true); // not clamped when set from code, as on the platform
  EXPECT_EQ(log->log, (std::vector<std::string>{"scroll", "didEndScrollingAnimation"}));
  scroll->simulateDrag({0, 0});
  EXPECT_DOUBLE_EQ(scroll->contentOffset().y, 1600); // comes back to the end

  scroll->setContentOffset({0, 0});
  scroll->isPagingEnabled = true;
  scroll->simulateDrag({0, -150});
  EXPECT_DOUBLE_EQ(scroll->contentOffset().y, 0);
  scroll->simulateDrag({0, -150}, {0, -50});
  EXPECT_DOUBLE_EQ(scroll->contentOffset().y, 400);
  scroll->isPagingEnabled = false;

  auto refresh = std::make_shared<RefreshControl>();
  int refreshes = 0;
  refresh->addAction([&](Control&) { ++refreshes; }, ControlEvents::valueChanged);
  scroll->setRefreshControl(refresh);
  scroll->setContentOffset({0, 0});
  scroll->simulateDrag({0, 40}); // not far enough
  EXPECT_EQ(refreshes, 0);
  EXPECT_DOUBLE_EQ(scroll->contentOffset().y, 0);
  scroll->simulateDrag({0, 80});
  EXPECT_EQ(refreshes, 1);
  EXPECT_TRUE(refresh->isRefreshing());
  EXPECT_DOUBLE_EQ(scroll->contentOffset().y, -RefreshControl::kHeight); // held open while refreshing
  refresh->endRefreshing();
  EXPECT_DOUBLE_EQ(scroll->contentOffset().y, 0);
  refresh->beginRefreshing(); // from code: no event
  EXPECT_EQ(refreshes, 1);
  EXPECT_TRUE(refresh->isRefreshing());
}

TEST(ScrollView, TouchDragsThroughThePanRecogniser) {
  foundation::ScopedVirtualClock clock;
  auto window = std::make_shared<Window>();
  auto scroll = std::make_shared<ScrollView>(Rect(0, 100, 375, 400));
  scroll->setContentSize({375, 3000});
  scroll->contentInsetAdjustmentBehavior = ContentInsetAdjustmentBehavior::never;
  window->addSubview(scroll);
  TouchSimulator touches(*window);
  touches.drag({100, 400}, {100, 200}, 4, 0.05);
  EXPECT_NEAR(scroll->contentOffset().y, 200 + 0.325 * 1000, 0.01); // 50 points per 0.05 s
}

namespace {
struct TapCounter {
  int taps = 0;
  void tapped(GestureRecognizer&) { ++taps; }
  void other(GestureRecognizer&) { taps += 100; }
};
} // namespace

TEST_F(GestureTest, AddingTheSameTargetAndActionTwiceRunsItOnce) {
  auto counter = std::make_shared<TapCounter>();
  auto tap = std::make_shared<TapGestureRecognizer>();
  tap->addTarget(counter, &TapCounter::tapped);
  tap->addTarget(counter, &TapCounter::tapped);
  int named = 0;
  tap->addTarget(counter.get(), [&](GestureRecognizer&) { ++named; }, "count");
  tap->addTarget(counter.get(), [&](GestureRecognizer&) { ++named; }, "count");
  int anonymous = 0;
  tap->addTarget(nullptr, [&](GestureRecognizer&) { ++anonymous; });
  tap->addTarget(nullptr, [&](GestureRecognizer&) { ++anonymous; });
  target->addGestureRecognizer(tap);
  touches.tap({50, 150});
  EXPECT_EQ(counter->taps, 1);
  EXPECT_EQ(named, 1);
  EXPECT_EQ(anonymous, 2); // closures without a name are never the same action

  // Another member function, or the same one of another target, is a different action.
  auto second = std::make_shared<TapCounter>();
  tap->addTarget(counter, &TapCounter::other);
  tap->addTarget(second, &TapCounter::tapped);
  touches.tap({50, 150});
  EXPECT_EQ(counter->taps, 1 + 1 + 100);
  EXPECT_EQ(second->taps, 1);
}

namespace {
/// The sheet's pan must fail before the inner one may begin (as a sheet over a list at its top).
struct SheetFirst : GestureRecognizerDelegate {
  GestureRecognizer* sheet = nullptr;
  bool require = true;
  bool shouldBeRequiredToFailBy(GestureRecognizer& recognizer, GestureRecognizer&) override {
    return require && &recognizer == sheet;
  }
};
} // namespace

TEST_F(GestureTest, ARecogniserRequiredToFailMakesTheOtherWait) {
  std::vector<std::string> began;
  auto inner = std::make_shared<View>(Rect(0, 0, 375, 300));
  target->addSubview(inner);
  auto sheetPan = std::make_shared<PanGestureRecognizer>([&](GestureRecognizer& g) {
    if (g.state() == GestureRecognizerState::began) {
      began.push_back("sheet");
    }
  });
  auto listPan = std::make_shared<PanGestureRecognizer>([&](GestureRecognizer& g) {
    if (g.state() == GestureRecognizerState::began) {
      began.push_back("list");
    }
  });
  auto rule = std::make_shared<SheetFirst>();
  rule->sheet = sheetPan.get();
  sheetPan->delegate = rule;
  target->addGestureRecognizer(sheetPan);
  inner->addGestureRecognizer(listPan);
  const auto drag = [&] {
    const int f = touches.begin({100, 150});
    for (int i = 1; i <= 4; ++i) {
      touches.move(f, {100, 150.0 + 20 * i});
    }
    touches.end(f);
  };
  drag();
  EXPECT_EQ(began, std::vector<std::string>{"sheet"});
  // Without the requirement the innermost pan wins, as usual.
  began.clear();
  rule->require = false;
  drag();
  EXPECT_EQ(began, std::vector<std::string>{"list"});
}
