#include "platform/ui/View.h"
#include "platform/ui/Window.h"

#include <numbers>

using namespace ui;

TEST(ViewTree, AddInsertRemoveKeepsSubviewAndLayerOrder) {
  auto root = View::make(Rect(0, 0, 100, 100));
  auto a = View::make(), b = View::make(), c = View::make();
  root->addSubview(a);
  root->addSubview(c);
  root->insertSubview(b, 1);
  EXPECT_EQ(root->subviews(), (std::vector<std::shared_ptr<View>>{a, b, c}));
  // A plain sublayer inserted at index 0 stays below the view layers; views keep their order above it.
  auto gradient = Layer::make();
  root->layer()->insertSublayer(gradient, 0);
  root->bringSubviewToFront(a.get());
  EXPECT_EQ(root->subviews(), (std::vector<std::shared_ptr<View>>{b, c, a}));
  const auto& layers = root->layer()->sublayers();
  ASSERT_EQ(layers.size(), 4u);
  EXPECT_EQ(layers[0], gradient);
  EXPECT_EQ(layers[1], b->layer());
  EXPECT_EQ(layers[3], a->layer());
  b->removeFromSuperview();
  EXPECT_EQ(b->superview(), nullptr);
  EXPECT_EQ(root->subviews().size(), 2u);
  // Adding to another parent moves the view.
  auto other = View::make();
  other->addSubview(c);
  EXPECT_EQ(c->superview(), other);
  EXPECT_EQ(root->subviews(), (std::vector<std::shared_ptr<View>>{a}));
  EXPECT_TRUE(c->isDescendant(other.get()));
  EXPECT_FALSE(c->isDescendant(root.get()));
  c->tag = 7;
  EXPECT_EQ(other->viewWithTag(7), c);
  EXPECT_EQ(other->viewWithTag(8), nullptr);
  // A view cannot become its own ancestor.
  c->addSubview(other);
  EXPECT_EQ(other->superview(), nullptr);
}

TEST(ViewTree, SuperviewIsWeak) {
  std::weak_ptr<View> weakRoot;
  auto child = View::make();
  {
    auto root = View::make();
    root->addSubview(child);
    weakRoot = root;
  }
  EXPECT_TRUE(weakRoot.expired());
  EXPECT_EQ(child->superview(), nullptr);
}

TEST(ViewGeometry, FrameBoundsCenterAndTransform) {
  auto v = View::make(Rect(10, 20, 100, 50));
  EXPECT_EQ(v->center(), (Point{60, 45}));
  EXPECT_EQ(v->bounds(), Rect(0, 0, 100, 50));
  v->setTransform(AffineTransform::makeScale(2, 2));
  EXPECT_EQ(v->frame(), Rect(-40, -5, 200, 100)); // scaled about the center
  EXPECT_EQ(v->bounds().size, (Size{100, 50}));
  v->setTransform(AffineTransform::identity());
  v->setCenter({0, 0});
  EXPECT_EQ(v->frame(), Rect(-50, -25, 100, 50));
}

TEST(ViewGeometry, HitTestAndConversion) {
  auto root = View::make(Rect(0, 0, 300, 300));
  auto card = View::make(Rect(50, 50, 200, 200));
  auto button = View::make(Rect(10, 10, 40, 40));
  root->addSubview(card);
  card->addSubview(button);
  EXPECT_EQ(button->convertPoint({0, 0}, root.get()), (Point{60, 60}));
  EXPECT_EQ(root->convertPoint({65, 70}, button.get()), (Point{5, 10}));
  EXPECT_EQ(card->convertRect(Rect(0, 0, 10, 10), nullptr), Rect(50, 50, 10, 10));
  EXPECT_EQ(root->hitTest({65, 65}), button);
  EXPECT_EQ(root->hitTest({55, 55}), card);
  EXPECT_EQ(root->hitTest({400, 0}), nullptr);
  button->isUserInteractionEnabled = false;
  EXPECT_EQ(root->hitTest({65, 65}), card);
  card->setHidden(true);
  EXPECT_EQ(root->hitTest({65, 65}), root);
  // A transformed view maps points through its transform.
  card->setHidden(false);
  card->setTransform(AffineTransform::makeScale(0.5, 0.5));
  EXPECT_EQ(card->convertPoint({0, 0}, root.get()), (Point{100, 100}));
}

TEST(ViewTraits, PropagateFromWindowAndNotifyChanges) {
  struct Watcher : View {
    std::vector<TraitCollection> seen;
    void traitCollectionDidChange(const std::optional<TraitCollection>& previous) override {
      seen.push_back(*previous);
    }
  };
  auto window = std::make_shared<Window>();
  auto parent = View::make();
  auto watcher = std::make_shared<Watcher>();
  parent->addSubview(watcher);
  window->addSubview(parent);
  EXPECT_TRUE(watcher->seen.empty()); // same traits as before: nothing to report
  const Color dynamic = Color::dynamic(Color::white(), Color::black());
  watcher->setBackgroundColor(dynamic);
  EXPECT_EQ(watcher->layer()->backgroundColor, Color::white());

  TraitCollection dark;
  dark.userInterfaceStyle = UserInterfaceStyle::dark;
  window->setTraitOverrides(dark);
  EXPECT_EQ(watcher->traitCollection().userInterfaceStyle, UserInterfaceStyle::dark);
  ASSERT_EQ(watcher->seen.size(), 1u);
  EXPECT_EQ(watcher->seen[0].userInterfaceStyle, UserInterfaceStyle::light);
  EXPECT_EQ(watcher->layer()->backgroundColor, Color::black()); // the view re-resolves its own colour
  EXPECT_EQ(watcher->backgroundColor(), dynamic);

  // A change of text size alone is a change too.
  dark.preferredContentSizeCategory = ContentSizeCategory::extraLarge;
  window->setTraitOverrides(dark);
  EXPECT_EQ(watcher->seen.size(), 2u);
  // Leaving the window brings back the defaults, and says so.
  parent->removeFromSuperview();
  EXPECT_EQ(watcher->traitCollection().userInterfaceStyle, UserInterfaceStyle::light);
  EXPECT_EQ(watcher->seen.size(), 3u);
}

TEST(ViewTraits, ColourAppearanceChangesOnlyWithTheStyle) {
  using S = UserInterfaceStyle;
  struct Case {
    TraitCollection a, b;
    bool different;
  };
  const TraitCollection light{.userInterfaceStyle = S::light};
  const TraitCollection dark{.userInterfaceStyle = S::dark};
  TraitCollection lightLargeText = light;
  lightLargeText.preferredContentSizeCategory = ContentSizeCategory::accessibilityLarge;
  lightLargeText.horizontalSizeClass = UserInterfaceSizeClass::regular;
  for (const Case& c : {Case{light, dark, true}, Case{dark, light, true}, Case{light, light, false},
                        Case{light, lightLargeText, false}, Case{TraitCollection{}, dark, true}}) {
    EXPECT_EQ(c.a.hasDifferentColorAppearance(c.b), c.different);
  }
}

TEST(ViewAppearance, TintInheritsAndFlagsAreStored) {
  auto root = View::make();
  auto child = View::make();
  root->addSubview(child);
  EXPECT_EQ(child->tintColor(), Color::systemBlue());
  root->setTintColor(Color::red());
  EXPECT_EQ(child->tintColor(), Color::red());
  child->setAlpha(1.5);
  EXPECT_EQ(child->alpha(), 1);
  child->setClipsToBounds(true);
  EXPECT_TRUE(child->layer()->masksToBounds);
  child->isAccessibilityElement = true;
  child->accessibilityTraits = AccessibilityTraits::button | AccessibilityTraits::selected;
  EXPECT_EQ(static_cast<int>(child->accessibilityTraits), 9);
}

TEST(ViewAutoresizing, SubviewsFollowTheirSuperviewsSizeByTheirMask) {
  using M = AutoresizingMask;
  struct Case {
    M mask;
    Rect expected; // the subview at (10, 20, 30, 40) in a 100 × 100 view grown to 200 × 150
  };
  for (const Case& c : {
           Case{M::none, Rect(10, 20, 30, 40)},
           Case{M::flexibleWidth, Rect(10, 20, 130, 40)},
           Case{M::flexibleLeftMargin, Rect(110, 20, 30, 40)},
           Case{M::flexibleWidth | M::flexibleHeight, Rect(10, 20, 130, 90)},
           Case{M::flexibleLeftMargin | M::flexibleRightMargin, Rect(10 + 100 * 10.0 / 70, 20, 30, 40)},
           Case{M::flexibleTopMargin | M::flexibleBottomMargin, Rect(10, 20 + 50 * 20.0 / 60, 30, 40)},
       }) {
    auto parent = std::make_shared<View>(Rect(0, 0, 100, 100));
    auto child = std::make_shared<View>(Rect(10, 20, 30, 40));
    child->autoresizingMask = c.mask;
    parent->addSubview(child);
    parent->setFrame(Rect(0, 0, 200, 150));
    const Rect f = child->frame();
    EXPECT_NEAR(f.minX(), c.expected.minX(), 1e-9) << static_cast<int>(c.mask);
    EXPECT_NEAR(f.minY(), c.expected.minY(), 1e-9) << static_cast<int>(c.mask);
    EXPECT_NEAR(f.width(), c.expected.width(), 1e-9) << static_cast<int>(c.mask);
    EXPECT_NEAR(f.height(), c.expected.height(), 1e-9) << static_cast<int>(c.mask);
  }
  // A view laid out by constraints ignores its mask.
  auto parent = std::make_shared<View>(Rect(0, 0, 100, 100));
  auto constrained = std::make_shared<View>(Rect(10, 20, 30, 40));
  constrained->setTranslatesAutoresizingMaskIntoConstraints(false);
  constrained->autoresizingMask = M::flexibleWidth;
  parent->addSubview(constrained);
  parent->setFrame(Rect(0, 0, 200, 100));
  EXPECT_EQ(constrained->frame(), Rect(10, 20, 30, 40));
}

TEST(ViewGeometry, AFrameSetUnderAQuarterTurnSwapsTheBoundsToFillTheRectangle) {
  auto view = std::make_shared<View>(Rect(0, 0, 100, 50));
  view->setTransform(AffineTransform::makeRotation(std::numbers::pi / 2));
  view->setFrame(Rect(0, 0, 375, 812));
  EXPECT_NEAR(view->bounds().width(), 812, 1e-9);
  EXPECT_NEAR(view->bounds().height(), 375, 1e-9);
  const Rect f = view->frame();
  EXPECT_NEAR(f.minX(), 0, 1e-9);
  EXPECT_NEAR(f.minY(), 0, 1e-9);
  EXPECT_NEAR(f.width(), 375, 1e-9);
  EXPECT_NEAR(f.height(), 812, 1e-9);
  // A scale divides the size out.
  auto scaled = std::make_shared<View>(Rect(0, 0, 10, 10));
  scaled->setTransform(AffineTransform::makeScale(2, 2));
  scaled->setFrame(Rect(10, 10, 100, 40));
  EXPECT_EQ(scaled->bounds().size, (Size{50, 20}));
  EXPECT_EQ(scaled->center(), (Point{60, 30}));
}

TEST(ViewLayout, AnUnchangedSolutionLeavesAViewsOwnFrameAlone) {
  auto root = std::make_shared<View>(Rect(0, 0, 300, 300));
  auto button = std::make_shared<View>();
  button->setTranslatesAutoresizingMaskIntoConstraints(false);
  root->addSubview(button);
  auto width = button->widthAnchor().constraintEqualToConstant(200);
  LayoutConstraint::activate({button->leadingAnchor().constraint(root->leadingAnchor(), 10),
                              button->topAnchor().constraint(root->topAnchor(), 10), width,
                              button->heightAnchor().constraintEqualToConstant(40)});
  root->layoutIfNeeded();
  EXPECT_EQ(button->frame(), Rect(10, 10, 200, 40));
  // The view shrinks itself (a button turning into a spinner disc); a later pass with the same solution keeps that.
  button->setBounds(Rect(0, 0, 40, 40));
  root->setNeedsLayout();
  root->layoutIfNeeded();
  EXPECT_EQ(button->bounds().size, (Size{40, 40}));
  // A new solution is applied.
  width->setConstant(220);
  root->layoutIfNeeded();
  EXPECT_EQ(button->frame(), Rect(10, 10, 220, 40));
}
