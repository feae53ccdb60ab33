// The looks of a check box with a title: paddings, the shared filled preset and the order-form presets.
#include "Dazizo/Selection/CheckBoxSegment.h"

#include <gtest/gtest.h>

using namespace dazizo;

namespace {

struct PaddingCase {
  CheckBoxSegment::Padding padding;
  ui::Float horizontal;
  ui::Float vertical;
};

TEST(CheckBoxSegmentPresetsTest, PaddingTotals) {
  const PaddingCase cases[] = {
      {CheckBoxSegment::Padding::standard(), 35, 14},
      {ZizovoRuvoCheckBoxConfig().padding(), 40, 14},
      {CheckBoxSegment::Padding{0, 0, 8, 0}, 8, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.padding.totalHorizontal(), c.horizontal);
    EXPECT_EQ(c.padding.totalVertical(), c.vertical);
  }
}

TEST(CheckBoxSegmentPresetsTest, AConfigWithoutTheLastTwoArgumentsHidesTheBoxAndTakesTheStandardPadding) {
  const CheckBoxSegmentUIConfig config(UIViewStyle(Colors::eq(EQColors::white)),
                                       UIViewStyle(Colors::eq(EQColors::mainIndigo)),
                                       std::make_shared<DefaultCheckBoxConfigurator>(),
                                       {LabelStyle(Font::eq(EQFont::muliBold, ZMFontSizes::fontSize14),
                                                   Colors::eq(EQColors::labels)),
                                        LabelStyle(Font::eq(EQFont::muliBold, ZMFontSizes::fontSize14),
                                                   Colors::eq(EQColors::labels))},
                                       4);
  EXPECT_TRUE(config.hidesCheckBoxOnDeselect());
  EXPECT_EQ(config.padding().totalHorizontal(), 35);
}

TEST(CheckBoxSegmentPresetsTest, OrderAndBasketPresetsDifferOnlyInGapCornersAndBox) {
  const OrderInputCheckBoxConfig order;
  const ZizovoRuvoCheckBoxConfig basket;
  EXPECT_EQ(order.viewStyle().backgroundColor(), basket.viewStyle().backgroundColor());
  EXPECT_EQ(order.selectedViewStyle().backgroundColor(), order.viewStyle().backgroundColor());
  EXPECT_EQ(order.labelStyle().selected.foregroundColor(), basket.labelStyle().normal.foregroundColor());
  EXPECT_EQ(order.padding().checkBoxToLabel, 5);
  EXPECT_EQ(basket.padding().checkBoxToLabel, 10);
  EXPECT_EQ(order.cornerRadius(), 0);
  EXPECT_EQ(basket.cornerRadius(), 3);
  EXPECT_FALSE(order.hidesCheckBoxOnDeselect());
  EXPECT_EQ(order.checkBoxConfig()->cornerRadius(), 2.7);
  EXPECT_EQ(basket.checkBoxConfig()->borderColor().resolvedColor({}),
            Colors::eq(EQColors::mainIndigo).uiColor().resolvedColor({}));
}

TEST(CheckBoxSegmentPresetsTest, ReplacingTheSharedPresetReachesLaterReadersOnly) {
  const CheckBoxSegmentUIConfig original = CheckBoxSegmentUIConfig::EQ();
  EXPECT_EQ(original.cornerRadius(), 5);
  EXPECT_EQ(original.selectedViewStyle().backgroundColor(), Colors::eq(EQColors::mainIndigo));
  const auto before = makeStyled<CheckBoxSegment>(CheckBoxSegmentUIConfig::EQ());

  CheckBoxSegmentUIConfig changed = original;
  changed.cornerRadius_ = 9;
  CheckBoxSegmentUIConfig::EQ() = changed;
  const auto after = makeStyled<CheckBoxSegment>(CheckBoxSegmentUIConfig::EQ());
  CheckBoxSegmentUIConfig::EQ() = original;

  EXPECT_EQ(before->layer()->cornerRadius, 5);
  EXPECT_EQ(after->layer()->cornerRadius, 9);
}

} // namespace
