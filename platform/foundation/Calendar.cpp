#include "platform/foundation/Calendar.h"

#include "platform/foundation/internal/Icu.h"

#include <unicode/gregocal.h>

#include <array>
#include <cmath>

namespace foundation {

using namespace icu_glue;

namespace {

// Largest unit first: the order differences and additions work in.
constexpr std::array<CalendarComponent, 8> kOrder = {
    CalendarComponent::era, CalendarComponent::year, CalendarComponent::month,  CalendarComponent::weekOfYear,
    CalendarComponent::day, CalendarComponent::hour, CalendarComponent::minute, CalendarComponent::second,
};

std::optional<UCalendarDateFields> fieldOf(CalendarComponent c) {
  switch (c) {
  case CalendarComponent::era:
    return UCAL_ERA;
  case CalendarComponent::year:
    return UCAL_YEAR;
  case CalendarComponent::month:
    return UCAL_MONTH;
  case CalendarComponent::day:
    return UCAL_DATE;
  case CalendarComponent::hour:
    return UCAL_HOUR_OF_DAY;
  case CalendarComponent::minute:
    return UCAL_MINUTE;
  case CalendarComponent::second:
    return UCAL_SECOND;
  case CalendarComponent::weekday:
    return UCAL_DAY_OF_WEEK;
  case CalendarComponent::weekOfYear:
    return UCAL_WEEK_OF_YEAR;
  case CalendarComponent::nanosecond:
    return std::nullopt;
  }
  return std::nullopt;
}

// Nanoseconds past the whole second of `date`.
int nanosecondOf(Date date) {
  const double s = date.timeIntervalSince1970();
  double ns = std::round((s - std::floor(s)) * 1e9);
  if (ns >= 1e9) {
    ns = 1e9 - 1;
  }
  return static_cast<int>(ns);
}

} // namespace

std::unique_ptr<icu::Calendar> icu_glue::makeCalendar(const Calendar& calendar) {
  // Building a calendar loads locale data; keep one per thread and hand out copies.
  struct Cached {
    std::string zone;
    std::string locale;
    std::unique_ptr<icu::Calendar> prototype;
  };
  thread_local Cached cache;
  const std::string& zone = calendar.timeZone().identifier();
  const std::string& locale = calendar.locale().identifier();
  if (!cache.prototype || cache.zone != zone || cache.locale != locale) {
    UErrorCode status = U_ZERO_ERROR;
    auto cal = std::make_unique<icu::GregorianCalendar>(calendar.timeZone().impl().zone->clone(),
                                                        toIcu(calendar.locale()), status);
    if (U_FAILURE(status)) {
      return nullptr;
    }
    cache = Cached{zone, locale, std::move(cal)};
  }
  return std::unique_ptr<icu::Calendar>(cache.prototype->clone());
}

std::optional<int> DateComponents::value(CalendarComponent component) const {
  switch (component) {
  case CalendarComponent::era:
    return era;
  case CalendarComponent::year:
    return year;
  case CalendarComponent::month:
    return month;
  case CalendarComponent::day:
    return day;
  case CalendarComponent::hour:
    return hour;
  case CalendarComponent::minute:
    return minute;
  case CalendarComponent::second:
    return second;
  case CalendarComponent::nanosecond:
    return nanosecond;
  case CalendarComponent::weekday:
    return weekday;
  case CalendarComponent::weekOfYear:
    return weekOfYear;
  }
  return std::nullopt;
}

void DateComponents::setValue(CalendarComponent component, std::optional<int> v) {
  switch (component) {
  case CalendarComponent::era:
    era = v;
    break;
  case CalendarComponent::year:
    year = v;
    break;
  case CalendarComponent::month:
    month = v;
    break;
  case CalendarComponent::day:
    day = v;
    break;
  case CalendarComponent::hour:
    hour = v;
    break;
  case CalendarComponent::minute:
    minute = v;
    break;
  case CalendarComponent::second:
    second = v;
    break;
  case CalendarComponent::nanosecond:
    nanosecond = v;
    break;
  case CalendarComponent::weekday:
    weekday = v;
    break;
  case CalendarComponent::weekOfYear:
    weekOfYear = v;
    break;
  }
}

Calendar::Calendar() : timeZone_(TimeZone::current()), locale_(Locale::current()) {}

int Calendar::firstWeekday() const {
  auto cal = makeCalendar(*this);
  UErrorCode status = U_ZERO_ERROR;
  return cal ? static_cast<int>(cal->getFirstDayOfWeek(status)) : 1;
}

int Calendar::component(Component c, Date date) const {
  if (c == Component::nanosecond) {
    return nanosecondOf(date);
  }
  auto cal = makeCalendar(*this);
  if (!cal) {
    return 0;
  }
  UErrorCode status = U_ZERO_ERROR;
  cal->setTime(toUDate(date), status);
  const int v = cal->get(*fieldOf(c), status);
  if (U_FAILURE(status)) {
    return 0;
  }
  return c == Component::month ? v + 1 : v;
}

DateComponents Calendar::dateComponents(CalendarComponents components, Date date) const {
  DateComponents out;
  auto cal = makeCalendar(*this);
  if (!cal) {
    return out;
  }
  UErrorCode status = U_ZERO_ERROR;
  cal->setTime(toUDate(date), status);
  for (int i = 0; i <= static_cast<int>(Component::weekOfYear); ++i) {
    const auto c = static_cast<Component>(i);
    if (!components.contains(c)) {
      continue;
    }
    if (c == Component::nanosecond) {
      out.nanosecond = nanosecondOf(date);
      continue;
    }
    const int v = cal->get(*fieldOf(c), status);
    if (U_SUCCESS(status)) {
      out.setValue(c, c == Component::month ? v + 1 : v);
    }
  }
  return out;
}

DateComponents Calendar::dateComponents(CalendarComponents components, Date from, Date to) const {
  DateComponents out;
  auto cal = makeCalendar(*this);
  if (!cal) {
    return out;
  }
  UErrorCode status = U_ZERO_ERROR;
  cal->setTime(toUDate(from), status);
  const UDate target = toUDate(to);
  for (auto c : kOrder) {
    if (!components.contains(c)) {
      continue;
    }
    // fieldDifference moves the calendar forward by the whole units it counted.
    const int v = cal->fieldDifference(target, *fieldOf(c), status);
    if (U_FAILURE(status)) {
      return out;
    }
    out.setValue(c, v);
  }
  if (components.contains(Component::nanosecond)) {
    const double rest = to.timeIntervalSince1970() - fromUDate(cal->getTime(status)).timeIntervalSince1970();
    out.nanosecond = static_cast<int>(std::round(rest * 1e9));
  }
  return out;
}

std::optional<Date> Calendar::date(const DateComponents& c) const {
  auto cal = makeCalendar(*this);
  if (!cal) {
    return std::nullopt;
  }
  cal->clear();
  if (c.era) {
    cal->set(UCAL_ERA, *c.era);
  }
  cal->set(UCAL_YEAR, c.year.value_or(1));
  cal->set(UCAL_MONTH, c.month.value_or(1) - 1);
  cal->set(UCAL_DATE, c.day.value_or(1));
  cal->set(UCAL_HOUR_OF_DAY, c.hour.value_or(0));
  cal->set(UCAL_MINUTE, c.minute.value_or(0));
  cal->set(UCAL_SECOND, c.second.value_or(0));
  const int ns = c.nanosecond.value_or(0);
  cal->set(UCAL_MILLISECOND, ns / 1000000);
  UErrorCode status = U_ZERO_ERROR;
  const UDate ms = cal->getTime(status);
  if (U_FAILURE(status)) {
    return std::nullopt;
  }
  return fromUDate(ms).addingTimeInterval((ns % 1000000) / 1e9);
}

std::optional<Date> Calendar::dateByAdding(Component c, int value, Date date) const {
  if (c == Component::nanosecond) {
    return date.addingTimeInterval(value / 1e9);
  }
  auto cal = makeCalendar(*this);
  if (!cal) {
    return std::nullopt;
  }
  UErrorCode status = U_ZERO_ERROR;
  const double subMs = toUDate(date) - std::floor(toUDate(date));
  cal->setTime(std::floor(toUDate(date)), status);
  const auto field = c == Component::weekday ? UCAL_DATE : *fieldOf(c);
  cal->add(field, value, status);
  const UDate ms = cal->getTime(status);
  if (U_FAILURE(status)) {
    return std::nullopt;
  }
  return fromUDate(ms + subMs);
}

std::optional<Date> Calendar::dateByAdding(const DateComponents& components, Date date) const {
  std::optional<Date> result = date;
  for (auto c : kOrder) {
    if (auto v = components.value(c); v && result) {
      result = dateByAdding(c, *v, *result);
    }
  }
  if (components.nanosecond && result) {
    result = result->addingTimeInterval(*components.nanosecond / 1e9);
  }
  return result;
}

Date Calendar::startOfDay(Date date) const {
  auto interval = dateInterval(Component::day, date);
  return interval ? interval->start : date;
}

std::optional<DateInterval> Calendar::dateInterval(Component c, Date date) const {
  auto cal = makeCalendar(*this);
  if (!cal || c == Component::era || c == Component::nanosecond) {
    return std::nullopt;
  }
  UErrorCode status = U_ZERO_ERROR;
  cal->setTime(toUDate(date), status);
  // Clear every field below the unit, then step back to the week's first day for weeks.
  const bool week = c == Component::weekOfYear;
  const auto unitRank = [](Component x) {
    switch (x) {
    case Component::year:
      return 0;
    case Component::month:
      return 1;
    case Component::weekOfYear:
    case Component::weekday:
    case Component::day:
      return 2;
    case Component::hour:
      return 3;
    case Component::minute:
      return 4;
    default:
      return 5;
    }
  };
  const int rank = unitRank(c);
  if (rank < 1) {
    cal->set(UCAL_MONTH, 0);
  }
  if (rank < 2) {
    cal->set(UCAL_DATE, 1);
  }
  if (rank < 3) {
    cal->set(UCAL_HOUR_OF_DAY, 0);
  }
  if (rank < 4) {
    cal->set(UCAL_MINUTE, 0);
  }
  if (rank < 5) {
    cal->set(UCAL_SECOND, 0);
  }
  cal->set(UCAL_MILLISECOND, 0);
  if (week) {
    const int back = (cal->get(UCAL_DAY_OF_WEEK, status) - cal->getFirstDayOfWeek(status) + 7) % 7;
    cal->add(UCAL_DATE, -back, status);
  }
  const UDate start = cal->getTime(status);
  const auto stepField = week ? UCAL_WEEK_OF_YEAR : (c == Component::weekday ? UCAL_DATE : *fieldOf(c));
  cal->add(stepField, 1, status);
  const UDate end = cal->getTime(status);
  if (U_FAILURE(status)) {
    return std::nullopt;
  }
  return DateInterval{fromUDate(start), (end - start) / 1000.0};
}

bool Calendar::isDateInSameDay(Date date, Date other) const {
  const CalendarComponents ymd{Component::era, Component::year, Component::month, Component::day};
  return dateComponents(ymd, date) == dateComponents(ymd, other);
}

} // namespace foundation
