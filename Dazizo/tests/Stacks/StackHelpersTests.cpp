// Filling stacks, the accessibility axis of the base stack, and the ticket perforation.
#include "Dazizo/Stacks/BaseStackView.h"
#include "Dazizo/Stacks/StackHelpers.h"
#include "Dazizo/Stacks/TicketSeparatorStack.h"
#include "Dazizo/Theme/DuduvUIKit.h"
#include "platform/ui/Nib.h"

#include <gtest/gtest.h>

using namespace dazizo;
using Views = std::vector<std::shared_ptr<ui::View>>;

namespace {

Views views(int count) {
  Views made;
  for (int i = 0; i < count; ++i) {
    made.push_back(ui::View::make<ui::View>());
  }
  return made;
}

TEST(StackHelpersTest, ViewsAreAppendedInOrderAfterThoseThere) {
  auto stack = ui::View::make<ui::StackView>();
  const Views first = views(2), more = views(3);
  stack_ext::addArrangedSubviewsInOrder(*stack, first);
  stack_ext::addArrangedSubviewsInOrder(*stack, more);
  EXPECT_EQ(stack->arrangedSubviews(), (Views{first[0], first[1], more[0], more[1], more[2]}));
}

TEST(StackHelpersTest, InsertBesideAnArrangedView) {
  struct Case {
    const char* name;
    bool below;
    int reference;          // index into the arranged views, or -1 for a view that is not arranged
    std::vector<int> order; // 9 stands for the inserted view
  };
  const std::vector<Case> cases{
      {"below the last appends", true, 2, {0, 1, 2, 9}},
      {"above the first leads", false, 0, {9, 0, 1, 2}},
      {"below a middle one follows it", true, 1, {0, 1, 9, 2}},
      {"beside a stranger changes nothing", true, -1, {0, 1, 2}},
  };
  for (const Case& c : cases) {
    auto stack = ui::View::make<ui::StackView>();
    const Views arranged = views(3);
    stack_ext::addArrangedSubviewsInOrder(*stack, arranged);
    auto inserted = ui::View::make<ui::View>();
    auto stranger = ui::View::make<ui::View>();
    const ui::View* reference =
        c.reference < 0 ? stranger.get() : arranged[static_cast<std::size_t>(c.reference)].get();
    if (c.below) {
      stack_ext::insertArrangedSubviewBelow(*stack, inserted, reference);
    } else {
      stack_ext::insertArrangedSubviewAbove(*stack, inserted, reference);
    }
    Views expected;
    for (int i : c.order) {
      expected.push_back(i == 9 ? inserted : arranged[static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(stack->arrangedSubviews(), expected) << c.name;
  }
}

TEST(StackHelpersTest, EmptyingRemovesArrangedAndPlainSubviews) {
  auto stack = ui::View::make<ui::StackView>();
  stack_ext::addArrangedSubviewsInOrder(*stack, views(3));
  stack->addSubview(ui::View::make<ui::View>());
  stack_ext::emptyStackView(*stack);
  EXPECT_TRUE(stack->subviews().empty());
  EXPECT_TRUE(stack->arrangedSubviews().empty());
}

TEST(StackHelpersTest, MakeVerticalDefaultsToFillAndReturnsTheStack) {
  auto stack = ui::View::make<ui::StackView>();
  stack->setAlignment(stack_ext::Alignment::center);
  EXPECT_EQ(&stack_ext::makeVertical(*stack), stack.get());
  EXPECT_EQ(stack->axis(), ui::LayoutAxis::vertical);
  EXPECT_EQ(stack->alignment(), stack_ext::Alignment::fill);
  EXPECT_EQ(stack->distribution(), stack_ext::Distribution::fill);
}

TEST(StackHelpersTest, TwoColumnsOfTitleAboveMessage) {
  auto t1 = ui::View::make<ui::Label>(), m1 = ui::View::make<ui::Label>();
  auto t2 = ui::View::make<ui::Label>(), m2 = ui::View::make<ui::Label>();
  auto row = stack_ext::getTwoColumnLayoutStackWithLabels(t1, m1, t2, m2);
  EXPECT_EQ(row->axis(), ui::LayoutAxis::horizontal);
  EXPECT_EQ(row->spacing(), 15);
  EXPECT_EQ(row->distribution(), stack_ext::Distribution::fillEqually);
  ASSERT_EQ(row->arrangedSubviews().size(), 2u);
  const std::vector<Views> columns{{t1, m1}, {t2, m2}};
  for (std::size_t i = 0; i < 2; ++i) {
    auto column = std::dynamic_pointer_cast<ui::StackView>(row->arrangedSubviews()[i]);
    ASSERT_NE(column, nullptr);
    EXPECT_EQ(column->axis(), ui::LayoutAxis::vertical);
    EXPECT_EQ(column->spacing(), 5);
    EXPECT_EQ(column->arrangedSubviews(), columns[i]);
  }
}

/// Answers the accessibility question as the test says.
class FixedTextSize : public DuduvUIKit {
public:
  explicit FixedTextSize(bool accessible) : accessible_(accessible) {}
  bool isPreferredContentSizeInAccessibilityRange() const override { return accessible_; }

private:
  bool accessible_;
};

class BaseStackViewTest : public ::testing::Test {
protected:
  ~BaseStackViewTest() override { DuduvUIKit::shared() = saved_; }
  void readAt(bool accessible) { DuduvUIKit::shared() = std::make_shared<FixedTextSize>(accessible); }
  static void layOut(ui::StackView& stack) {
    stack.setFrame({0, 0, 300, 100});
    stack.setNeedsLayout();
    stack.layoutIfNeeded();
  }

  std::shared_ptr<DuduvUIKit> saved_ = DuduvUIKit::shared();
  std::shared_ptr<BaseStackView> stack = ui::View::make<BaseStackView>();
};

TEST_F(BaseStackViewTest, EnforcedAxisAppliesAtAccessibilitySizes) {
  readAt(true);
  stack->setAx_V_Axis(false); // any assignment enforces the vertical axis
  layOut(*stack);
  EXPECT_EQ(stack->axis(), ui::LayoutAxis::vertical);
  EXPECT_EQ(stack->alignment(), stack_ext::Alignment::leading);

  stack->setHorizontalAlignment(stack_ext::Alignment::trailing);
  stack->setAx_H_Axis(true);
  layOut(*stack);
  EXPECT_EQ(stack->axis(), ui::LayoutAxis::horizontal);
  EXPECT_EQ(stack->alignment(), stack_ext::Alignment::trailing);
}

TEST_F(BaseStackViewTest, AwakingFromAnInterfaceFileUsesTheFixedAlignments) {
  readAt(true);
  ui::Nib::registerNib("AxisRow",
                       [] {
                         auto row = ui::View::make<BaseStackView>();
                         row->setHorizontalAlignment(stack_ext::Alignment::trailing);
                         row->setAxis(ui::LayoutAxis::vertical);
                         return row;
                       },
                       {{"ax_H_Axis", true}});
  auto stack = std::dynamic_pointer_cast<BaseStackView>(ui::Nib("AxisRow").instantiate());
  ui::Nib::unregisterNib("AxisRow");
  ASSERT_NE(stack, nullptr);
  EXPECT_EQ(stack->axis(), ui::LayoutAxis::horizontal);
  EXPECT_EQ(stack->alignment(), stack_ext::Alignment::center);
}

TEST_F(BaseStackViewTest, WithoutFlagsOrAtStandardSizesTheCreatorsChoiceStands) {
  for (bool accessible : {false, true}) {
    readAt(accessible);
    auto plain = ui::View::make<BaseStackView>();
    stack_ext::makeVertical(*plain, stack_ext::Alignment::trailing);
    layOut(*plain);
    EXPECT_EQ(plain->axis(), ui::LayoutAxis::vertical);
    EXPECT_EQ(plain->alignment(), stack_ext::Alignment::trailing);
  }
  readAt(false);
  stack->setAx_V_Axis(true);
  layOut(*stack);
  EXPECT_EQ(stack->axis(), ui::LayoutAxis::horizontal);
}

/// A strip inside a card, as screens place it.
struct StripOnACard {
  explicit StripOnACard(ui::Float width) {
    card->addSubview(strip);
    resize(width);
  }
  void resize(ui::Float width) {
    card->setFrame({0, 0, width, 20});
    strip->setFrame({0, 0, width, 20});
    card->layoutIfNeeded();
  }
  std::shared_ptr<ui::View> card = ui::View::make<ui::View>();
  std::shared_ptr<TicketSeparatorStack> strip = ui::View::make<TicketSeparatorStack>();
};

TEST(TicketSeparatorStackTest, NotchesSitOnTheEdgesWithTheDashesBetween) {
  StripOnACard onCard(300);
  const auto& strip = onCard.strip;
  EXPECT_EQ(strip->leftCircle()->frame(), (ui::Rect{-10, 0, 20, 20}));
  EXPECT_EQ(strip->rightCircle()->frame(), (ui::Rect{290, 0, 20, 20}));
  EXPECT_EQ(strip->separator()->frame().origin.x, 10);
  EXPECT_EQ(strip->separator()->frame().size, (ui::Size{280, 1}));
  EXPECT_EQ(strip->leftCircle()->layer()->maskedCorners, ui::RectCorner::topRight | ui::RectCorner::bottomRight);
  EXPECT_EQ(strip->rightCircle()->layer()->maskedCorners, ui::RectCorner::topLeft | ui::RectCorner::bottomLeft);
  const auto& layers = strip->separator()->layer()->sublayers();
  ASSERT_EQ(layers.size(), 1u);
  auto dashes = std::dynamic_pointer_cast<ui::ShapeLayer>(layers.front());
  ASSERT_NE(dashes, nullptr);
  EXPECT_EQ(dashes->lineDashPattern, (std::vector<ui::Float>{2, 2}));
  EXPECT_EQ(dashes->path->bounds(), (ui::Rect{0, 0, 280, 0}));
}

TEST(TicketSeparatorStackTest, ReusedStripKeepsOneDashedLayerThroughManyLayouts) {
  StripOnACard onCard(300);
  const auto& strip = onCard.strip;
  for (int width = 200; width < 260; ++width) {
    onCard.resize(static_cast<ui::Float>(width));
  }
  ASSERT_EQ(strip->separator()->layer()->sublayers().size(), 1u);
  auto dashes = std::dynamic_pointer_cast<ui::ShapeLayer>(strip->separator()->layer()->sublayers().front());
  EXPECT_EQ(dashes->path->bounds().size.width, 239);
}

} // namespace
