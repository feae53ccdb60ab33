#include "platform/foundation/DateComponentsFormatter.h"

#include <gtest/gtest.h>

namespace foundation {
namespace {

using C = CalendarComponent;

DateComponentsFormatter dayHourMinute(const char* locale = "en_US") {
  DateComponentsFormatter f;
  f.setAllowedUnits({C::day, C::hour, C::minute});
  f.setUnitsStyle(DateComponentsFormatter::UnitsStyle::full);
  f.setMaximumUnitCount(2);
  Calendar cal;
  cal.setLocale(Locale(locale));
  cal.setTimeZone(TimeZone::ist());
  f.setCalendar(cal);
  return f;
}

TEST(DateComponentsFormatter, WritesTheLargestUnitsInFull) {
  struct Case {
    TimeInterval interval;
    const char* text;
  };
  const Case cases[] = {
      {2 * 86400 + 3 * 3600, "2 days, 3 hours"},
      {86400 + 4 * 3600 + 59, "1 day, 4 hours"},
      {86400 + 4 * 3600 + 30 * 60, "1 day, 4 hours"}, // two units at most; the rest is cut off
      {86400 + 5 * 60, "1 day, 5 minutes"},           // zero units are left out
      {3600, "1 hour"},
      {61, "1 minute"},
      {30, "0 minutes"},
      {0, "0 minutes"},
      {-(2 * 86400 + 3 * 3600), "-2 days, -3 hours"},
      {1000.0 * 86400, "1,000 days"},
  };
  const auto f = dayHourMinute();
  for (const auto& c : cases) {
    EXPECT_EQ(f.string(c.interval), c.text) << c.interval;
  }
}

TEST(DateComponentsFormatter, StylesAndLocales) {
  auto f = dayHourMinute();
  f.setUnitsStyle(DateComponentsFormatter::UnitsStyle::abbreviated);
  EXPECT_EQ(f.string(2 * 86400 + 3 * 3600), "2d 3h");
  f.setUnitsStyle(DateComponentsFormatter::UnitsStyle::short_);
  EXPECT_EQ(f.string(2 * 86400 + 3 * 3600), "2 days, 3 hr");
  EXPECT_EQ(dayHourMinute("fr_FR").string(2 * 86400 + 3 * 3600), "2\u00A0jours et 3\u00A0heures");
  f.setMaximumUnitCount(0);
  f.setUnitsStyle(DateComponentsFormatter::UnitsStyle::full);
  EXPECT_EQ(f.string(86400 + 3600 + 60), "1 day, 1 hour, 1 minute");
}

TEST(DateComponentsFormatter, BetweenDatesAndBadInput) {
  const auto f = dayHourMinute();
  const Date start(1614915429); // 2021-03-05 09:07:09 IST
  EXPECT_EQ(f.string(start, start.addingTimeInterval(86400 + 4 * 3600)), "1 day, 4 hours");
  EXPECT_EQ(f.string(start.addingTimeInterval(3 * 3600 + 60), start), "-3 hours, -1 minute");
  EXPECT_FALSE(f.string(std::nan("")).has_value());
  EXPECT_FALSE(f.string(INFINITY).has_value());
  DateComponentsFormatter none;
  none.setAllowedUnits({C::year});
  EXPECT_FALSE(none.string(100).has_value());
}

} // namespace
} // namespace foundation
