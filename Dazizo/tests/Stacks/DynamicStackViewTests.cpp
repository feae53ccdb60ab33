// The stack with settings for standard and accessibility text sizes.
#include "Dazizo/Stacks/DynamicStackView.h"
#include "Dazizo/Theme/DuduvUIKit.h"
#include "platform/ui/Nib.h"

#include <gtest/gtest.h>

using namespace dazizo;
using Alignment = ui::StackView::Alignment;
using Distribution = ui::StackView::Distribution;

namespace {

class FixedTextSize : public DuduvUIKit {
public:
  explicit FixedTextSize(bool accessible) : accessible_(accessible) {}
  bool isPreferredContentSizeInAccessibilityRange() const override { return accessible_; }

private:
  bool accessible_;
};

class DynamicStackViewTest : public ::testing::Test {
protected:
  ~DynamicStackViewTest() override { DuduvUIKit::shared() = saved_; }
  void readAt(bool accessible) { DuduvUIKit::shared() = std::make_shared<FixedTextSize>(accessible); }
  static void layOut(ui::StackView& stack) {
    stack.setFrame({0, 0, 300, 100});
    stack.setNeedsLayout();
    stack.layoutIfNeeded();
  }
  std::shared_ptr<DuduvUIKit> saved_ = DuduvUIKit::shared();
};

TEST(StackIdentifiersTest, IdentifiersInAnyCaseAndNothingElse) {
  struct Case {
    std::optional<std::string> text;
    std::optional<Alignment> alignment;
  };
  const std::vector<Case> cases{{"Top", Alignment::leading},     {"leading", Alignment::leading},
                                {"centre", Alignment::center},   {"center", std::nullopt},
                                {"BOTTOM", Alignment::trailing}, {" top", std::nullopt},
                                {std::nullopt, std::nullopt}};
  for (const Case& c : cases) {
    EXPECT_EQ(stack_identifiers::alignment(c.text), c.alignment) << c.text.value_or("none");
  }
  EXPECT_EQ(stack_identifiers::distribution("fIlLeQuAlLy"), Distribution::fillEqually);
  EXPECT_EQ(stack_identifiers::distribution("equalCentering"), Distribution::equalCentering);
  EXPECT_EQ(stack_identifiers::axis("V"), ui::LayoutAxis::vertical);
  EXPECT_EQ(stack_identifiers::axis("vertical"), std::nullopt);
}

TEST_F(DynamicStackViewTest, InterfaceFileAttributesApplyTheSetOfTheCurrentTextSize) {
  readAt(false);
  ui::Nib::registerClass<DynamicStackView>("DynamicRow", {{"N_Axis", std::string("h")},
                                                          {"Ax_Axis", std::string("v")},
                                                          {"N_Spacing", 8.0},
                                                          {"Ax_Spacing", 16.0},
                                                          {"N_Alignment", std::string("Top")}});
  auto stack = std::dynamic_pointer_cast<DynamicStackView>(ui::Nib("DynamicRow").instantiate());
  ui::Nib::unregisterNib("DynamicRow");
  ASSERT_NE(stack, nullptr);
  EXPECT_EQ(stack->axis(), ui::LayoutAxis::horizontal);
  EXPECT_EQ(stack->spacing(), 8);
  EXPECT_EQ(stack->alignment(), Alignment::leading);
  readAt(true);
  layOut(*stack);
  EXPECT_EQ(stack->axis(), ui::LayoutAxis::vertical);
  EXPECT_EQ(stack->spacing(), 16);
}

TEST_F(DynamicStackViewTest, UnknownOrAbsentIdentifiersKeepTheEarlierValue) {
  auto stack = ui::View::make<DynamicStackView>();
  stack->setN_Axis("v");
  stack->setN_Axis("x");
  EXPECT_EQ(stack->normalAxis, ui::LayoutAxis::vertical);
  stack->setN_Axis(std::nullopt);
  EXPECT_EQ(stack->normalAxis, ui::LayoutAxis::vertical);
  stack->setN_Alignment("center");
  EXPECT_EQ(stack->normalAlignment, std::nullopt);
}

TEST_F(DynamicStackViewTest, UnsetAccessibilitySpacingKeepsTheCurrentSpacing) {
  readAt(false);
  auto stack = ui::View::make<DynamicStackView>();
  stack->setN_Spacing(8);
  layOut(*stack);
  readAt(true);
  layOut(*stack);
  EXPECT_EQ(stack->spacing(), 8);
  EXPECT_EQ(stack->accessibilitySpacing, std::nullopt);
}

TEST_F(DynamicStackViewTest, ConfiguredViewShowsDefaultsUntilItsFirstLayout) {
  readAt(true);
  auto stack = ui::View::make<DynamicStackView>(
      StackConfig{ui::LayoutAxis::vertical, Alignment::leading, Distribution::fillEqually, 12},
      StackConfig{ui::LayoutAxis::horizontal, Alignment::center, Distribution::fill, 4});
  EXPECT_EQ(stack->axis(), ui::LayoutAxis::horizontal);
  EXPECT_EQ(stack->spacing(), 0);
  layOut(*stack);
  EXPECT_EQ(stack->axis(), ui::LayoutAxis::vertical);
  EXPECT_EQ(stack->alignment(), Alignment::leading);
  EXPECT_EQ(stack->distribution(), Distribution::fillEqually);
  EXPECT_EQ(stack->spacing(), 12);
}

TEST_F(DynamicStackViewTest, OnlyNormalSettingsAtAnAccessibilitySizeKeepTheDefaults) {
  readAt(true);
  auto stack = ui::View::make<DynamicStackView>();
  stack->setN_Axis("v");
  layOut(*stack);
  EXPECT_EQ(stack->axis(), ui::LayoutAxis::horizontal);
}

} // namespace
