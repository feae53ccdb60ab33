// Date patterns, epoch times in Indian Standard Time, day counts and ordinals around midnight IST.
#include "Dazizo/Formatting/DateFormatting.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/Locale.h"

#include <gtest/gtest.h>

using namespace dazizo;
using foundation::Date;

namespace {

/// 2021-03-05 09:07:09.999 IST.
constexpr std::int64_t kMorningMs = 1'614'915'429'999;
/// Milliseconds of an IST wall-clock time on 5 March 2021.
constexpr std::int64_t istOnMarch5(int hour, int minute) {
  return (1'614'882'600LL + hour * 3600 + minute * 60) * 1000; // 1614882600 = 2021-03-05 00:00 IST
}

class DateFormattingTest : public ::testing::Test {
protected:
  void SetUp() override {
    foundation::Locale::setCurrent(foundation::Locale("en_US"));
    foundation::TimeZone::setCurrent(foundation::TimeZone::withIdentifier("America/New_York"));
  }
  void TearDown() override {
    foundation::Locale::setCurrent(std::nullopt);
    foundation::TimeZone::setCurrent(std::nullopt);
  }
};

TEST_F(DateFormattingTest, PatternsRoundTripExactly) {
  EXPECT_EQ(dateFormatFromRawValue("dd MMM yyyy"), DateFormat::ddMMMyyyy);
  EXPECT_EQ(dateFormatFromRawValue("dd MMM yyyy "), std::nullopt);
  EXPECT_EQ(dateFormatFromRawValue("DD MMM YYYY"), std::nullopt);
  EXPECT_EQ(rawValue(DateFormat::ddMMM).size(), 8u);
  for (std::size_t i = 0; i < kDateFormatCount; ++i) {
    const auto format = static_cast<DateFormat>(i);
    EXPECT_EQ(dateFormatFromRawValue(rawValue(format)), format);
  }
}

TEST_F(DateFormattingTest, EpochTimesAreWrittenInIndianTimeOnAnyDevice) {
  struct Case {
    std::int64_t ms;
    DateFormat format;
    const char* text;
  };
  for (const Case& c : {
           Case{kMorningMs, DateFormat::ddMMMyyyyhhmma, "05 Mar 2021, 09:07 AM"},
           Case{kMorningMs, DateFormat::YYYYMMDDHHMMA, "2021-03-05T09:07:09+0530"},
           Case{kMorningMs, DateFormat::edMMyyyy, "Friday, 05-Mar-2021"},
           Case{kMorningMs, DateFormat::MMMddha, "Mar 5, 9 AM"},
           Case{kMorningMs, DateFormat::ddMMM, "05 \n Mar"},
           Case{-1, DateFormat::ddMMMyyyyhhmma, "01 Jan 1970, 05:30 AM"},
           Case{istOnMarch5(0, 30), DateFormat::yyyyMMddkkmmss, "2021-03-05 24:30:00"},
           Case{istOnMarch5(21, 7), DateFormat::ddMMyyyyhhmmssWithDash, "05-03-2021 09:07:00"},
           Case{std::numeric_limits<std::int64_t>::max(), DateFormat::yyyy, "NA"},
       }) {
    EXPECT_EQ(epoch_ext::toDateRepresentation(c.ms, c.format), c.text) << c.ms;
  }
}

TEST_F(DateFormattingTest, ShiftedDateIsTheIndianWallClockWrittenAsUTC) {
  EXPECT_EQ(epoch_ext::toDate(0), Date(19'800));
  EXPECT_EQ(epoch_ext::toDate(kMorningMs), Date(1'614'915'429 + 19'800));
}

TEST_F(DateFormattingTest, StartOfDayAndOrdinalsReadTheIndianDayAroundMidnight) {
  struct Case {
    std::int64_t ms;
    Date start;
    const char* ordinal;
  };
  const Date march5 = Date(1'614'882'600);
  const Date march6 = march5.addingTimeInterval(86'400);
  for (const Case& c : {
           Case{istOnMarch5(0, 0), march5, "5th"},
           Case{istOnMarch5(18, 29), march5, "5th"},
           Case{istOnMarch5(18, 31), march5, "5th"},
           Case{istOnMarch5(23, 59), march5, "5th"},
           Case{istOnMarch5(24, 15), march6, "6th"},
       }) {
    EXPECT_EQ(epoch_ext::getStartOfDate(c.ms), c.start) << c.ms;
    EXPECT_EQ(epoch_ext::getDayOrdinal(c.ms), c.ordinal) << c.ms;
  }
  const auto late = epoch_ext::getOrdinalWithDateRepresentation(istOnMarch5(23, 0), DateFormat::MMMyyyy);
  EXPECT_EQ(late.ordinalDay, "5th");
  EXPECT_EQ(late.dateRepresentationInString, "5th Mar 2021");
}

TEST_F(DateFormattingTest, DaySuffixesAndOrdinals) {
  struct Case {
    std::int64_t day;
    const char* suffix;
  };
  for (const Case& c :
       {Case{1, "st"}, Case{2, "nd"}, Case{3, "rd"}, Case{11, "th"}, Case{12, "th"}, Case{13, "th"}, Case{21, "st"},
        Case{22, "nd"}, Case{23, "rd"}, Case{31, "st"}, Case{0, "th"}, Case{32, "th"}}) {
    EXPECT_EQ(epoch_ext::getDaySuffix(c.day), c.suffix) << c.day;
  }
  EXPECT_EQ(epoch_ext::toOrdinalRepresentation(101), "101st");
  EXPECT_EQ(epoch_ext::toOrdinalRepresentation(111), "111th");
  EXPECT_EQ(epoch_ext::toOrdinalRepresentation(22), "22nd");
  EXPECT_EQ(epoch_ext::toString(-42), "-42");
}

TEST_F(DateFormattingTest, DaysBetweenCountIndianCalendarDays) {
  const Date lateNight = Date(istOnMarch5(23, 59) / 1000);
  const Date nextMorning = Date(istOnMarch5(24, 1) / 1000);
  EXPECT_EQ(date_ext::daysBetweenDate(lateNight, nextMorning), 1);
  EXPECT_EQ(date_ext::daysBetweenDate(nextMorning, lateNight), -1);
  EXPECT_EQ(date_ext::daysBetweenDate(lateNight, lateNight.addingTimeInterval(-3600)), 0);
  EXPECT_EQ(date_ext::daysBetweenDate(std::nullopt, lateNight), std::nullopt);
}

TEST_F(DateFormattingTest, ParsingAndDeviceZoneFormatting) {
  foundation::TimeZone::setCurrent(foundation::TimeZone::gmt());
  const auto parsed = date_ext::dateFor(std::string("dd/MM/yyyy"), std::string("05/03/2021"));
  ASSERT_TRUE(parsed.has_value());
  EXPECT_EQ(date_ext::toString(*parsed, DateFormat::dMMMyyyy), "5 Mar 2021");
  EXPECT_EQ(date_ext::dateFor(std::string("dd/MM/yyyy"), std::string("2021-03-05")), std::nullopt);
  EXPECT_EQ(date_ext::dateFor(std::nullopt, std::string("05/03/2021")), std::nullopt);
  EXPECT_EQ(date_ext::dateString(*parsed, "yyyy"), "2021");

  const auto leapDay = date_ext::dateFor(std::string("yyyy-MM-dd"), std::string("2024-02-29"));
  EXPECT_EQ(date_ext::toString(date_ext::removingYears(*leapDay, 1), DateFormat::yyyyMMdd), "2023-02-28");
}

TEST_F(DateFormattingTest, MonthRangesNameMonthsOnly) {
  foundation::TimeZone::setCurrent(foundation::TimeZone::gmt());
  const double march = 1'614'915'429;
  const double june = 1'623'000'000;
  EXPECT_EQ(date_ext::monthRangeStringFrom(march, std::nullopt), "March - Present");
  EXPECT_EQ(date_ext::monthRangeStringFrom(march, june), "March - June");
}

TEST_F(DateFormattingTest, ElapsedHoursTodayAndSpansFollowTheClock) {
  foundation::ScopedVirtualClock clock;
  const Date now = Date::now();
  EXPECT_FALSE(date_ext::hoursElapsed(now.addingTimeInterval(-2 * 3600), 2));
  EXPECT_FALSE(date_ext::hoursElapsed(now.addingTimeInterval(-2 * 3600 - 60), 2));
  EXPECT_TRUE(date_ext::hoursElapsed(now.addingTimeInterval(-3 * 3600), 2));
  EXPECT_EQ(date_ext::differenceInMinutes(now.addingTimeInterval(-600)).value(foundation::CalendarComponent::minute),
            10);
  EXPECT_TRUE(date_ext::isDateInToday(now));
  EXPECT_FALSE(date_ext::isDateInToday(now.addingTimeInterval(-86'400)));
  EXPECT_EQ(date_ext::offset(now.addingTimeInterval(28 * 3600), now), "1 day, 4 hours");
  EXPECT_EQ(date_ext::getCurrentISTDate(), now.addingTimeInterval(19'800));
}

} // namespace
