// Kept apart from Date.cpp so code that never asks for the current time does not need the clock.
#include "platform/foundation/Calendar.h"
#include "platform/foundation/Clock.h"
#include "platform/foundation/Date.h"

namespace foundation {

Date Date::now() {
  return Date(toSeconds(Clock::current().now()));
}

bool Calendar::isDateInToday(Date date) const {
  return isDateInSameDay(date, Date::now());
}

} // namespace foundation
