#include "platform/foundation/DateFormatter.h"

#include "platform/foundation/internal/Icu.h"

#include <unicode/smpdtfmt.h>

#include <mutex>

namespace foundation {

using namespace icu_glue;

struct DateFormatter::Impl {
  std::mutex mutex;
  bool built = false;
  std::unique_ptr<icu::SimpleDateFormat> format; // null when the pattern is empty or invalid

  icu::SimpleDateFormat* get(const DateFormatter& owner) {
    if (!built) {
      built = true;
      format.reset();
      if (owner.dateFormat_.empty()) {
        return nullptr;
      }
      UErrorCode status = U_ZERO_ERROR;
      auto f = std::make_unique<icu::SimpleDateFormat>(toUnicode(owner.dateFormat_), toIcu(owner.locale_), status);
      if (U_FAILURE(status)) {
        return nullptr;
      }
      if (auto cal = makeCalendar(owner.calendar_)) {
        f->adoptCalendar(cal.release());
      }
      f->setTimeZone(*owner.timeZone_.impl().zone);
      f->setLenient(owner.lenient_);
      format = std::move(f);
    }
    return format.get();
  }
};

DateFormatter::DateFormatter()
    : locale_(Locale::current()), timeZone_(TimeZone::current()), impl_(std::make_unique<Impl>()) {}

DateFormatter::~DateFormatter() = default;

DateFormatter::DateFormatter(const DateFormatter& other)
    : dateFormat_(other.dateFormat_), locale_(other.locale_), timeZone_(other.timeZone_), calendar_(other.calendar_),
      lenient_(other.lenient_), impl_(std::make_unique<Impl>()) {}

DateFormatter& DateFormatter::operator=(const DateFormatter& other) {
  if (this != &other) {
    dateFormat_ = other.dateFormat_;
    locale_ = other.locale_;
    timeZone_ = other.timeZone_;
    calendar_ = other.calendar_;
    lenient_ = other.lenient_;
    invalidate();
  }
  return *this;
}

void DateFormatter::invalidate() {
  std::lock_guard lock(impl_->mutex);
  impl_->built = false;
  impl_->format.reset();
}

void DateFormatter::setDateFormat(std::string pattern) {
  dateFormat_ = std::move(pattern);
  invalidate();
}

void DateFormatter::setLocale(Locale locale) {
  locale_ = std::move(locale);
  invalidate();
}

void DateFormatter::setTimeZone(TimeZone zone) {
  timeZone_ = std::move(zone);
  invalidate();
}

void DateFormatter::setCalendar(Calendar calendar) {
  calendar_ = std::move(calendar);
  invalidate();
}

void DateFormatter::setLenient(bool lenient) {
  lenient_ = lenient;
  invalidate();
}

std::string DateFormatter::string(Date date) const {
  std::lock_guard lock(impl_->mutex);
  auto* f = impl_->get(*this);
  if (f == nullptr) {
    return {};
  }
  icu::UnicodeString out;
  UErrorCode status = U_ZERO_ERROR;
  f->format(toUDate(date), out, nullptr, status);
  return U_SUCCESS(status) ? toUtf8(out) : std::string();
}

std::optional<Date> DateFormatter::date(std::string_view text) const {
  std::lock_guard lock(impl_->mutex);
  auto* f = impl_->get(*this);
  if (f == nullptr || text.empty()) {
    return std::nullopt;
  }
  const icu::UnicodeString u = toUnicode(text);
  icu::ParsePosition pos(0);
  const UDate ms = f->parse(u, pos);
  if (pos.getErrorIndex() >= 0 || pos.getIndex() != u.length()) {
    return std::nullopt;
  }
  return fromUDate(ms);
}

} // namespace foundation
