#include "platform/ui/View.h"
#include "platform/ui/Window.h"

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
