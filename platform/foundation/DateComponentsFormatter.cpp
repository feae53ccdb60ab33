#include "platform/foundation/DateComponentsFormatter.h"

#include "platform/foundation/internal/Icu.h"

#include <unicode/measfmt.h>
#include <unicode/measunit.h>
#include <unicode/measure.h>

#include <cmath>
#include <mutex>
#include <vector>

namespace foundation {

using namespace icu_glue;

namespace {

using C = CalendarComponent;
constexpr C kUnits[] = {C::day, C::hour, C::minute, C::second};
constexpr std::int64_t kSeconds[] = {86400, 3600, 60, 1};

icu::MeasureUnit unitOf(C c) {
  switch (c) {
  case C::day:
    return icu::MeasureUnit::getDay();
  case C::hour:
    return icu::MeasureUnit::getHour();
  case C::minute:
    return icu::MeasureUnit::getMinute();
  default:
    return icu::MeasureUnit::getSecond();
  }
}

} // namespace

struct DateComponentsFormatter::Impl {
  std::mutex mutex;
  std::unique_ptr<icu::MeasureFormat> format;
  std::string locale;
  UnitsStyle style = UnitsStyle::full;
};

DateComponentsFormatter::DateComponentsFormatter()
    : allowedUnits_{C::day, C::hour, C::minute, C::second}, impl_(std::make_unique<Impl>()) {}

DateComponentsFormatter::~DateComponentsFormatter() = default;
DateComponentsFormatter::DateComponentsFormatter(DateComponentsFormatter&&) noexcept = default;
DateComponentsFormatter& DateComponentsFormatter::operator=(DateComponentsFormatter&&) noexcept = default;

void DateComponentsFormatter::setAllowedUnits(CalendarComponents units) {
  allowedUnits_ = units;
}
void DateComponentsFormatter::setUnitsStyle(UnitsStyle style) {
  unitsStyle_ = style;
}
void DateComponentsFormatter::setMaximumUnitCount(int count) {
  maximumUnitCount_ = count < 0 ? 0 : count;
}
void DateComponentsFormatter::setCalendar(Calendar calendar) {
  calendar_ = std::move(calendar);
}

std::optional<std::string> DateComponentsFormatter::string(TimeInterval interval) const {
  if (!std::isfinite(interval) || std::fabs(interval) > 9e15) {
    return std::nullopt;
  }
  const bool negative = interval < 0;
  auto rest = static_cast<std::int64_t>(std::fabs(interval)); // whole seconds; the fraction is cut off
  DateComponents c;
  for (std::size_t i = 0; i < std::size(kUnits); ++i) {
    if (allowedUnits_.contains(kUnits[i])) {
      const std::int64_t n = rest / kSeconds[i];
      rest -= n * kSeconds[i];
      c.setValue(kUnits[i], static_cast<int>(negative ? -n : n));
    }
  }
  return format(c);
}

std::optional<std::string> DateComponentsFormatter::string(Date start, Date end) const {
  CalendarComponents units;
  for (auto u : kUnits) {
    if (allowedUnits_.contains(u)) {
      units.insert(u);
    }
  }
  return format(calendar_.dateComponents(units, start, end));
}

std::optional<std::string> DateComponentsFormatter::format(const DateComponents& components) const {
  std::vector<icu::Measure> measures;
  std::optional<C> smallest;
  UErrorCode status = U_ZERO_ERROR;
  for (auto u : kUnits) {
    if (!allowedUnits_.contains(u)) {
      continue;
    }
    smallest = u;
    const int v = components.value(u).value_or(0);
    if (v == 0 || (maximumUnitCount_ > 0 && static_cast<int>(measures.size()) >= maximumUnitCount_)) {
      continue;
    }
    measures.emplace_back(icu::Formattable(v), unitOf(u).clone(), status);
  }
  if (!smallest) {
    return std::nullopt;
  }
  if (measures.empty()) {
    measures.emplace_back(icu::Formattable(0), unitOf(*smallest).clone(), status);
  }
  std::lock_guard lock(impl_->mutex);
  const std::string& locale = calendar_.locale().identifier();
  if (!impl_->format || impl_->locale != locale || impl_->style != unitsStyle_) {
    const UMeasureFormatWidth width = unitsStyle_ == UnitsStyle::full     ? UMEASFMT_WIDTH_WIDE
                                      : unitsStyle_ == UnitsStyle::short_ ? UMEASFMT_WIDTH_SHORT
                                                                          : UMEASFMT_WIDTH_NARROW;
    auto f = std::make_unique<icu::MeasureFormat>(toIcu(calendar_.locale()), width, status);
    if (U_FAILURE(status)) {
      return std::nullopt;
    }
    impl_->format = std::move(f);
    impl_->locale = locale;
    impl_->style = unitsStyle_;
  }
  icu::UnicodeString out;
  icu::FieldPosition pos(icu::FieldPosition::DONT_CARE);
  impl_->format->formatMeasures(measures.data(), static_cast<std::int32_t>(measures.size()), out, pos, status);
  if (U_FAILURE(status)) {
    return std::nullopt;
  }
  return toUtf8(out);
}

} // namespace foundation
