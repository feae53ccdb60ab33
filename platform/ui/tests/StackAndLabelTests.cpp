#include "platform/ui/Label.h"
#include "platform/ui/StackView.h"
#include "platform/ui/Window.h"

using namespace ui;

namespace {

class Box : public View {
public:
  explicit Box(Size s) : size(s) {}
  Size intrinsicContentSize() const override { return size; }
  Size size;
};

std::shared_ptr<Box> box(Float w, Float h) {
  return std::make_shared<Box>(Size{w, h});
}

std::shared_ptr<StackView> pinnedStack(const std::shared_ptr<Window>& window, Float width, Float height) {
  auto stack = std::make_shared<StackView>();
  stack->setTranslatesAutoresizingMaskIntoConstraints(false);
  window->addSubview(stack);
  LayoutConstraint::activate(
      {stack->leadingAnchor().constraint(window->leadingAnchor()), stack->topAnchor().constraint(window->topAnchor()),
       stack->widthAnchor().constraintEqualToConstant(width), stack->heightAnchor().constraintEqualToConstant(height)});
  return stack;
}

std::vector<Rect> frames(const StackView& s) {
  std::vector<Rect> out;
  for (const auto& v : s.arrangedSubviews()) {
    out.push_back(v->frame());
  }
  return out;
}

} // namespace

TEST(StackView, DistributionsAlongTheAxis) {
  struct Case {
    StackView::Distribution distribution;
    std::vector<Rect> expected;
  };
  const Case cases[] = {
      // Fill: the view that hugs least (the third, 249) takes the spare width.
      {StackView::Distribution::fill, {Rect(0, 0, 40, 50), Rect(50, 0, 60, 50), Rect(120, 0, 180, 50)}},
      {StackView::Distribution::fillEqually,
       {Rect(0, 0, 93.333333, 50), Rect(103.333333, 0, 93.333333, 50), Rect(206.666667, 0, 93.333333, 50)}},
      // Proportional to intrinsic widths 40:60:100 of the 280 points left after spacing.
      {StackView::Distribution::fillProportionally, {Rect(0, 0, 56, 50), Rect(66, 0, 84, 50), Rect(160, 0, 140, 50)}},
      // Equal spacing: views keep their sizes, the gaps share the rest.
      {StackView::Distribution::equalSpacing, {Rect(0, 0, 40, 50), Rect(90, 0, 60, 50), Rect(200, 0, 100, 50)}},
  };
  for (const Case& c : cases) {
    auto window = std::make_shared<Window>();
    auto stack = pinnedStack(window, 300, 50);
    stack->setSpacing(10);
    stack->setDistribution(c.distribution);
    auto a = box(40, 20), b = box(60, 20), d = box(100, 20);
    d->setContentHuggingPriority(249, LayoutAxis::horizontal);
    for (auto& v : {a, b, d}) {
      stack->addArrangedSubview(v);
    }
    window->layoutIfNeeded();
    const auto got = frames(*stack);
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_NEAR(got[i].origin.x, c.expected[i].origin.x, 1e-4) << static_cast<int>(c.distribution) << " #" << i;
      EXPECT_NEAR(got[i].size.width, c.expected[i].size.width, 1e-4) << static_cast<int>(c.distribution) << " #" << i;
      EXPECT_NEAR(got[i].size.height, 50, 1e-4);
    }
  }
}

TEST(StackView, HiddenViewsCollapseAndCustomSpacingApplies) {
  auto window = std::make_shared<Window>();
  auto stack = std::make_shared<StackView>();
  stack->setTranslatesAutoresizingMaskIntoConstraints(false);
  stack->setAxis(LayoutAxis::vertical);
  stack->setSpacing(8);
  window->addSubview(stack);
  LayoutConstraint::activate({stack->leadingAnchor().constraint(window->leadingAnchor()),
                              stack->trailingAnchor().constraint(window->trailingAnchor()),
                              stack->topAnchor().constraint(window->topAnchor(), 100)});
  auto a = box(10, 30), b = box(10, 40), c = box(10, 50);
  for (auto& v : {a, b, c}) {
    stack->addArrangedSubview(v);
  }
  stack->setCustomSpacing(20, a.get());
  window->layoutIfNeeded();
  EXPECT_EQ(stack->frame(), Rect(0, 100, 375, 30 + 20 + 40 + 8 + 50));
  EXPECT_EQ(b->frame(), Rect(0, 50, 375, 40));
  b->setHidden(true);
  window->layoutIfNeeded();
  EXPECT_EQ(stack->frame().size.height, 30 + 20 + 50); // the custom spacing after a still applies
  EXPECT_EQ(c->frame().origin.y, 50);
  EXPECT_EQ(b->frame().size.height, 0);
  a->setHidden(true);
  window->layoutIfNeeded();
  EXPECT_EQ(c->frame(), Rect(0, 0, 375, 50));
  // Removing an arranged view keeps it as a subview but out of the arrangement.
  stack->removeArrangedSubview(c.get());
  EXPECT_EQ(c->superview(), stack);
  EXPECT_EQ(stack->arrangedSubviews().size(), 2u);
}

TEST(StackView, SpacingChangesKeepTheInstalledConstraintsAndMatchAFreshStack) {
  using D = StackView::Distribution;
  struct Settings {
    D distribution;
    Float spacing, customAfterFirst;
  };
  struct Case {
    Settings before, after;
    bool sameConstraints;
  };
  const Case cases[] = {
      {{D::fill, 10, StackView::useDefaultSpacing}, {D::fill, 4, StackView::useDefaultSpacing}, true},
      {{D::fill, 10, 20}, {D::fill, 10, 2}, true},
      {{D::equalSpacing, 10, StackView::useDefaultSpacing}, {D::equalSpacing, 30, StackView::useDefaultSpacing}, true},
      {{D::fillEqually, 10, 20}, {D::fillEqually, 10, 20}, true},
      // A different distribution replaces what differs (the spacer guides go).
      {{D::equalSpacing, 10, StackView::useDefaultSpacing}, {D::fill, 6, StackView::useDefaultSpacing}, false},
  };
  struct Built {
    std::shared_ptr<Window> window = std::make_shared<Window>();
    std::shared_ptr<StackView> stack = pinnedStack(window, 300, 50);
    std::vector<std::shared_ptr<Box>> views{box(40, 20), box(60, 20), box(100, 20)};
    Built() {
      views[2]->setContentHuggingPriority(249, LayoutAxis::horizontal);
      for (auto& v : views) {
        stack->addArrangedSubview(v);
      }
    }
    void apply(const Settings& s) {
      stack->setDistribution(s.distribution);
      stack->setSpacing(s.spacing);
      stack->setCustomSpacing(s.customAfterFirst, views[0].get());
      window->layoutIfNeeded();
    }
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "distribution " << static_cast<int>(c.after.distribution) << ", spacing "
                                    << c.after.spacing);
    Built changed;
    changed.apply(c.before);
    const std::vector<ConstraintPtr> installed = changed.stack->constraints();
    const std::size_t guides = changed.stack->layoutGuides().size();
    changed.apply(c.after);
    Built fresh;
    fresh.apply(c.after);
    const auto got = frames(*changed.stack), want = frames(*fresh.stack);
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_NEAR(got[i].origin.x, want[i].origin.x, 1e-6) << i;
      EXPECT_NEAR(got[i].size.width, want[i].size.width, 1e-6) << i;
    }
    EXPECT_EQ(changed.stack->constraints().size(), fresh.stack->constraints().size());
    EXPECT_EQ(changed.stack->layoutGuides().size(), fresh.stack->layoutGuides().size());
    EXPECT_EQ(changed.stack->constraints() == installed, c.sameConstraints);
    if (c.sameConstraints) {
      EXPECT_EQ(changed.stack->layoutGuides().size(), guides);
    }
  }
}

TEST(StackView, AlignmentsAcrossTheAxis) {
  struct Case {
    StackView::Alignment alignment;
    Float yOfSmall;
    Float heightOfSmall;
  };
  const Case cases[] = {{StackView::Alignment::fill, 0, 60},
                        {StackView::top, 0, 20},
                        {StackView::Alignment::center, 20, 20},
                        {StackView::bottom, 40, 20}};
  for (const Case& c : cases) {
    auto window = std::make_shared<Window>();
    auto stack = std::make_shared<StackView>();
    stack->setTranslatesAutoresizingMaskIntoConstraints(false);
    stack->setAlignment(c.alignment);
    window->addSubview(stack);
    LayoutConstraint::activate({stack->leadingAnchor().constraint(window->leadingAnchor()),
                                stack->topAnchor().constraint(window->topAnchor())});
    auto small = box(30, 20), tall = box(30, 60);
    stack->addArrangedSubview(small);
    stack->addArrangedSubview(tall);
    window->layoutIfNeeded();
    EXPECT_EQ(stack->frame().size, (Size{60, 60})) << static_cast<int>(c.alignment);
    EXPECT_NEAR(small->frame().origin.y, c.yOfSmall, 1e-6) << static_cast<int>(c.alignment);
    EXPECT_NEAR(small->frame().size.height, c.heightOfSmall, 1e-6) << static_cast<int>(c.alignment);
  }
}

class LabelTest : public ::testing::Test {
protected:
  void SetUp() override { FontRegistry::registerAppFaces(); }
};

TEST_F(LabelTest, IntrinsicSizeComesFromTheFont) {
  auto label = std::make_shared<Label>();
  EXPECT_EQ(label->intrinsicContentSize(), (Size{0, 0}));
  label->setFont(*Font::named("Lato-Regular", 14));
  label->setText("Portfolio value");
  const Size small = label->intrinsicContentSize();
  EXPECT_GT(small.width, 60);
  EXPECT_EQ(small.height, std::ceil(label->font().lineHeight()));
  label->setFont(*Font::named("Lato-Bold", 28));
  EXPECT_GT(label->intrinsicContentSize().width, small.width * 1.9);
  // The label's properties are the defaults of its attributed text.
  EXPECT_EQ(label->attributedText().attributes(0).font, label->font());
}

TEST_F(LabelTest, MultiLineLabelWrapsAtItsLaidOutWidthAndAlignsBaselines) {
  auto window = std::make_shared<Window>();
  auto label = std::make_shared<Label>();
  label->setTranslatesAutoresizingMaskIntoConstraints(false);
  label->setFont(*Font::named("Lato-Regular", 14));
  label->setNumberOfLines(0);
  label->setText("Orders placed after market hours are sent to the exchange when it opens the next trading day.");
  auto bullet = View::make();
  bullet->setTranslatesAutoresizingMaskIntoConstraints(false);
  window->addSubview(bullet);
  window->addSubview(label);
  LayoutConstraint::activate({label->leadingAnchor().constraint(window->leadingAnchor(), 20),
                              label->trailingAnchor().constraint(window->trailingAnchor(), -20),
                              label->topAnchor().constraint(window->topAnchor(), 100),
                              bullet->leadingAnchor().constraint(window->leadingAnchor(), 5),
                              bullet->widthAnchor().constraintEqualToConstant(5),
                              bullet->heightAnchor().constraintEqualToConstant(5),
                              bullet->firstBaselineAnchor().constraint(label->firstBaselineAnchor(), -7)});
  window->layoutIfNeeded();
  const Float line = std::ceil(label->font().lineHeight());
  EXPECT_EQ(label->frame().size.width, 335);
  EXPECT_GE(label->frame().size.height, 2 * line - 1);
  EXPECT_LE(label->frame().size.height, 3 * line + 1);
  // The dot sits on the first line whatever the number of lines.
  const auto offsets = label->baselineOffsets(label->bounds().size);
  ASSERT_TRUE(offsets.has_value());
  EXPECT_NEAR(bullet->frame().maxY(), 100 + offsets->first - 7, 1e-6);
  EXPECT_LT(bullet->frame().maxY(), 100 + line);
}

TEST_F(LabelTest, SizeThatFitsAndSingleLineNeverWraps) {
  auto label = std::make_shared<Label>();
  label->setText("A long single line of text that would wrap if it could");
  const Size natural = label->intrinsicContentSize();
  EXPECT_EQ(label->sizeThatFits({50, 0}).height, natural.height);
  label->setNumberOfLines(0);
  EXPECT_GT(label->sizeThatFits({50, 0}).height, natural.height * 3);
  label->sizeToFit();
  EXPECT_EQ(label->bounds().size, label->sizeThatFits(label->bounds().size));
}
