#include "platform/avfoundation/PlayerLayer.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace avfoundation;

TEST(Time, ComparesByValueAcrossTimescalesAndOrdersSpecialTimes) {
  EXPECT_EQ(Time::make(1, 2), Time::make(500'000'000, 1'000'000'000));
  EXPECT_LT(Time::make(1, 3), Time::seconds(0.334, 1000));
  EXPECT_GT(Time::positiveInfinity(), Time::seconds(1e9, 1));
  EXPECT_EQ(Time::seconds(1.0, 1'000'000'000).inSeconds(), 1.0);
  EXPECT_TRUE(std::isnan(Time::indefinite().inSeconds()));
  EXPECT_FALSE(Time::invalid().isValid());
  EXPECT_FALSE(Time::make(1, 0).isValid());
  EXPECT_FALSE(Time::seconds(std::nan(""), 600).isValid());
  EXPECT_EQ(Time::indefinite() <=> Time::zero(), std::partial_ordering::unordered);
  EXPECT_NE(Time::indefinite(), Time::invalid());
}

TEST(Time, FrameTimeText) {
  const struct {
    Time time;
    const char* text;
  } cases[] = {
      {Time::zero(), "0:00"},           {Time::seconds(59.9, 600), "0:59"}, {Time::seconds(61, 1), "1:01"},
      {Time::seconds(3725, 1), "1:02:05"}, {Time::indefinite(), "0:00"},      {Time::seconds(-3, 1), "0:00"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(frameTimeText(c.time), c.text) << c.time.inSeconds();
  }
}
