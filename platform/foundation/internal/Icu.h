// Shared ICU glue for the foundation sources. Included from .cpp files only.
#pragma once

#include "platform/foundation/Calendar.h"
#include "platform/foundation/Locale.h"
#include "platform/foundation/TimeZone.h"

#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <memory>
#include <string>
#include <string_view>

namespace foundation {

struct TimeZone::Impl {
  std::string identifier;
  std::unique_ptr<icu::TimeZone> zone;
};

namespace icu_glue {

inline icu::UnicodeString toUnicode(std::string_view text) {
  return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())));
}

inline std::string toUtf8(const icu::UnicodeString& text) {
  std::string out;
  text.toUTF8String(out);
  return out;
}

inline icu::Locale toIcu(const Locale& locale) {
  return icu::Locale(locale.identifier().c_str());
}

/// Milliseconds since 1970 for ICU, from seconds.
inline UDate toUDate(Date date) {
  return date.timeIntervalSince1970() * 1000.0;
}
inline Date fromUDate(UDate ms) {
  return Date(ms / 1000.0);
}

/// A fresh Gregorian calendar in the zone and locale of `calendar`, lenient, with the date unset.
std::unique_ptr<icu::Calendar> makeCalendar(const Calendar& calendar);

} // namespace icu_glue
} // namespace foundation
