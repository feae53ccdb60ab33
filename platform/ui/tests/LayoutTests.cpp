#include "platform/ui/View.h"
#include "platform/ui/Window.h"

using namespace ui;

namespace {

class SizedView : public View {
public:
  explicit SizedView(Size s) : size(s) { setTranslatesAutoresizingMaskIntoConstraints(false); }
  Size intrinsicContentSize() const override { return size; }
  Size size;
};

std::shared_ptr<View> autoView() {
  auto v = View::make();
  v->setTranslatesAutoresizingMaskIntoConstraints(false);
  return v;
}

void expectFrame(const View& v, Rect expected) {
  const Rect f = v.frame();
  EXPECT_NEAR(f.origin.x, expected.origin.x, 1e-6);
  EXPECT_NEAR(f.origin.y, expected.origin.y, 1e-6);
  EXPECT_NEAR(f.size.width, expected.size.width, 1e-6);
  EXPECT_NEAR(f.size.height, expected.size.height, 1e-6);
}

class LayoutTest : public ::testing::Test {
protected:
  void SetUp() override { takeLayoutDiagnostics(); }
  std::shared_ptr<Window> window = std::make_shared<Window>();
};

} // namespace

TEST_F(LayoutTest, PinnedEdgesWithInsetsAndSafeArea) {
  auto card = autoView();
  window->addSubview(card);
  LayoutConstraint::activate({
      card->leadingAnchor().constraint(window->leadingAnchor(), 16),
      card->trailingAnchor().constraint(window->trailingAnchor(), -16),
      card->topAnchor().constraint(window->safeAreaLayoutGuide()->topAnchor(), 10),
      card->heightAnchor().constraintEqualToConstant(50),
  });
  auto fill = autoView();
  window->addSubview(fill);
  LayoutConstraint::activate({
      fill->leadingAnchor().constraint(window->leadingAnchor()),
      fill->trailingAnchor().constraint(window->trailingAnchor()),
      fill->topAnchor().constraint(card->bottomAnchor(), 8),
      fill->bottomAnchor().constraint(window->safeAreaLayoutGuide()->bottomAnchor()),
  });
  window->layoutIfNeeded();
  expectFrame(*card, Rect(16, 54, 343, 50));
  expectFrame(*fill, Rect(0, 112, 375, 812 - 34 - 112));
  // Safe-area insets of a subview are the parts of the window's unsafe areas it covers.
  EXPECT_EQ(fill->safeAreaInsets(), (EdgeInsets{0, 0, 0, 0}));
  EXPECT_TRUE(takeLayoutDiagnostics().empty());
}

TEST_F(LayoutTest, CompetingPriorities) {
  struct Case {
    std::vector<std::pair<LayoutPriority, Float>> widths;
    Float expected;
  };
  const Case cases[] = {
      {{{1000, 100}, {999, 200}, {750, 300}, {250, 400}}, 100},
      {{{999, 200}, {750, 300}, {250, 400}}, 200},
      {{{750, 300}, {250, 400}}, 300},
      {{{250, 400}, {750, 300}}, 300},
      {{{250, 400}}, 400},
  };
  for (const Case& c : cases) {
    auto w = std::make_shared<Window>();
    auto v = autoView();
    w->addSubview(v);
    LayoutConstraint::activate({v->leadingAnchor().constraint(w->leadingAnchor()),
                                v->topAnchor().constraint(w->topAnchor()),
                                v->heightAnchor().constraintEqualToConstant(10)});
    for (auto [p, width] : c.widths) {
      v->widthAnchor().constraintEqualToConstant(width)->withPriority(p)->setActive(true);
    }
    w->layoutIfNeeded();
    EXPECT_NEAR(v->frame().size.width, c.expected, 1e-6);
  }
}

TEST_F(LayoutTest, HuggingAndCompressionDecideWhoStretchesOrShrinks) {
  struct Case {
    Float containerWidth;
    LayoutPriority hugA, hugB, compA, compB;
    Float widthA, widthB;
  };
  const Case cases[] = {
      {300, 251, 250, 750, 750, 100, 192}, // B hugs less: B takes the spare width
      {300, 250, 251, 750, 750, 192, 100},
      {150, 250, 250, 751, 750, 100, 42}, // B resists less: B gives way
      {150, 250, 250, 750, 1000, 42, 100},
  };
  for (const Case& c : cases) {
    auto w = std::make_shared<Window>(Rect(0, 0, c.containerWidth, 100));
    auto a = std::make_shared<SizedView>(Size{100, 20});
    auto b = std::make_shared<SizedView>(Size{100, 20});
    w->addSubview(a);
    w->addSubview(b);
    a->setContentHuggingPriority(c.hugA, LayoutAxis::horizontal);
    b->setContentHuggingPriority(c.hugB, LayoutAxis::horizontal);
    a->setContentCompressionResistancePriority(c.compA, LayoutAxis::horizontal);
    b->setContentCompressionResistancePriority(c.compB, LayoutAxis::horizontal);
    LayoutConstraint::activate({a->leadingAnchor().constraint(w->leadingAnchor()),
                                b->leadingAnchor().constraint(a->trailingAnchor(), 8),
                                b->trailingAnchor().constraint(w->trailingAnchor()),
                                a->topAnchor().constraint(w->topAnchor()), b->topAnchor().constraint(w->topAnchor())});
    w->layoutIfNeeded();
    EXPECT_NEAR(a->frame().size.width, c.widthA, 1e-6);
    EXPECT_NEAR(b->frame().size.width, c.widthB, 1e-6);
    EXPECT_NEAR(a->frame().size.height, 20, 1e-6); // intrinsic height, nothing else decides it
  }
}

TEST_F(LayoutTest, MultiplierCenteringAndAutoresizingFrames) {
  auto fixed = View::make(Rect(20, 30, 200, 100)); // frame-based: its frame becomes constraints
  window->addSubview(fixed);
  auto half = autoView();
  fixed->addSubview(half);
  LayoutConstraint::activate({half->widthAnchor().constraint(fixed->widthAnchor(), 0.5),
                              half->heightAnchor().constraint(half->widthAnchor(), 0.25),
                              half->centerXAnchor().constraint(fixed->centerXAnchor()),
                              half->centerYAnchor().constraint(fixed->centerYAnchor(), 5)});
  window->layoutIfNeeded();
  expectFrame(*fixed, Rect(20, 30, 200, 100));
  expectFrame(*half, Rect(50, 42.5, 100, 25)); // in fixed's coordinates
  fixed->setFrame(Rect(0, 0, 100, 100));
  window->layoutIfNeeded();
  expectFrame(*half, Rect(25, 48.75, 50, 12.5));
}

TEST_F(LayoutTest, UnsatisfiableRequiredConstraintIsBrokenNotFatal) {
  auto v = autoView();
  window->addSubview(v);
  auto keep = v->widthAnchor().constraintEqualToConstant(100);
  auto conflict = v->widthAnchor().constraintEqualToConstant(200);
  conflict->setIdentifier("conflict");
  LayoutConstraint::activate({v->leadingAnchor().constraint(window->leadingAnchor()),
                              v->topAnchor().constraint(window->topAnchor()),
                              v->heightAnchor().constraintEqualToConstant(10), keep, conflict});
  window->layoutIfNeeded();
  EXPECT_NEAR(v->frame().size.width, 100, 1e-6);
  EXPECT_TRUE(conflict->isBroken());
  EXPECT_FALSE(keep->isBroken());
  const auto messages = takeLayoutDiagnostics();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("conflict"), std::string::npos);
  // Removing the winner lets the other one take effect.
  keep->setActive(false);
  window->layoutIfNeeded();
  EXPECT_NEAR(v->frame().size.width, 200, 1e-6);
  // A constraint between views without a common ancestor stays inactive.
  auto stray = autoView();
  auto orphan = stray->widthAnchor().constraint(v->widthAnchor());
  orphan->setActive(true);
  EXPECT_FALSE(orphan->isActive());
}

TEST_F(LayoutTest, IncrementalChangesMatchAFreshLayout) {
  // Three rows; afterwards the middle row's height changes, a constraint is swapped and a row is removed.
  struct Screen {
    std::shared_ptr<Window> window = std::make_shared<Window>();
    std::vector<std::shared_ptr<View>> rows;
    ConstraintPtr middleHeight;
    ConstraintPtr gap;
    void build(Float middle, Float gapValue, bool withThird) {
      for (int i = 0; i < 3; ++i) {
        auto r = autoView();
        window->addSubview(r);
        rows.push_back(r);
        LayoutConstraint::activate({r->leadingAnchor().constraint(window->leadingAnchor(), 10),
                                    r->trailingAnchor().constraint(window->trailingAnchor(), -10)});
      }
      middleHeight = rows[1]->heightAnchor().constraintEqualToConstant(middle);
      gap = rows[1]->topAnchor().constraint(rows[0]->bottomAnchor(), gapValue);
      LayoutConstraint::activate({rows[0]->topAnchor().constraint(window->safeAreaLayoutGuide()->topAnchor()),
                                  rows[0]->heightAnchor().constraintEqualToConstant(40), gap, middleHeight,
                                  rows[2]->topAnchor().constraint(rows[1]->bottomAnchor()),
                                  rows[2]->heightAnchor().constraint(rows[0]->heightAnchor(), 2)});
      if (!withThird) {
        rows[2]->removeFromSuperview();
      }
    }
  };
  Screen incremental;
  incremental.build(60, 4, true);
  incremental.window->layoutIfNeeded();
  incremental.middleHeight->setConstant(90);
  incremental.gap->setActive(false);
  incremental.gap = incremental.rows[1]->topAnchor().constraint(incremental.rows[0]->bottomAnchor(), 12);
  incremental.gap->setActive(true);
  incremental.rows[2]->removeFromSuperview();
  incremental.window->setFrame(Rect(0, 0, 320, 568));
  incremental.window->layoutIfNeeded();

  Screen fresh;
  fresh.window->setFrame(Rect(0, 0, 320, 568));
  fresh.build(90, 12, false);
  fresh.window->layoutIfNeeded();
  for (int i = 0; i < 2; ++i) {
    expectFrame(*incremental.rows[i], fresh.rows[i]->frame());
  }
  expectFrame(*incremental.rows[1], Rect(10, 44 + 40 + 12, 300, 90));
}

TEST_F(LayoutTest, RequiredConstantThatStopsFittingBreaksItsConstraintUntilItFitsAgain) {
  auto v = autoView();
  window->addSubview(v);
  auto atMost = v->widthAnchor().constraintLessThanOrEqualToConstant(100);
  LayoutConstraint::activate({v->leadingAnchor().constraint(window->leadingAnchor()),
                              v->topAnchor().constraint(window->topAnchor()),
                              v->heightAnchor().constraintEqualToConstant(10),
                              v->widthAnchor().constraintGreaterThanOrEqualToConstant(50), atMost});
  auto wide = v->widthAnchor().constraintEqualToConstant(300);
  wide->setPriority(500);
  wide->setActive(true);
  window->layoutIfNeeded();
  EXPECT_NEAR(v->frame().size.width, 100, 1e-6);
  atMost->setConstant(70);
  window->layoutIfNeeded();
  EXPECT_NEAR(v->frame().size.width, 70, 1e-6);
  EXPECT_TRUE(takeLayoutDiagnostics().empty());
  atMost->setConstant(20); // below the required minimum of 50
  window->layoutIfNeeded();
  EXPECT_TRUE(atMost->isBroken());
  EXPECT_NEAR(v->frame().size.width, 300, 1e-6);
  const auto messages = takeLayoutDiagnostics();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("after its constant changed"), std::string::npos);
  atMost->setConstant(80);
  window->layoutIfNeeded();
  EXPECT_FALSE(atMost->isBroken());
  EXPECT_NEAR(v->frame().size.width, 80, 1e-6);
  EXPECT_TRUE(takeLayoutDiagnostics().empty());
}

TEST_F(LayoutTest, SystemLayoutSizeFittingUsesFittingPriorities) {
  auto container = autoView();
  auto content = std::make_shared<SizedView>(Size{120, 30});
  container->addSubview(content);
  LayoutConstraint::activate({content->leadingAnchor().constraint(container->leadingAnchor(), 8),
                              content->trailingAnchor().constraint(container->trailingAnchor(), -8),
                              content->topAnchor().constraint(container->topAnchor(), 4),
                              content->bottomAnchor().constraint(container->bottomAnchor(), -4)});
  // Compressed size: the content's intrinsic size plus the insets.
  EXPECT_EQ(container->systemLayoutSizeFitting({0, 0}), (Size{136, 38}));
  // The width held at required priority wins over hugging; without it the target is only a preference.
  const Size wide =
      container->systemLayoutSizeFitting({300, 0}, layout_priority::required, layout_priority::fittingSizeLevel);
  EXPECT_NEAR(wide.width, 300, 1e-6);
  EXPECT_NEAR(wide.height, 38, 1e-6);
  EXPECT_NEAR(container->systemLayoutSizeFitting({300, 0}).width, 136, 1e-6);
  // A view whose constraints leave its height open reports the compressed height 0.
  EXPECT_NEAR(autoView()->systemLayoutSizeFitting({0, 0}).height, 0, 1e-6);
}

TEST_F(LayoutTest, LayoutSubviewsRunsAfterFramesAndOnResize) {
  struct Probe : View {
    int calls = 0;
    Rect seenChildFrame;
    std::shared_ptr<View> child;
    void layoutSubviews() override {
      View::layoutSubviews();
      ++calls;
      seenChildFrame = child->frame();
    }
  };
  auto probe = std::make_shared<Probe>();
  probe->setTranslatesAutoresizingMaskIntoConstraints(false);
  probe->child = autoView();
  window->addSubview(probe);
  probe->addSubview(probe->child);
  LayoutConstraint::activate({probe->leadingAnchor().constraint(window->leadingAnchor()),
                              probe->trailingAnchor().constraint(window->trailingAnchor()),
                              probe->topAnchor().constraint(window->topAnchor()),
                              probe->heightAnchor().constraintEqualToConstant(100),
                              probe->child->leadingAnchor().constraint(probe->leadingAnchor(), 5),
                              probe->child->trailingAnchor().constraint(probe->trailingAnchor(), -5),
                              probe->child->topAnchor().constraint(probe->topAnchor()),
                              probe->child->heightAnchor().constraintEqualToConstant(10)});
  window->layoutIfNeeded();
  EXPECT_EQ(probe->calls, 1);
  EXPECT_EQ(probe->seenChildFrame, Rect(5, 0, 365, 10));
  window->layoutIfNeeded(); // nothing changed
  EXPECT_EQ(probe->calls, 1);
  window->setFrame(Rect(0, 0, 414, 896));
  window->layoutIfNeeded();
  EXPECT_EQ(probe->calls, 2);
  EXPECT_EQ(probe->seenChildFrame, Rect(5, 0, 404, 10));
}

TEST_F(LayoutTest, LayoutMarginsGuideAndFirstBaselineOfPlainViews) {
  auto v = autoView();
  window->addSubview(v);
  window->setLayoutMargins({0, 20, 0, 30});
  auto dot = autoView();
  window->addSubview(dot);
  LayoutConstraint::activate(
      {v->leadingAnchor().constraint(window->layoutMarginsGuide()->leadingAnchor()),
       v->trailingAnchor().constraint(window->layoutMarginsGuide()->trailingAnchor()),
       v->topAnchor().constraint(window->topAnchor(), 100), v->heightAnchor().constraintEqualToConstant(40),
       dot->widthAnchor().constraintEqualToConstant(5), dot->heightAnchor().constraint(dot->widthAnchor()),
       dot->leadingAnchor().constraint(window->leadingAnchor()),
       // A view without text has its baselines at the bottom edge.
       dot->firstBaselineAnchor().constraint(v->firstBaselineAnchor(), -6)});
  window->layoutIfNeeded();
  expectFrame(*v, Rect(20, 100, 325, 40));
  expectFrame(*dot, Rect(0, 129, 5, 5));
}

TEST_F(LayoutTest, FittingSizeConstantsGiveTheSmallestAndTheLargestSizeTheConstraintsAllow) {
  auto container = autoView();
  auto content = std::make_shared<SizedView>(Size{120, 30});
  container->addSubview(content);
  auto atMost = container->heightAnchor().constraintLessThanOrEqualToConstant(200);
  LayoutConstraint::activate({content->leadingAnchor().constraint(container->leadingAnchor()),
                              content->trailingAnchor().constraint(container->trailingAnchor()),
                              content->topAnchor().constraint(container->topAnchor()),
                              content->bottomAnchor().constraintLessThanOrEqual(container->bottomAnchor()),
                              atMost});
  EXPECT_EQ(View::layoutFittingCompressedSize, (Size{0, 0}));
  EXPECT_NEAR(container->systemLayoutSizeFitting(View::layoutFittingCompressedSize).height, 30, 1e-6);
  // Expanded: the height grows up to what the constraints allow; the width, hugged, stays at the content's.
  const Size expanded = container->systemLayoutSizeFitting(View::layoutFittingExpandedSize);
  EXPECT_NEAR(expanded.height, 200, 1e-6);
  EXPECT_NEAR(expanded.width, 120, 1e-6);
}

namespace {
/// A view that answers its own fitting size, as self-sizing chips do.
struct FixedFittingView : View {
  Size systemLayoutSizeFitting(Size target, LayoutPriority, LayoutPriority) override {
    return {target.width + 10, 44};
  }
};
} // namespace

TEST_F(LayoutTest, SystemLayoutSizeFittingIsOverridable) {
  std::shared_ptr<View> view = std::make_shared<FixedFittingView>();
  EXPECT_EQ(view->systemLayoutSizeFitting({100, 0}), (Size{110, 44}));
}
