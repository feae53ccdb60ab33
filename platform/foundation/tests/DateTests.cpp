#include "platform/foundation/Date.h"

#include <gtest/gtest.h>

namespace foundation {
namespace {

TEST(Date, MillisecondsRoundTripExactly) {
  for (std::int64_t ms :
       {0LL, 1LL, -1LL, 290LL, 999LL, 1614915429999LL, -1614915429999LL, 4102444800001LL, 253402300799999LL}) {
    EXPECT_EQ(Date::fromMilliseconds(ms).millisecondsSince1970(), ms) << ms;
  }
  EXPECT_DOUBLE_EQ(Date::fromMilliseconds(1614915429999).timeIntervalSince1970(), 1614915429.999);
}

TEST(Date, MillisecondsOfSecondsCountNearWholeValuesAsWhole) {
  struct Case {
    double seconds;
    std::int64_t ms;
  };
  const Case cases[] = {
      {0.29, 290}, // 0.29 * 1000 is 289.99999999999997 in doubles
      {1614915429.999, 1614915429999},
      {1.0005, 1000}, // half a millisecond: rounded down
      {-0.0015, -2},  // down means toward the past
      {-0.001, -1},
      {12.3456789, 12345},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Date(c.seconds).millisecondsSince1970(), c.ms) << c.seconds;
  }
}

TEST(Date, IntervalsAndOrder) {
  const Date a(1000);
  const Date b = a.addingTimeInterval(90.5);
  EXPECT_DOUBLE_EQ(b.timeIntervalSince1970(), 1090.5);
  EXPECT_DOUBLE_EQ(b.timeIntervalSince(a), 90.5);
  EXPECT_DOUBLE_EQ(a.timeIntervalSince(b), -90.5);
  EXPECT_LT(a, b);
  EXPECT_EQ(a, Date::fromTimeIntervalSince1970(1000));
  EXPECT_EQ(Date(), Date(0));
}

} // namespace
} // namespace foundation
