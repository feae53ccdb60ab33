#include "Dazizo/Formatting/DateFormatting.h"

#include "platform/foundation/DateFormatter.h"
#include "platform/foundation/NumberFormatter.h"

#include <cassert>
#include <cmath>

namespace dazizo {

using foundation::Calendar;
using foundation::CalendarComponent;
using foundation::Date;
using foundation::DateFormatter;
using foundation::TimeZone;

namespace {
constexpr std::array<std::string_view, kDateFormatCount> kPatterns{
    "dd MMM yyyy",
    "MMM yyyy",
    "dd/MM/yyyy",
    "MMMM yyyy",
    "MMM d yyyy, hh:mm a",
    "dd MMM yyyy, hh:mm a",
    "yyyy-MM-dd kk:mm:ss",
    "dd MMM, hh:mm a",
    "MMM dd, yyyy",
    "d MMM yyyy",
    "MM yy",
    "yyyy",
    "yyyy-MM-dd'T'HH:mm:ssZ",
    "dd-MM-yyyy hh:mm:ss",
    "hh:mm:ss a",
    "yyyy-MM-dd",
    "EEEE, dd-MMM-yyyy",
    "MMM d, h a",
    "dd \n MMM",
    "hh:mm a",
    "dd MM yy, hh:mm a",
};

/// A new formatter with the Gregorian calendar and the device's other settings.
DateFormatter gregorianDateFormatter(std::string_view pattern) {
  DateFormatter formatter;
  formatter.setCalendar(Calendar());
  formatter.setDateFormat(std::string(pattern));
  return formatter;
}

std::optional<Calendar> istCalendar() {
  const auto zone = indianStandardTime();
  if (!zone) {
    return std::nullopt;
  }
  Calendar calendar = Calendar::current();
  calendar.setTimeZone(*zone);
  return calendar;
}

Date secondsDate(std::int64_t milliseconds) {
  return Date::fromTimeIntervalSince1970(static_cast<double>(milliseconds / 1000));
}
} // namespace

std::string_view rawValue(DateFormat format) {
  return kPatterns[static_cast<std::size_t>(format)];
}

std::optional<DateFormat> dateFormatFromRawValue(std::string_view pattern) {
  for (std::size_t i = 0; i < kPatterns.size(); ++i) {
    if (kPatterns[i] == pattern) {
      return static_cast<DateFormat>(i);
    }
  }
  return std::nullopt;
}

std::optional<TimeZone> indianStandardTime() {
  return TimeZone::withAbbreviation("IST");
}

namespace date_formatters {
const foundation::DateComponentsFormatter& dateComponentsFormatter() {
  static const foundation::DateComponentsFormatter formatter = [] {
    foundation::DateComponentsFormatter f;
    f.setAllowedUnits({CalendarComponent::day, CalendarComponent::hour, CalendarComponent::minute});
    f.setMaximumUnitCount(2);
    f.setUnitsStyle(foundation::DateComponentsFormatter::UnitsStyle::full);
    return f;
  }();
  return formatter;
}
} // namespace date_formatters

namespace date_ext {

std::string toString(Date date, DateFormat format) {
  return toString(date, rawValue(format));
}

std::string toString(Date date, std::string_view pattern) {
  DateFormatter formatter = gregorianDateFormatter(pattern);
  formatter.setLocale(foundation::Locale::current());
  return formatter.string(date);
}

std::optional<std::string> dateString(Date date, std::string_view inFormat) {
  return gregorianDateFormatter(inFormat).string(date);
}

std::optional<Date> dateFor(const std::optional<std::string>& format, const std::optional<std::string>& dateString) {
  if (!format || !dateString) {
    return std::nullopt;
  }
  return gregorianDateFormatter(*format).date(*dateString);
}

std::optional<int> daysBetweenDate(std::optional<Date> from, std::optional<Date> to) {
  const auto calendar = istCalendar();
  if (!from || !to || !calendar) {
    return std::nullopt;
  }
  const auto days =
      calendar->dateComponents({CalendarComponent::day}, calendar->startOfDay(*from), calendar->startOfDay(*to));
  return days.value(CalendarComponent::day);
}

bool isDateInToday(Date date) {
  const auto calendar = istCalendar();
  return calendar && calendar->isDateInToday(date);
}

Date getCurrentISTDate() {
  const Date now = Date::now();
  const auto zone = indianStandardTime();
  return zone ? now.addingTimeInterval(zone->secondsFromGMT(now)) : now;
}

std::optional<Date> localDate() {
  const Date now = Date::now();
  return Calendar::current().dateByAdding(CalendarComponent::second, TimeZone::current().secondsFromGMT(now), now);
}

std::optional<std::string> monthRangeStringFrom(double startDateEpoch, std::optional<double> endDateEpoch) {
  const Calendar calendar = Calendar::current();
  const Date start = Date::fromTimeIntervalSince1970(startDateEpoch);
  const int month = calendar.component(CalendarComponent::month, start);
  if (month < 1 || month > 12) {
    assert(false && "could not get month");
    return std::nullopt;
  }
  const DateFormatter names = gregorianDateFormatter("MMMM");
  std::string endName = "Present";
  if (endDateEpoch) {
    endName = names.string(Date::fromTimeIntervalSince1970(*endDateEpoch));
  }
  return names.string(start) + " - " + endName;
}

Date removingYears(Date date, int years) {
  return Calendar::current().dateByAdding(CalendarComponent::year, -years, date).value_or(date);
}

bool hoursElapsed(Date date, int hours) {
  const auto elapsed = Calendar::current().dateComponents({CalendarComponent::hour}, date, Date::now());
  const auto whole = elapsed.value(CalendarComponent::hour);
  return whole && *whole > hours;
}

std::optional<std::string> offset(Date date, Date from) {
  return date_formatters::dateComponentsFormatter().string(from, date);
}

foundation::DateComponents differenceInMinutes(Date to) {
  return Calendar::current().dateComponents({CalendarComponent::minute}, to, Date::now());
}

} // namespace date_ext

namespace epoch_ext {

std::string toDateRepresentation(std::int64_t milliseconds, std::string_view pattern) {
  const std::int64_t seconds = milliseconds / 1000;
  constexpr std::int64_t exact = std::int64_t{1} << 53;
  if (seconds > exact || seconds < -exact) {
    return "NA";
  }
  DateFormatter formatter;
  if (const auto zone = indianStandardTime()) {
    formatter.setTimeZone(*zone);
  }
  formatter.setDateFormat(std::string(pattern));
  return formatter.string(secondsDate(milliseconds));
}

std::string toDateRepresentation(std::int64_t milliseconds, DateFormat format) {
  return toDateRepresentation(milliseconds, rawValue(format));
}

Date toDate(std::int64_t milliseconds) {
  const Date date = secondsDate(milliseconds);
  const auto zone = indianStandardTime();
  return zone ? date.addingTimeInterval(zone->secondsFromGMT(Date::now())) : date;
}

std::optional<Date> getStartOfDate(std::int64_t milliseconds) {
  const auto calendar = istCalendar();
  if (!calendar) {
    return std::nullopt;
  }
  return calendar->startOfDay(secondsDate(milliseconds));
}

std::string getDaySuffix(std::int64_t day) {
  switch (day) {
  case 1:
  case 21:
  case 31:
    return "st";
  case 2:
  case 22:
    return "nd";
  case 3:
  case 23:
    return "rd";
  default:
    return "th";
  }
}

std::string toOrdinalRepresentation(std::int64_t number) {
  foundation::NumberFormatter formatter;
  formatter.setNumberStyle(foundation::NumberFormatter::Style::ordinal);
  return formatter.string(static_cast<double>(number)).value_or(std::to_string(number));
}

namespace {
/// The day of the month of the instant in Indian Standard Time (the device's zone when there is none).
int istDayOfMonth(std::int64_t milliseconds) {
  const Calendar calendar = istCalendar().value_or(Calendar::current());
  return calendar.component(CalendarComponent::day, secondsDate(milliseconds));
}
} // namespace

std::string getDayOrdinal(std::int64_t milliseconds) {
  return toOrdinalRepresentation(istDayOfMonth(milliseconds));
}

OrdinalWithDate getOrdinalWithDateRepresentation(std::int64_t milliseconds, DateFormat format) {
  OrdinalWithDate result;
  result.ordinalDay = toOrdinalRepresentation(istDayOfMonth(milliseconds));
  DateFormatter formatter = gregorianDateFormatter(rawValue(format));
  formatter.setLocale(foundation::Locale::current());
  if (const auto zone = indianStandardTime()) {
    formatter.setTimeZone(*zone);
  }
  result.dateRepresentationInString = result.ordinalDay + " " + formatter.string(secondsDate(milliseconds));
  return result;
}

std::string toString(std::int64_t number) {
  return std::to_string(number);
}

} // namespace epoch_ext

} // namespace dazizo
