#include "platform/foundation/Calendar.h"

#include <gtest/gtest.h>

namespace foundation {
namespace {

using C = CalendarComponent;

// 2021-03-05 09:07:09.999 IST (a Friday).
constexpr double kFriday = 1614915429.999;

Calendar calendarIn(const char* zone, const char* locale = "en_US") {
  Calendar cal;
  cal.setTimeZone(*TimeZone::withIdentifier(zone));
  cal.setLocale(Locale(locale));
  return cal;
}

Date ist(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
  DateComponents c;
  c.year = y;
  c.month = mo;
  c.day = d;
  c.hour = h;
  c.minute = mi;
  c.second = s;
  return *calendarIn("Asia/Kolkata").date(c);
}

TEST(Calendar, ComponentsDependOnTheZone) {
  const auto inIst =
      calendarIn("Asia/Kolkata")
          .dateComponents({C::year, C::month, C::day, C::hour, C::minute, C::second, C::weekday}, Date(kFriday));
  EXPECT_EQ(inIst.year, 2021);
  EXPECT_EQ(inIst.month, 3);
  EXPECT_EQ(inIst.day, 5);
  EXPECT_EQ(inIst.hour, 9);
  EXPECT_EQ(inIst.minute, 7);
  EXPECT_EQ(inIst.second, 9);
  EXPECT_EQ(inIst.weekday, 6);
  EXPECT_FALSE(inIst.era.has_value()); // not asked for
  const auto utc = calendarIn("UTC");
  EXPECT_EQ(utc.component(C::hour, Date(kFriday)), 3);
  EXPECT_EQ(utc.component(C::minute, Date(kFriday)), 37);
  // 23:59 IST on 31 March is still March in IST but 18:29 UTC the same day.
  EXPECT_EQ(calendarIn("Asia/Kolkata").component(C::day, ist(2021, 3, 31, 23, 59)), 31);
  EXPECT_EQ(calendarIn("Asia/Kolkata").component(C::month, ist(2021, 4, 1, 0, 1)), 4);
  EXPECT_EQ(utc.component(C::month, ist(2021, 4, 1, 0, 1)), 3);
}

TEST(Calendar, DateFromComponents) {
  EXPECT_DOUBLE_EQ(ist(2021, 3, 5, 9, 7, 9).timeIntervalSince1970(), 1614915429.0);
  EXPECT_EQ(ist(2021, 13, 1), ist(2022, 1, 1)); // carries over
  EXPECT_EQ(ist(2021, 2, 29), ist(2021, 3, 1));
  DateComponents onlyDay;
  onlyDay.year = 2024;
  onlyDay.month = 2;
  EXPECT_EQ(calendarIn("Asia/Kolkata").date(onlyDay), ist(2024, 2, 1));
}

TEST(Calendar, StartOfDayInIstAndUtc) {
  EXPECT_DOUBLE_EQ(calendarIn("Asia/Kolkata").startOfDay(Date(kFriday)).timeIntervalSince1970(), 1614882600.0);
  EXPECT_DOUBLE_EQ(calendarIn("UTC").startOfDay(Date(kFriday)).timeIntervalSince1970(), 1614902400.0);
  // Just after midnight IST is the previous evening in UTC.
  const Date earlyMorning = ist(2021, 3, 6, 0, 15);
  EXPECT_EQ(calendarIn("Asia/Kolkata").startOfDay(earlyMorning), ist(2021, 3, 6));
  EXPECT_EQ(calendarIn("UTC").startOfDay(earlyMorning), Date(1614902400));
}

TEST(Calendar, DifferencesAcrossMonthEnds) {
  const auto cal = calendarIn("Asia/Kolkata");
  struct Case {
    Date from, to;
    CalendarComponents units;
    DateComponents expected;
  };
  auto dc = [](std::optional<int> y, std::optional<int> mo, std::optional<int> d, std::optional<int> h,
               std::optional<int> mi) {
    DateComponents c;
    c.year = y;
    c.month = mo;
    c.day = d;
    c.hour = h;
    c.minute = mi;
    return c;
  };
  const Case cases[] = {
      {ist(2021, 1, 31), ist(2021, 3, 1), {C::month, C::day}, dc({}, 1, 1, {}, {})},
      {ist(2021, 1, 31), ist(2021, 3, 1), {C::day}, dc({}, {}, 29, {}, {})},
      {ist(2024, 1, 31), ist(2024, 3, 1), {C::day}, dc({}, {}, 30, {}, {})},
      {ist(2020, 12, 31, 22), ist(2021, 1, 1, 1, 30), {C::day, C::hour, C::minute}, dc({}, {}, 0, 3, 30)},
      {ist(2021, 3, 5, 9, 7), ist(2021, 3, 3, 8), {C::day, C::hour, C::minute}, dc({}, {}, -2, -1, -7)},
      {ist(2019, 6, 15), ist(2021, 3, 5), {C::year, C::month, C::day}, dc(1, 8, 18, {}, {})},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(cal.dateComponents(c.units, c.from, c.to), c.expected)
        << c.from.timeIntervalSince1970() << " -> " << c.to.timeIntervalSince1970();
  }
}

TEST(Calendar, AddingClampsToTheMonthEnd) {
  const auto cal = calendarIn("Asia/Kolkata");
  EXPECT_EQ(cal.dateByAdding(C::month, 1, ist(2021, 1, 31, 10)), ist(2021, 2, 28, 10));
  EXPECT_EQ(cal.dateByAdding(C::month, 1, ist(2024, 1, 31)), ist(2024, 2, 29));
  EXPECT_EQ(cal.dateByAdding(C::day, 1, ist(2021, 2, 28, 23, 30)), ist(2021, 3, 1, 23, 30));
  EXPECT_EQ(cal.dateByAdding(C::year, -1, ist(2024, 2, 29)), ist(2023, 2, 28));
  EXPECT_EQ(cal.dateByAdding(C::minute, 90, ist(2021, 12, 31, 23, 0)), ist(2022, 1, 1, 0, 30));
  DateComponents monthAndDay;
  monthAndDay.month = 1;
  monthAndDay.day = 1;
  EXPECT_EQ(cal.dateByAdding(monthAndDay, ist(2021, 1, 31)), ist(2021, 3, 1));
}

TEST(Calendar, IntervalsOfUnits) {
  const auto cal = calendarIn("Asia/Kolkata");
  const auto month = cal.dateInterval(C::month, ist(2024, 2, 10, 13));
  ASSERT_TRUE(month);
  EXPECT_EQ(month->start, ist(2024, 2, 1));
  EXPECT_DOUBLE_EQ(month->duration, 29 * 86400.0);
  EXPECT_EQ(month->end(), ist(2024, 3, 1));
  const auto year = cal.dateInterval(C::year, ist(2021, 7, 1));
  ASSERT_TRUE(year);
  EXPECT_EQ(year->start, ist(2021, 1, 1));
  EXPECT_DOUBLE_EQ(year->duration, 365 * 86400.0);
  const auto hour = cal.dateInterval(C::hour, ist(2021, 3, 5, 9, 7));
  ASSERT_TRUE(hour);
  EXPECT_EQ(hour->start, ist(2021, 3, 5, 9));
  // Weeks start on the locale's first weekday: Sunday in the US, Monday in Britain. 2021-03-05 is a Friday.
  const auto usWeek = calendarIn("Asia/Kolkata", "en_US").dateInterval(C::weekOfYear, ist(2021, 3, 5, 9));
  const auto gbWeek = calendarIn("Asia/Kolkata", "en_GB").dateInterval(C::weekOfYear, ist(2021, 3, 5, 9));
  ASSERT_TRUE(usWeek && gbWeek);
  EXPECT_EQ(usWeek->start, ist(2021, 2, 28));
  EXPECT_EQ(gbWeek->start, ist(2021, 3, 1));
  EXPECT_DOUBLE_EQ(gbWeek->duration, 7 * 86400.0);
  EXPECT_FALSE(cal.dateInterval(C::era, ist(2021, 3, 5)).has_value());
}

TEST(Calendar, DaylightSavingDayIsShorter) {
  const auto ny = calendarIn("America/New_York");
  const auto day = ny.dateInterval(C::day, Date(1615730400)); // 2021-03-14 10:00 EDT
  ASSERT_TRUE(day);
  EXPECT_DOUBLE_EQ(day->duration, 23 * 3600.0);
  EXPECT_DOUBLE_EQ(ny.startOfDay(Date(1615730400)).timeIntervalSince1970(), 1615698000.0);
}

TEST(Calendar, SameDayDependsOnTheZone) {
  const Date lateEvening = ist(2021, 3, 5, 23, 59);
  const Date justAfterMidnight = ist(2021, 3, 6, 0, 1);
  EXPECT_FALSE(calendarIn("Asia/Kolkata").isDateInSameDay(lateEvening, justAfterMidnight));
  EXPECT_TRUE(calendarIn("UTC").isDateInSameDay(lateEvening, justAfterMidnight));
  EXPECT_TRUE(calendarIn("Asia/Kolkata").isDateInSameDay(ist(2021, 3, 5), lateEvening));
}

TEST(Calendar, DefaultsToTheDeviceZone) {
  TimeZone::setCurrent(TimeZone::ist());
  EXPECT_EQ(Calendar().timeZone(), TimeZone::ist());
  EXPECT_EQ(Calendar::current().component(C::hour, Date(kFriday)), 9);
  TimeZone::setCurrent(std::nullopt);
}

} // namespace
} // namespace foundation
