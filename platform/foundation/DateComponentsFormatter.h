// Writes a span of time in words, such as "2 days, 3 hours".
#pragma once

#include "platform/foundation/Calendar.h"
#include "platform/foundation/Date.h"

#include <memory>
#include <optional>
#include <string>

namespace foundation {

class DateComponentsFormatter {
public:
  enum class UnitsStyle {
    abbreviated, ///< "2d 3h"
    short_,      ///< "2 days, 3 hr"
    full,        ///< "2 days, 3 hours"
  };

  DateComponentsFormatter();
  ~DateComponentsFormatter();
  DateComponentsFormatter(const DateComponentsFormatter&) = delete;
  DateComponentsFormatter& operator=(const DateComponentsFormatter&) = delete;
  DateComponentsFormatter(DateComponentsFormatter&&) noexcept;
  DateComponentsFormatter& operator=(DateComponentsFormatter&&) noexcept;

  /// Units that may appear, from day, hour, minute and second; by default day, hour, minute and second.
  CalendarComponents allowedUnits() const { return allowedUnits_; }
  void setAllowedUnits(CalendarComponents units);
  UnitsStyle unitsStyle() const { return unitsStyle_; }
  void setUnitsStyle(UnitsStyle style);
  /// At most this many units, from the largest non-zero one (0 = no limit); the rest is cut off.
  int maximumUnitCount() const { return maximumUnitCount_; }
  void setMaximumUnitCount(int count);
  /// The calendar whose locale names the units and whose days are counted between two dates.
  const Calendar& calendar() const { return calendar_; }
  void setCalendar(Calendar calendar);

  /// The span in the allowed units, e.g. 183600 s -> "2 days, 3 hours". Zero units are left out; a span with
  /// none shows zero of the smallest allowed unit ("0 minutes"). A negative span gives negative counts.
  /// Absent when no unit is allowed or ICU cannot format.
  std::optional<std::string> string(TimeInterval interval) const;
  /// The span from `start` to `end`, counting calendar days in the calendar's zone.
  std::optional<std::string> string(Date start, Date end) const;

private:
  struct Impl;
  std::optional<std::string> format(const DateComponents& components) const;

  CalendarComponents allowedUnits_;
  UnitsStyle unitsStyle_ = UnitsStyle::full;
  int maximumUnitCount_ = 0;
  Calendar calendar_;
  std::unique_ptr<Impl> impl_;
};

} // namespace foundation
