// Dates and epoch times: the named patterns, formatting and parsing, day counts and ordinals, all with Indian
// Standard Time as the market's zone.
#pragma once

#include "platform/foundation/Calendar.h"
#include "platform/foundation/Date.h"
#include "platform/foundation/DateComponentsFormatter.h"
#include "platform/foundation/TimeZone.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dazizo {

/// The kit's date patterns (Unicode date-pattern syntax); the name does not always spell the pattern.
enum class DateFormat {
  ddMMMyyyy,
  MMMyyyy,
  ddMMyyyyWithSlash,
  MMMMMyyyy,
  MMMdyyyyhhmma,
  ddMMMyyyyhhmma,
  yyyyMMddkkmmss,
  ddMMMhhmma,
  MMMddyyyy,
  dMMMyyyy,
  MMyy,
  yyyy,
  YYYYMMDDHHMMA,
  ddMMyyyyhhmmssWithDash,
  hhmmssa,
  yyyyMMdd,
  edMMyyyy,
  MMMddha,
  ddMMM,
  hhmma,
  ddMMyyhhmma,
};
inline constexpr std::size_t kDateFormatCount = 21;
std::string_view rawValue(DateFormat format);
/// The format whose pattern is exactly `pattern`, or none.
std::optional<DateFormat> dateFormatFromRawValue(std::string_view pattern);

namespace date_formatters {
/// Days, hours and minutes, at most two units, full names ("2 days, 3 hours"); made once, only read after.
const foundation::DateComponentsFormatter& dateComponentsFormatter();
} // namespace date_formatters

/// Indian Standard Time, looked up by its abbreviation on every call; none when the system has no such zone.
std::optional<foundation::TimeZone> indianStandardTime();

namespace date_ext {
/// Gregorian calendar, device locale and zone.
std::string toString(foundation::Date date, DateFormat format);
std::string toString(foundation::Date date, std::string_view pattern);
std::optional<std::string> dateString(foundation::Date date, std::string_view inFormat);
/// None when either is absent or the text does not match the pattern.
std::optional<foundation::Date> dateFor(const std::optional<std::string>& format,
                                        const std::optional<std::string>& dateString);
/// Days from the first date's Indian calendar day to the second's; none when either is absent.
std::optional<int> daysBetweenDate(std::optional<foundation::Date> from, std::optional<foundation::Date> to);
bool isDateInToday(foundation::Date date);
/// Now, moved forward by the offset of Indian Standard Time: the Indian wall-clock time written as if in UTC.
foundation::Date getCurrentISTDate();
/// Now, moved forward by the device zone's offset.
std::optional<foundation::Date> localDate();
/// "March - Present" or "January - June" from epoch seconds, in the device zone; none when the start month
/// cannot be named.
std::optional<std::string> monthRangeStringFrom(double startDateEpoch, std::optional<double> endDateEpoch);
/// The calendar's clamping applies: 29 Feb 2024 less one year is 28 Feb 2023.
foundation::Date removingYears(foundation::Date date, int years);
/// Whether strictly more than `hours` whole hours have passed since `date`.
bool hoursElapsed(foundation::Date date, int hours);
/// The span from `from` to `date`, as "1 day, 4 hours".
std::optional<std::string> offset(foundation::Date date, foundation::Date from);
/// Minutes from `to` until now.
foundation::DateComponents differenceInMinutes(foundation::Date to);
} // namespace date_ext

/// Epoch times in milliseconds, as the back-end sends them.
namespace epoch_ext {
/// Whole seconds (truncated toward zero) formatted in Indian Standard Time; "NA" beyond exact doubles.
std::string toDateRepresentation(std::int64_t milliseconds, std::string_view pattern);
std::string toDateRepresentation(std::int64_t milliseconds, DateFormat format);
/// The Indian wall-clock time written as if in UTC (the instant shifted by +05:30).
foundation::Date toDate(std::int64_t milliseconds);
/// The start of the Indian calendar day of the instant.
std::optional<foundation::Date> getStartOfDate(std::int64_t milliseconds);
/// "st", "nd", "rd" or "th" of a day of the month.
std::string getDaySuffix(std::int64_t day);
/// "1st", "22nd", "111th" in the device locale.
std::string toOrdinalRepresentation(std::int64_t number);
/// The ordinal of the Indian calendar day of the instant.
std::string getDayOrdinal(std::int64_t milliseconds);
struct OrdinalWithDate {
  std::string ordinalDay;
  std::string dateRepresentationInString;
};
/// The ordinal day and, after a space, the instant in `format`, both read in Indian Standard Time.
OrdinalWithDate getOrdinalWithDateRepresentation(std::int64_t milliseconds, DateFormat format);
std::string toString(std::int64_t number);
} // namespace epoch_ext

} // namespace dazizo
