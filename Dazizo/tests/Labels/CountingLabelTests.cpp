// The counting label on the virtual clock: pace, the last tick, restarting, immediate counts and the texts.
#include "Dazizo/Formatting/NumberFormatting.h"
#include "Dazizo/Labels/CountingLabel.h"
#include "platform/foundation/Clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace dazizo;
using Animation = CountingLabel::AnimationType;
using Counting = CountingLabel::CountingType;

namespace {

class CountingLabelTest : public ::testing::Test {
protected:
  double shown() const { return std::stod(label->text()); }

  foundation::ScopedVirtualClock clock;
  std::shared_ptr<CountingLabel> label = makeStyled<CountingLabel>(
      LabelStyle(Font::mf(MFFont::muliBold, ZMFontSizes::fontSize16), Colors::mf(MFColors::battleshipGrey)));
};

TEST_F(CountingLabelTest, ThePaceFollowsTheClock) {
  struct Case {
    Animation animation;
    double halfway;
  };
  for (const Case& c : {Case{Animation::linear, 50}, Case{Animation::easeIn, 12.5}, Case{Animation::easeOut, 87.5}}) {
    SCOPED_TRACE(static_cast<int>(c.animation));
    label->count(0, 100, 2, c.animation, Counting::float_, CountingLabelType::normal);
    clock->advance(1.0);
    EXPECT_NEAR(shown(), c.halfway, 0.01);
    EXPECT_NEAR(label->currentValue(), c.halfway, 0.01);
    clock->advance(1.5);
    EXPECT_EQ(label->text(), "100.00") << "the last tick shows exactly the target";
    EXPECT_FALSE(label->isCounting());
    EXPECT_EQ(label->currentValue(), 100);
  }
}

TEST_F(CountingLabelTest, AZeroDurationShowsTheTargetAtOnceWithoutATimer) {
  label->count(5, -12.9, 0, Animation::linear, Counting::int_, CountingLabelType::normal);
  EXPECT_EQ(label->text(), "-12");
  EXPECT_FALSE(label->isCounting());
}

TEST_F(CountingLabelTest, TheTextChangesOnlyAtTheFirstTick) {
  label->setText("before");
  label->count(0, 10, 1, Animation::linear, Counting::int_, CountingLabelType::normal);
  EXPECT_EQ(label->text(), "before");
  clock->advance(0.01);
  EXPECT_EQ(label->text(), "0");
}

TEST_F(CountingLabelTest, ASecondCountRestartsFromItsOwnStart) {
  label->count(0, 100, 2, Animation::linear, Counting::int_, CountingLabelType::normal);
  clock->advance(1.0);
  label->count(500, 600, 1, Animation::linear, Counting::int_, CountingLabelType::normal);
  clock->advance(0.5);
  EXPECT_NEAR(shown(), 550, 1);
  clock->advance(0.6);
  EXPECT_EQ(label->text(), "600");
}

TEST_F(CountingLabelTest, KillingTheTimerKeepsTheLastText) {
  label->count(0, 100, 2, Animation::linear, Counting::int_, CountingLabelType::normal);
  clock->advance(1.0);
  label->killTimer();
  const std::string kept = label->text();
  clock->advance(2.0);
  EXPECT_EQ(label->text(), kept);
}

TEST_F(CountingLabelTest, TextsOfTheNormalType) {
  struct Case {
    double value;
    Counting counting;
    const char* text;
  };
  const Case cases[] = {
      {12.9, Counting::int_, "12"},
      {-12.9, Counting::int_, "-12"},
      {1234.5, Counting::float_, "1234.50"},
      {std::numeric_limits<double>::quiet_NaN(), Counting::int_, "0"},
      {1e300, Counting::int_, "9223372036854775807"},
      {-std::numeric_limits<double>::infinity(), Counting::int_, "-9223372036854775808"},
  };
  for (const Case& c : cases) {
    label->count(0, c.value, 0, Animation::linear, c.counting, CountingLabelType::normal);
    EXPECT_EQ(label->text(), c.text) << c.value;
  }
}

TEST_F(CountingLabelTest, AmountsUseTheRupeeStyleWithTheirDecimals) {
  label->countForNavValue(0, 12.3456);
  clock->advance(2.1);
  EXPECT_EQ(label->attributedText().string(),
            number_format::toFormattedCurrencyRepresentation(
                12.3456, currency_visual::VariableFontSize{ZMFontSizes::fontSize30, ZMFontSizes::fontSize20},
                CurrencyDecimalRepresentationType::nav)
                .amountInAttributedString.string());
  label->countForPortfolioAmount(0, 1500);
  clock->advance(2.1);
  const ui::AttributedString expected =
      number_format::toFormattedCurrencyRepresentation(
          1500, currency_visual::VariableFontSize{ZMFontSizes::fontSize30, ZMFontSizes::fontSize20},
          CurrencyDecimalRepresentationType::default_)
          .amountInAttributedString;
  EXPECT_EQ(label->attributedText().string(), expected.string());
  EXPECT_EQ(label->attributedText().attributes(0).font, expected.attributes(0).font);
  EXPECT_EQ(label->attributedText().attributes(expected.length() - 1).font,
            expected.attributes(expected.length() - 1).font);
  EXPECT_NE(label->text().find("1,500.00"), std::string::npos) << label->text();
}

} // namespace
