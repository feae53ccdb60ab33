// Turns dates into text and back by an ICU date pattern ("dd MMM yyyy, hh:mm a").
#pragma once

#include "platform/foundation/Calendar.h"
#include "platform/foundation/Date.h"
#include "platform/foundation/Locale.h"
#include "platform/foundation/TimeZone.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace foundation {

/// Each formatter keeps its own locale, zone and calendar (taken from the device when created) and builds its
/// ICU formatter once, again only after a property changes. Safe to use from several threads.
class DateFormatter {
public:
  DateFormatter();
  ~DateFormatter();
  DateFormatter(const DateFormatter& other);
  DateFormatter& operator=(const DateFormatter& other);

  /// An ICU pattern; empty by default (which formats to an empty text and parses nothing).
  const std::string& dateFormat() const { return dateFormat_; }
  void setDateFormat(std::string pattern);
  const Locale& locale() const { return locale_; }
  void setLocale(Locale locale);
  const TimeZone& timeZone() const { return timeZone_; }
  void setTimeZone(TimeZone zone);
  /// Gregorian; only its time zone is used when formatting is done by `timeZone`.
  const Calendar& calendar() const { return calendar_; }
  void setCalendar(Calendar calendar);
  /// Lenient parsing accepts texts that only roughly follow the pattern; off by default.
  bool isLenient() const { return lenient_; }
  void setLenient(bool lenient);

  /// The date written by the pattern; empty when the pattern is empty or invalid.
  std::string string(Date date) const;
  /// The date the whole text names; absent when it does not follow the pattern or has anything left over.
  std::optional<Date> date(std::string_view text) const;

private:
  struct Impl;
  void invalidate();

  std::string dateFormat_;
  Locale locale_;
  TimeZone timeZone_;
  Calendar calendar_;
  bool lenient_ = false;
  std::unique_ptr<Impl> impl_;
};

} // namespace foundation
