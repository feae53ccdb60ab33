// Gregorian calendar arithmetic in a time zone: components of dates, start of day, adding and spans of units.
#pragma once

#include "platform/foundation/Date.h"
#include "platform/foundation/Locale.h"
#include "platform/foundation/TimeZone.h"

#include <cstdint>
#include <initializer_list>
#include <optional>

namespace foundation {

enum class CalendarComponent : std::uint8_t {
  era,
  year,
  month,
  day,
  hour,
  minute,
  second,
  nanosecond,
  weekday,    ///< 1 = Sunday ... 7 = Saturday
  weekOfYear, ///< week of the year by the calendar's first weekday
};

/// A set of calendar components.
class CalendarComponents {
public:
  constexpr CalendarComponents() = default;
  constexpr CalendarComponents(std::initializer_list<CalendarComponent> list) {
    for (auto c : list) {
      insert(c);
    }
  }
  constexpr void insert(CalendarComponent c) { bits_ |= bit(c); }
  constexpr bool contains(CalendarComponent c) const { return (bits_ & bit(c)) != 0; }

private:
  static constexpr std::uint32_t bit(CalendarComponent c) { return 1u << static_cast<unsigned>(c); }
  std::uint32_t bits_ = 0;
};

/// A date or a span split into calendar units; every unit is optional.
struct DateComponents {
  std::optional<int> era;
  std::optional<int> year;
  std::optional<int> month; ///< 1 ... 12
  std::optional<int> day;
  std::optional<int> hour;
  std::optional<int> minute;
  std::optional<int> second;
  std::optional<int> nanosecond;
  std::optional<int> weekday;
  std::optional<int> weekOfYear;

  std::optional<int> value(CalendarComponent component) const;
  void setValue(CalendarComponent component, std::optional<int> value);

  friend bool operator==(const DateComponents&, const DateComponents&) = default;
};

/// A span of time from `start` lasting `duration` seconds.
struct DateInterval {
  Date start;
  TimeInterval duration = 0;

  Date end() const { return start.addingTimeInterval(duration); }
  /// Whether `date` lies in [start, end].
  bool contains(Date date) const { return start <= date && date <= end(); }

  friend bool operator==(const DateInterval&, const DateInterval&) = default;
};

/// The Gregorian calendar in a time zone (the device zone unless set).
class Calendar {
public:
  using Component = CalendarComponent;

  /// Gregorian, in the device time zone and locale.
  Calendar();
  /// The device's calendar: Gregorian, device time zone and locale.
  static Calendar current() { return Calendar(); }

  const TimeZone& timeZone() const { return timeZone_; }
  void setTimeZone(TimeZone zone) { timeZone_ = std::move(zone); }
  /// The locale decides the first day of the week.
  const Locale& locale() const { return locale_; }
  void setLocale(Locale locale) { locale_ = std::move(locale); }
  /// 1 = Sunday ... 7 = Saturday, from the locale.
  int firstWeekday() const;

  /// The value of one component of `date` (1-based month, weekday 1 = Sunday).
  int component(Component component, Date date) const;
  /// The requested components of `date`.
  DateComponents dateComponents(CalendarComponents components, Date date) const;
  /// The difference from `from` to `to` in the requested units, largest first: each unit takes as many whole
  /// units as fit, the smaller ones share the rest. Negative when `to` is before `from`.
  DateComponents dateComponents(CalendarComponents components, Date from, Date to) const;

  /// The date that the components name; missing units take their smallest value (year 1, January, day 1,
  /// midnight). Out-of-range values carry over (month 13 is January of the next year).
  std::optional<Date> date(const DateComponents& components) const;
  /// `date` moved by `value` of `component`; the day of the month is clamped (Jan 31 + 1 month = Feb 28/29).
  std::optional<Date> dateByAdding(Component component, int value, Date date) const;
  /// `date` moved by each unit set in `components`, largest first.
  std::optional<Date> dateByAdding(const DateComponents& components, Date date) const;

  /// Midnight at the start of the day containing `date`.
  Date startOfDay(Date date) const;
  /// The whole `component` (era, year, month, day, hour, minute, second, weekOfYear) containing `date`.
  std::optional<DateInterval> dateInterval(Component component, Date date) const;

  /// Whether both dates fall on the same calendar day in this calendar's zone.
  bool isDateInSameDay(Date date, Date other) const;
  /// Whether `date` falls on today (by `Date::now()`) in this calendar's zone.
  bool isDateInToday(Date date) const;

private:
  TimeZone timeZone_;
  Locale locale_;
};

} // namespace foundation
